#pragma once

#include <functional>
#include <string_view>

namespace Island::Utils {

/// Throws DocumentError, naming the file, when one of the game's own files is missing or empty, or when `read` throws
/// for its text: the game would otherwise quietly play on without what the file holds. `part` is what the player
/// would call the file's kind, as "levels".
void RequireGameFile(std::string_view file, std::string_view part, const std::function<void(std::string_view)>& read);

} // namespace Island::Utils
