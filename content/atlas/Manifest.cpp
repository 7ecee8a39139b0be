/*
 * Reads a manifest and multiplies its rows. Expand takes the first variable of "each", makes one
 * copy of the row for each of its words, and calls itself on the copies until no variable is left.
 * AddKeys merges what a word brings along before Substituted fills in the placeholder, so the
 * added keys may use the placeholder too.
 */
#include "Manifest.h"

namespace Atlas {
namespace {

std::string Replaced(std::string text, const std::string& placeholder, const std::string& word)
{
    // The search goes on behind the inserted word, so a word that contains the placeholder cannot
    // cause an endless loop.
    for (size_t at = text.find(placeholder); at != text.npos; at = text.find(placeholder, at + word.size()))
        text.replace(at, placeholder.size(), word);
    return text;
}

Json Substituted(const Json& value, const std::string& placeholder, const std::string& word)
{
    if (value.is_string())
        return Replaced(value, placeholder, word);
    if (value.is_primitive())
        return value;
    Json result(value.type());
    for (const auto& [key, item] : value.items()) {
        Json& slot = value.is_array() ? result.emplace_back() : result[Replaced(key, placeholder, word)];
        slot = Substituted(item, placeholder, word);
    }
    return result;
}

void AddKeys(Json& row, const Json& keys)
{
    if (!keys.is_object())
        Fail("a word of \"each\" adds {}, which is not an object", keys.dump());
    for (const auto& [key, value] : keys.items()) {
        // These merge entry by entry, and the word's entry wins. A scale multiplies, so 2 in the
        // row and 0.5 in the word give 1. Other keys are replaced.
        if (key == "fill" || key == "recolour" || key == "each")
            row[key].update(value);
        else if (key == "scale")
            row[key] = row.value(key, 1.0) * value.get<double>();
        else
            row[key] = value;
    }
}

/// Works out the first variable, then the others in each resulting row.
void Expand(Json row, std::vector<Json>& rows)
{
    // This is a copy, because the loop below still reads the words after the variable is erased
    // from the row.
    const Json variables = row.value("each", Json::object());
    if (variables.empty()) {
        row.erase("each");
        rows.push_back(std::move(row));
        return;
    }
    const std::string variable = variables.begin().key();
    const Json& words = variables.front();
    if (!words.is_structured())
        Fail("the variable \"{}\" must be a list or an object", variable);
    row["each"].erase(variable);
    // Words x, y of a first variable and 1, 2 of a second give rows in the order x1, x2, y1, y2.
    // An empty list gives no rows. For a list, the key is only an index, so the word comes from
    // the value.
    for (const auto& [key, value] : words.items()) {
        Json variant = row;
        std::string word = key;
        if (words.is_object())
            AddKeys(variant, value);
        else
            word = value.is_number() ? value.dump() : value.get<std::string>();
        Expand(Substituted(variant, "{" + variable + "}", word), rows);
    }
}

} // namespace

std::vector<Json> ReadManifest(const fs::path& file)
{
    const Json manifest = Json::parse(ReadFile(file));
    if (!manifest.is_array())
        Fail("a manifest must be a list of rows");
    std::vector<Json> rows;
    for (const Json& row : manifest)
        Within(row.value("name", "a row without a name"), [&] { Expand(row, rows); });
    return rows;
}

} // namespace Atlas
