#pragma once

#include "Style.h"
#include "Support.h"

#include <array>
#include <optional>
#include <unordered_map>

namespace Atlas {

/// The fixed edges of a nine-slice: left, top, right, bottom.
using Border = std::array<double, 4>;

/// Anything in a sheet that has an id, ready to be pasted into a document.
struct Element {
    std::string Id;
    std::string Markup;
    std::set<std::string> References;
    std::set<std::string> Classes;

    /// Only symbols have these.
    std::optional<Box> Frame;
    std::optional<Border> Edges;
    std::vector<std::string> Collections;
};

/// One SVG source file.
struct Sheet {
    std::string File;
    Style OwnStyle;
    std::vector<Element> Elements;
};

/// All sheets and style files of an art folder, with their elements found by id.
class Library {
public:
    struct Entry {
        const Sheet* Home;
        const Element* Item;
    };

    explicit Library(const fs::path& art);
    Library(const Library&) = delete;

    const std::vector<Sheet>& Sheets() const { return sheets; }
    const Style& SharedStyle() const { return sharedStyle; }

    Entry Find(const std::string& id) const;
    const Element& Symbol(const std::string& id) const;

private:
    std::vector<Sheet> sheets;
    Style sharedStyle;
    std::unordered_map<std::string, Entry> index;
};

} // namespace Atlas
