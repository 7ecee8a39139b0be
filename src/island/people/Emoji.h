#pragma once

#include <string>
#include <vector>

namespace Island {

/// What two people show each other, step by step. An empty name is a step of listening.
struct EmojiConversation {
    std::vector<std::string> Chat1;
    std::vector<std::string> Chat2;
};

/// What the islanders say and think, as pictures of `SC_Chat`. None repeats what was given lately.
namespace Emoji {

EmojiConversation GetRandomConversation();
EmojiConversation GetRandomPenguinConversation();
std::string GetRandomThought();
std::string GetRandomPenguinThought();

} // namespace Emoji
} // namespace Island
