#pragma once

#include "dev/Survey.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// The layout findings that are known and not mended yet, which `fit` reports without failing.
///
/// A list has one finding a line, then " # " and what is wrong, which must be said:
///
///     [SHAPE LANGUAGE] PATTERN # DEFECT
///
/// PATTERN is matched against a finding's line (Survey::Finding::Line), where `*` stands for any run of characters
/// and `?` for any one. The part in brackets may be left out, for a finding at every shape and in every language; it
/// holds a pattern for the screen's shape in pixels ("720x960", "*x960") and one for the language's code ("ja", "*").
/// Blank lines and lines that begin with "#" are comments.
namespace Dev::Known {

struct Entry {
    std::string Shape = "*";
    std::string Language = "*";
    std::string Pattern;
    std::string Defect;
    /// "file:12"
    std::string Place;
};

/// Reads a list; a line without a defect, or with a bracket that is not closed, fails with its place.
std::vector<Entry> Parse(std::string_view text, std::string_view fileName);

/// `*` and `?` as above; the rest is compared as it stands.
bool Matches(std::string_view pattern, std::string_view text);

/// Adds the list in that file to the ones that `fit` consults from now on.
void Load(const std::filesystem::path& file);
/// Forgets every list loaded.
void Clear();

/// The entry that lists the finding on the screen as it is now, or null.
///
/// Where the environment names a file in VORRABEL_FIT_USED, each run appends to it "ran NAME" as it loads a list, with
/// NAME from VORRABEL_FIT_RUN, and "used PLACE" for each entry that it finds in use, once a run.
const Entry* Lists(const Survey::Finding& finding);

/// The entries of the list that no run used, by what the runs appended to the file `used`; nothing when some of the
/// runs named did not take part, as their uses are then missing.
std::optional<std::vector<Entry>> Unused(const std::filesystem::path& list, const std::filesystem::path& used,
                                         const std::vector<std::string>& runs);

} // namespace Dev::Known
