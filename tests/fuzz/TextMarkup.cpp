// The tags in a label's text.
#include "FuzzInput.h"
#include "engine/text/Markup.h"

namespace {

int Run(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = AsText(data, size);
    const Engine::Markup::Text parsed = Engine::Markup::Parse(text, 40);
    // Every character has its format, and every size is one that the glyph cache can letter.
    if (parsed.Characters.size() != parsed.Formats.size())
        __builtin_trap();
    for (const Engine::Markup::Format& format : parsed.Formats)
        if (!(format.FontSize >= 10 && format.FontSize <= 5000))
            __builtin_trap();
    (void)Engine::Markup::TagLength(text);
    return 0;
}

[[maybe_unused]] const bool registered = RegisterFuzzTarget("TextMarkup", Run);

} // namespace
