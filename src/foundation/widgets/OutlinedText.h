#pragma once

#include "engine/text/Label.h"
#include "foundation/Prelude.h"

#include <optional>

namespace Island {

/// The game's text widget: a label over an outline and a shadow, which draw the label's own layout. See ui::Label.
class OutlinedText : public Component {
public:
    /// The shadow's share of the widget's alpha.
    static constexpr float kShadowAlpha = 0.2f;

    /// False for the languages whose scripts have no italics.
    static bool LanguageSupportsItalics();

    const std::string& GetText() const { return ParentText->Text(); }
    void SetText(std::string text) { ParentText->SetText(std::move(text)); }
    /// For prices from the store. The fallback font shows what the game's own lacks, so nothing has to go.
    void SetTextAndStripMissingCharacters(std::string text) { SetText(std::move(text)); }
    /// Follows the language until the next SetText. An empty term changes nothing.
    void SetLocalisationTerm(std::string_view term);

    /// `pulse`: with a bounce and a sparkle, if the widget is showing.
    void SetTextAndPulse(std::string text, bool pulse);
    void SetTextAndPulseIfDifferent(std::string text, bool pulse);
    /// Grows to `scale` in `speed` seconds, and takes as long to shrink back.
    void PulseText(float scale, float speed);

    float GetAlpha() const { return ParentText->Alpha(); }
    void SetAlpha(float a);
    /// For a fade: the outline and shadow, which lie under the letters and would show through them half-faded as a
    /// grey smear of doubled strokes, thin faster than the letters, so that the title seems to fade as one. Letters
    /// without either take `a` as it is.
    void SetFadingAlpha(float a);
    /// For words that rise over the board's effects: the outline keeps as strong as the letters to the end, as white
    /// letters that lose their dark rim first pale into a white effect behind them (a tornado's funnel) and cannot be
    /// read; both thin at the pace of the letters of a fade, so that the rim shows little through them.
    void SetRisingAlpha(float a);
    /// The outline and the shadow keep their colours, and their alphas.
    void SetForegroundColour(Color c) { ParentText->SetColor(c); }
    void SetFontSize(float fontSize) { ParentText->SetFontSize(fontSize); }
    void SetFontStyle(FontStyle style) { ParentText->SetFontStyle(style); }
    void UseItalicsIfLanguageSupported();
    void ShowOutlineAndShadow(bool show);

    /// The size of the laid-out text in units; always up to date.
    Vec2 GetTextDimensions() const { return ParentText->TextSize(); }
    float GetTextWidth() const { return GetTextDimensions().x; }
    float GetTextHeight() const { return GetTextDimensions().y; }
    /// The width of the box that the text wraps in or shrinks to.
    void SetWidth(float width) { ParentText->SetBox({width, ParentText->Style().Box.y}); }
    void SetAllowedWidth(float x) { SetWidth(x); }
    bool FontHasAllCharacters(std::string_view s) const;

    Ref<Label> ParentText;
    /// Either may be absent.
    Ref<LabelCopy> OutlineText;
    Ref<LabelCopy> ShadowText;
    /// Applies UseItalicsIfLanguageSupported whenever the widget is enabled.
    bool UseItalicsIfSupported = false;
    /// The world z at which the pulse's sparkles shine, where they should stand further back than just behind the
    /// widget; none for just behind it.
    std::optional<float> SparkleDepth;
    /// The size of the pulse's sparkles, for a widget with too little room around it for the full burst.
    float SparkleScale = 1;

protected:
    void OnEnable() override;
};

} // namespace Island
