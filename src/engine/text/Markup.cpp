/*
 * Splits a marked-up text into characters and a format for each. Parse walks the bytes: where
 * ParseTag recognises a tag, OpenTags takes it in and nothing is put out; elsewhere one character
 * is decoded and given the format then in force. A malformed tag takes the second path, beginning
 * with its "<".
 */
#include "engine/text/Markup.h"

#include "engine/core/Strings.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>

namespace Engine::Markup {
namespace {

// In bytes, with both brackets. It also bounds the search for ">" that each "<" starts.
constexpr std::size_t kLongestTag = 24;
constexpr float kSmallestFontSize = 10;
constexpr float kLargestFontSize = 5000;

// Size is a size or a difference, depending on the kind; the kinds that need neither Size nor
// Colour leave them at their defaults.
struct Tag {
    enum class Kind { Size, SizeChange, EndSize, Colour, EndColour, NoBreak, EndNoBreak };

    Kind Is;
    float Size = 0;
    Color Colour{};
};

std::optional<Tag> ParseSize(std::string_view value)
{
    const bool relative = value.starts_with('-') || value.starts_with('+');
    // Only the plus is cut off; the minus stays as the number's sign. "+4" is a change of 4, "-4"
    // a change of -4, and "40" a size.
    const auto size = Strings::ParseFloat(value.substr(value.starts_with('+') ? 1 : 0));
    if (!size)
        return std::nullopt;
    return Tag{relative ? Tag::Kind::SizeChange : Tag::Kind::Size, *size};
}

std::optional<Tag> ParseColour(std::string_view digits)
{
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    // The length check keeps the number within 32 bits; the check of where parsing stopped refuses
    // "12345g".
    if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, value, 16).ptr != end)
        return std::nullopt;
    // "FF000080" splits into FF0000 and 80, which is 128 / 255, an alpha of about 0.5.
    const Color colour = digits.size() == 6 ? Color::Hex(value) : Color::Hex(value >> 8, (value & 255) / 255.0f);
    return Tag{Tag::Kind::Colour, 0, colour};
}

/// The tag that `text` starts with.
std::optional<Tag> ParseTag(std::string_view text)
{
    constexpr std::string_view kSize = "size=", kColour = "color=#";
    constexpr std::pair<std::string_view, Tag::Kind> kPlainTags[] = {{"/size", Tag::Kind::EndSize},
                                                                     {"/color", Tag::Kind::EndColour},
                                                                     {"nobr", Tag::Kind::NoBreak},
                                                                     {"/nobr", Tag::Kind::EndNoBreak}};

    const std::size_t close = text.starts_with('<') ? text.substr(0, kLongestTag).find('>') : text.npos;
    if (close == text.npos)
        return std::nullopt;
    // Lower-cased, so tags match in either case.
    const std::string body = Strings::ToLower(text.substr(1, close - 1));
    if (body.starts_with(kSize))
        return ParseSize(body.substr(kSize.size()));
    if (body.starts_with(kColour))
        return ParseColour(body.substr(kColour.size()));
    for (const auto& [name, kind] : kPlainTags) {
        if (body == name)
            return Tag{kind};
    }
    return std::nullopt;
}

/// The tags that are open at a point of the text. A text without tags needs no room for them.
class OpenTags {
public:
    explicit OpenTags(float fontSize) : _fontSize(fontSize) {}

    void Apply(const Tag& tag)
    {
        switch (tag.Is) {
        case Tag::Kind::Size: _sizes.push_back(tag.Size); break;
        // Counts from the label's own size, not the enclosing tag's: at 40, <size=-10> inside
        // <size=60> gives 30.
        case Tag::Kind::SizeChange: _sizes.push_back(_fontSize + tag.Size); break;
        case Tag::Kind::EndSize: Close(_sizes); break;
        case Tag::Kind::Colour: _colours.push_back(tag.Colour); break;
        case Tag::Kind::EndColour: Close(_colours); break;
        case Tag::Kind::NoBreak: _noBreak = true; break;
        // A flag, not a stack: one closing tag ends all the <nobr> tags before it.
        case Tag::Kind::EndNoBreak: _noBreak = false; break;
        }
    }

    Format Current() const
    {
        const float size = _sizes.empty() ? _fontSize : _sizes.back();
        const std::optional<Color> colour = _colours.empty() ? std::nullopt : std::optional(_colours.back());
        // Clamped here only, so the stack holds sizes as they were asked for.
        return {std::clamp(size, kSmallestFontSize, kLargestFontSize), colour, _noBreak};
    }

private:
    // A closing tag with nothing to close has no effect, though it is still left out of the text.
    static void Close(auto& stack)
    {
        if (!stack.empty())
            stack.pop_back();
    }

    float _fontSize;
    std::vector<float> _sizes;
    std::vector<Color> _colours;
    bool _noBreak = false;
};

char32_t TakeCharacter(std::string_view& text)
{
    std::size_t length = 0;
    UChar32 character;
    // Moves on by at least one byte even over broken input, which is what ends the callers' loops.
    // The text must not be empty.
    U8_NEXT_OR_FFFD(text, length, text.size(), character);
    text.remove_prefix(length);
    return static_cast<char32_t>(character);
}

} // namespace

std::u32string Decode(std::string_view utf8)
{
    std::u32string characters;
    while (!utf8.empty())
        characters += TakeCharacter(utf8);
    return characters;
}

Text Parse(std::string_view text, float fontSize)
{
    Text parsed;
    Parse(text, fontSize, parsed);
    return parsed;
}

void Parse(std::string_view text, float fontSize, Text& parsed)
{
    parsed.Characters.clear();
    parsed.Formats.clear();
    OpenTags open(fontSize);
    while (!text.empty()) {
        if (const auto tag = ParseTag(text)) {
            open.Apply(*tag);
            // ParseTag has found a ">" and this finds the same one, the first in the text.
            text.remove_prefix(text.find('>') + 1);
        } else {
            parsed.Characters += TakeCharacter(text);
            parsed.Formats.push_back(open.Current());
        }
    }
}

std::size_t TagLength(std::string_view text)
{
    return ParseTag(text) ? text.find('>') + 1 : 0;
}

} // namespace Engine::Markup
