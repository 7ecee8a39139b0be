#pragma once

#include "Support.h"

namespace Atlas {

/// What a contact sheet shows, and how.
struct SheetRequest {
    std::string Collection;
    fs::path File;
    /// A regular expression searched for in each name.
    std::string Match;
    /// At 1 a sprite is as large as in its atlas.
    double Zoom = 1;
    std::string Background = "#cfe3f0";
    bool Labels = true;
    bool Anchors = false;
};

/// What came of a contact sheet.
struct SheetReport {
    std::vector<fs::path> Pages;
    std::vector<std::string> Warnings;
};

/// Draws a collection from its sources. Pages after the first are named `name-2.png`, `name-3.png`, ...
SheetReport WriteContactSheet(const fs::path& art, const SheetRequest& request);

} // namespace Atlas
