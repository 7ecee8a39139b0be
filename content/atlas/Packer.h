#pragma once

#include "Support.h"

namespace Atlas {

/// How much work a run of the packer had.
struct PackReport {
    size_t CollectionsPacked = 0;
    size_t SpritesDrawn = 0;
};

/// Brings the atlases in `out` up to date with the sources in `art`, and removes those that have no source any more.
PackReport Pack(const fs::path& art, const fs::path& out);

} // namespace Atlas
