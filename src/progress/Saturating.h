#pragma once

#include "engine/core/Math.h"

namespace Common {

/// Adds counts or balances, stopping at the limits of an int.
template <class... Terms>
int SaturatingSum(Terms... terms)
{
    return Engine::ToInt((static_cast<double>(terms) + ...));
}

inline void SaturatingAdd(int& total, int amount)
{
    total = SaturatingSum(total, amount);
}

} // namespace Common
