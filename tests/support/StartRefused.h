#pragma once

#include "engine/core/Strings.h"
#include "engine/storage/Documents.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

namespace Testing {

/// Expects `require`, a check that the game makes before it starts, to refuse the start with words that hold `named`;
/// with no name, to let the game start. `which` names the case in the failures.
inline void ExpectStartRefused(const std::function<void()>& require, const char* named, std::string_view which)
{
    if (!named) {
        EXPECT_NO_THROW(require()) << which;
        return;
    }
    try {
        require();
        ADD_FAILURE() << which << ": the game would start";
    } catch (const Engine::DocumentError& error) {
        EXPECT_TRUE(Engine::Strings::Contains(error.what(), named)) << which << ": " << error.what();
    }
}

} // namespace Testing
