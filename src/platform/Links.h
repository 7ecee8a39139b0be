#pragma once

#include "engine/core/Event.h"

#include <optional>
#include <string>

/// Links out of the game, and links that open it.
namespace Platform::Links {

/// Hands a web or mail address to the system.
void Open(const std::string& address);
/// Who does that. Until one is set, links go nowhere.
void SetOpener(std::function<void(const std::string&)> opener);

/// A link that opened the game.
struct LinkActivation {
    std::string Uri;

    /// What lies between "?" and "#", as it was written.
    std::string RawQueryString() const;
    /// The unescaped value of the first such key.
    std::optional<std::string> QueryValue(std::string_view key) const;
};

inline Engine::Event<const LinkActivation&> LinkActivated;

/// Raises LinkActivated on the next frame.
void Activate(std::string uri);

} // namespace Platform::Links
