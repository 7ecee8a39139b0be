#pragma once

#include "engine/render/Drawable.h"
#include "engine/text/GlyphPainter.h"
#include "engine/text/Localisation.h"
#include "engine/text/TextLayout.h"

namespace Engine {

/// Shows a text, which may hold markup. It is laid out when it is next measured or drawn, not when it is changed.
class Label : public Drawable {
public:
    explicit Label(TextStyle style = {}) : _style(style) {}

    const std::string& Text() const { return _text; }
    /// Ends any binding to a term.
    void SetText(std::string text);
    /// Shows the term's text, now and after every change of language.
    void SetText(Term term);
    /// The same, with the values put in place of "{0}", "{1}" and so on.
    void SetText(Term term, std::vector<std::string> values);
    /// The term that it is bound to, or empty.
    const std::string& TermKey() const { return _term; }
    /// A second term, whose text in the language on screen names the weight to draw in ("Bold", "ExtraBold" or
    /// "Black"): now and after every change of language. An empty term, or a text that names no weight, keeps the
    /// style's own.
    void SetFontTerm(std::string term);
    const std::string& FontTermKey() const { return _fontTerm; }

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    /// The size before any shrinking.
    void SetFontSize(float size) { Change(&TextStyle::FontSize, size); }
    void SetFontStyle(FontStyle face) { Change(&TextStyle::Face, face); }
    void SetBox(Vec2 box) { Change(&TextStyle::Box, box); }
    void SetUpperCase(bool upperCase) { Change(&TextStyle::UpperCase, upperCase); }
    void SetAlignment(HorizontalAlign align) { Change(&TextStyle::Horizontal, align); }
    void SetAlignment(VerticalAlign align) { Change(&TextStyle::Vertical, align); }

    /// Always up to date, also while inactive.
    const TextLayout& Layout() const;
    Vec2 TextSize() const { return Layout().Bounds.Size(); }
    bool Overflows() const { return Layout().Overflows; }

    Rect LocalBounds() const override { return Layout().Bounds; }
    void Draw(QuadBatch& batch) override;

private:
    template <class Value>
    void Change(Value TextStyle::*field, Value value)
    {
        TextStyle changed = _style;
        changed.*field = value;
        SetStyle(changed);
    }
    void Show(std::string text);
    void FollowLanguage();
    void Translate();

    std::string _text;
    std::string _term;
    std::string _fontTerm;
    std::vector<std::string> _values;
    bool _followsLanguage = false;
    TextStyle _style;
    /// Laid out again in the same room when the text or the style has changed.
    mutable TextLayout _layout;
    mutable bool _laidOut = false;
    GlyphPainter _painter;
};

/// Draws a label's glyphs once more, in a colour and look of its own: an outline or a shadow.
class LabelCopy : public Drawable {
public:
    explicit LabelCopy(TextLook look) : Look(look) {}

    Rect LocalBounds() const override;
    void Draw(QuadBatch& batch) override;

    Ref<Label> Source;
    TextLook Look;

private:
    GlyphPainter _painter;
};

} // namespace Engine
