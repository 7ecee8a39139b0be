/*
 * Holds a label's text and style and lays them out lazily: a change only clears _laidOut, and
 * Layout redoes the work when it is next asked for. Texts that come from terms pass through
 * Translate, which runs when a term is set and again at each change of language.
 */
#include "engine/text/Label.h"

namespace Engine {

void Label::SetText(std::string text)
{
    // Otherwise the next change of language would put the old term's text back.
    _term.clear();
    Show(std::move(text));
}

void Label::SetText(Term term)
{
    SetText(std::move(term), {});
}

void Label::SetText(Term term, std::vector<std::string> values)
{
    _values = std::move(values);
    FollowLanguage();
    _term = std::move(term.Key);
    Translate();
}

void Label::SetFontTerm(std::string term)
{
    FollowLanguage();
    _fontTerm = std::move(term);
    Translate();
}

void Label::SetStyle(const TextStyle& style)
{
    // The exchange returns the former style, so setting an equal one keeps the layout.
    if (std::exchange(_style, style) != style)
        _laidOut = false;
}

const TextLayout& Label::Layout() const
{
    if (!std::exchange(_laidOut, true))
        _layout.Redo(_text, _style);
    return _layout;
}

void Label::Draw(QuadBatch& batch)
{
    _painter.Paint(batch, Layout(), GetColor());
}

void Label::Show(std::string text)
{
    if (text == _text)
        return;
    _text = std::move(text);
    _laidOut = false;
}

void Label::FollowLanguage()
{
    // Subscribes once, however many terms are set.
    if (!std::exchange(_followsLanguage, true))
        Localisation::LanguageChanged.Subscribe(this, &Label::Translate);
}

void Label::Translate()
{
    // The two terms are independent: a plain text can still have its weight follow the language.
    if (!_term.empty())
        Show(Localisation::FormatValues(Localisation::Get(_term), _values));
    if (_fontTerm.empty())
        return;
    if (const auto name = Localisation::Find(_fontTerm))
        if (const auto weight = ParseEnum<FontWeight>(*name))
            Change(&TextStyle::Weight, *weight);
}

Rect LabelCopy::LocalBounds() const
{
    return Source ? Source->LocalBounds() : Rect();
}

void LabelCopy::Draw(QuadBatch& batch)
{
    if (Source)
        _painter.Paint(batch, Source->Layout(), GetColor(), Look);
}

} // namespace Engine
