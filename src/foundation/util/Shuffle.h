#pragma once

#include "foundation/Utils.h"

namespace Island::Utils {

template <class List>
void Shuffle(List& list)
{
    random.Shuffle(list);
}

/// Shuffles until no element is where it was, as far as that can be had in a fair number of tries.
template <class List>
void DerangedShuffle(List& list)
{
    constexpr int kTries = 50;
    if (list.size() < 2)
        return;
    const List before = list;
    for (int tries = 0; tries < kTries; ++tries) {
        Shuffle(list);
        if (std::ranges::equal(list, before, std::not_equal_to()))
            return;
    }
}

} // namespace Island::Utils
