#pragma once

#include "Support.h"

#include <nlohmann/json.hpp>

namespace Atlas {

using Json = nlohmann::ordered_json;

/// The rows of a manifest with every `each` worked out, so that each row describes one sprite.
std::vector<Json> ReadManifest(const fs::path& file);

} // namespace Atlas
