#include "foundation/widgets/OutlinedText.h"

#include "engine/scene/Tween.h"
#include "engine/text/Font.h"
#include "foundation/Utils.h"
#include "foundation/animation/AnimationUtils.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/util/SceneUtils.h"

#include <cmath>

namespace Island {

bool OutlinedText::LanguageSupportsItalics()
{
    const std::string_view language = Localisation::Current().Code;
    return language != "ja" && language != "ko";
}

void OutlinedText::SetLocalisationTerm(std::string_view term)
{
    if (!term.empty())
        ParentText->SetText(Term(std::string(term)));
}

void OutlinedText::SetTextAndPulse(std::string text, bool pulse)
{
    if (pulse && Owner().ActiveInHierarchy()) {
        AnimationUtils::UpBounceText(this);
        // The burst shines from behind the count's plate, and so behind the buttons and counts beside it, which
        // stand at the plate's depth: it rims the plate without veiling the new number or its neighbours.
        if (Utils::objectManager) {
            Node& burst = Utils::objectManager->ShowTextSparkleBurst(this, SparkleScale, false, true);
            if (SparkleDepth)
                Utils::SetWorldZ(burst, *SparkleDepth);
        }
    } else {
        Owner().SetLocalScale(1);
    }
    SetText(std::move(text));
}

void OutlinedText::SetTextAndPulseIfDifferent(std::string text, bool pulse)
{
    const bool differs = text != GetText();
    SetTextAndPulse(std::move(text), pulse && differs);
}

void OutlinedText::PulseText(float scale, float speed)
{
    Tween::Scale(this, scale, speed);
    Tween::Scale(this, 1, speed).Delay(speed);
}

void OutlinedText::SetAlpha(float a)
{
    ParentText->SetAlpha(a);
    if (OutlineText)
        OutlineText->SetAlpha(a);
    if (ShadowText)
        ShadowText->SetAlpha(kShadowAlpha * a);
}

void OutlinedText::SetFadingAlpha(float a)
{
    // Bare letters have nothing under them to show through, and fade with the panel that they stand on.
    if (!OutlineText && !ShadowText)
        return ParentText->SetAlpha(a);
    const float under = a * a;
    ParentText->SetAlpha(std::sqrt(a));
    if (OutlineText)
        OutlineText->SetAlpha(under);
    if (ShadowText)
        ShadowText->SetAlpha(kShadowAlpha * under);
}

void OutlinedText::SetRisingAlpha(float a)
{
    const float letters = std::sqrt(a);
    ParentText->SetAlpha(letters);
    if (OutlineText)
        OutlineText->SetAlpha(letters);
    if (ShadowText)
        ShadowText->SetAlpha(kShadowAlpha * a * a);
}

void OutlinedText::UseItalicsIfLanguageSupported()
{
    SetFontStyle(LanguageSupportsItalics() ? FontStyle::Italic : FontStyle::Normal);
}

void OutlinedText::ShowOutlineAndShadow(bool show)
{
    for (const Ref<LabelCopy>& copy : {OutlineText, ShadowText}) {
        if (copy)
            copy->SetActive(show);
    }
}

bool OutlinedText::FontHasAllCharacters(std::string_view s) const
{
    return Font::HasGlyphs(s);
}

void OutlinedText::OnEnable()
{
    if (UseItalicsIfSupported)
        UseItalicsIfLanguageSupported();
}

} // namespace Island
