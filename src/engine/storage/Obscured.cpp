#include "engine/storage/Obscured.h"

#include "engine/core/Random.h"

#include <random>

namespace Engine {

std::uint64_t NextObscuringMask()
{
    static Random masks(std::random_device{}());
    return masks.NextBits();
}

std::string Obscured<std::string>::Toggled(std::string text) const
{
    Random stream(_mask);
    for (char& c : text)
        c = static_cast<char>(c ^ stream.NextBits());
    return text;
}

} // namespace Engine
