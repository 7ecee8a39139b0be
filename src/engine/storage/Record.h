#pragma once

#include "engine/core/OrderedMap.h"

#include <string>
#include <vector>

/// Lists, inside a record, the fields that documents carry, in document order:
///     struct Boat {
///         std::string Name;
///         int Seats = 4;
///         ENGINE_RECORD(Boat, Name, Seats);
///     };
/// A field is a number, bool, string, named enumeration, DateTime, TimeSpan, Guid, ByteArray or record, or a vector,
/// SerializableList, OrderedMap, shared_ptr or optional of those. Documents.h reads and writes records.
#define ENGINE_RECORD(Type, ...)                                                                                       \
    template <class Visitor>                                                                                           \
    decltype(auto) VisitFields(Visitor&& visit)                                                                        \
    {                                                                                                                  \
        return visit(#__VA_ARGS__, __VA_ARGS__);                                                                       \
    }                                                                                                                  \
    static constexpr const char* RecordName = #Type

namespace Engine {

/// A vector whose XML form wraps each element in `item` and `value`.
template <class T>
struct SerializableList : std::vector<T> {
    using std::vector<T>::vector;
    SerializableList(std::vector<T> elements) : std::vector<T>(std::move(elements)) {}
};

/// In XML each entry is an `item` with a `key` and a `value`.
template <class Key, class Value>
using SerializableDictionary = OrderedMap<Key, Value>;

/// Raw bytes; documents carry them as Base64.
struct ByteArray {
    std::string Bytes;
};

} // namespace Engine
