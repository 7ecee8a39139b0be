#pragma once

#include "engine/storage/Field.h"

/// Records as XML and JSON, and their fields by name. Reading starts from a new record, so what a document lacks keeps
/// its default; what the record lacks is skipped. Everything here throws DocumentError for what does not fit.
namespace Engine {

enum class JsonLayout { Compact, Indented };

std::string WriteXml(const Field& root);
void ReadXml(std::string_view text, const Field& root);
std::string WriteJson(const Field& root, JsonLayout layout);
void ReadJson(std::string_view text, const Field& root);

/// A path is names, list positions and map keys joined by dots: "Boats.0.Seats". "Count" gives the size of a list or
/// map, and a value that has parts is given as JSON.
std::string GetByPath(const Field& root, std::string_view path);
/// Adds a map key that is missing, and the element just past the end of a list.
void SetByPath(const Field& root, std::string_view path, std::string_view text);

/// Enumerations are written by name.
template <class T>
std::string ToXml(const T& record)
{
    return WriteXml(Field::Of(const_cast<T&>(record)));
}

template <class T>
T FromXml(std::string_view text)
{
    T record{};
    ReadXml(text, Field::Of(record));
    return record;
}

/// Enumerations are written by number, and any number is read: check with IsEnumMember where it matters.
template <class T>
std::string ToJson(const T& record, JsonLayout layout = JsonLayout::Compact)
{
    return WriteJson(Field::Of(const_cast<T&>(record)), layout);
}

template <class T>
T FromJson(std::string_view text)
{
    T record{};
    ReadJson(text, Field::Of(record));
    return record;
}

} // namespace Engine
