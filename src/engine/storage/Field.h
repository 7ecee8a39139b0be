#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/Guid.h"
#include "engine/storage/Record.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>

namespace Engine {

/// A document, a path or a value that does not fit its record.
struct DocumentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Field;
using FieldAction = std::function<void(const Field&)>;

/// A value with a text form.
struct ScalarField {
    struct Enumerator {
        const EnumTable* Table;
        std::function<int()> Get;
        std::function<void(int)> Set;
    };

    std::variant<bool*, int*, std::int64_t*, float*, double*, std::string*, DateTime*, TimeSpan*, Guid*, ByteArray*,
                 Enumerator>
        Value;

    std::string_view TypeName() const;
    /// Both throw DocumentError; of a text form only an enumeration's can be missing.
    std::string Text() const;
    void SetText(std::string_view text) const;
};

struct RecordField {
    struct Member;

    std::string_view TypeName;
    std::vector<Member> Members;

    /// `names` is the comma-separated list that ENGINE_RECORD makes.
    RecordField(std::string_view typeName, std::string_view names, std::initializer_list<Field> fields);
    const Field* Find(std::string_view name) const;
};

struct ListField {
    bool WrapsItems;
    std::function<size_t()> Size;
    std::function<void(size_t)> Resize;
    std::function<void(size_t index, const FieldAction&)> WithElement;
};

struct MapField {
    std::function<void()> Clear;
    std::function<void(const std::function<void(const Field& key, const Field& value)>&)> ForEach;
    /// Has a new key and then a new value filled in, and adds them; false when that key is taken.
    std::function<bool(const FieldAction& fillKey, const FieldAction& fillValue)> Add;
};

/// A pointer or an optional.
struct NullableField {
    std::function<bool()> HasValue;
    std::function<void()> Clear;
    /// Makes the value first when there is none.
    std::function<void(const FieldAction&)> WithValue;
};

/// A view of a variable of any type that a record may hold, which lets each document format be written once and
/// without templates. It must not outlive the variable.
struct Field {
    std::variant<ScalarField, RecordField, ListField, MapField, NullableField> Shape;

    template <class T>
    static Field Of(T& value);

    template <class Wanted>
    const Wanted* As() const
    {
        return std::get_if<Wanted>(&Shape);
    }
};

struct RecordField::Member {
    std::string_view Name;
    Field Value;
};

namespace Detail {

template <class T>
ListField DescribeList(std::vector<T>& list, bool wrapsItems)
{
    return {wrapsItems, [&list] { return list.size(); }, [&list](size_t size) { list.resize(size); },
            [&list](size_t index, const FieldAction& act) {
                if constexpr (std::is_same_v<T, bool>) {
                    bool unpacked = list[index];
                    act(Field::Of(unpacked));
                    list[index] = unpacked;
                } else {
                    act(Field::Of(list[index]));
                }
            }};
}

template <class Holder>
NullableField DescribeNullable(Holder& holder, Holder (*make)())
{
    return {[&holder] { return static_cast<bool>(holder); }, [&holder] { holder.reset(); },
            [&holder, make](const FieldAction& act) {
                if (!holder)
                    holder = make();
                act(Field::Of(*holder));
            }};
}

template <class T>
requires std::is_constructible_v<decltype(ScalarField::Value), T*> ScalarField Describe(T& value)
{
    return {&value};
}

template <NamedEnum E>
ScalarField Describe(E& value)
{
    return {ScalarField::Enumerator{&EnumTableOf<E>(), [&value] { return static_cast<int>(value); },
                                    [&value](int number) { value = static_cast<E>(number); }}};
}

template <class T>
requires requires
{
    T::RecordName;
}
RecordField Describe(T& record)
{
    return record.VisitFields([&](std::string_view names, auto&... fields) {
        return RecordField(T::RecordName, names, {Field::Of(fields)...});
    });
}

template <class T>
ListField Describe(std::vector<T>& list)
{
    return DescribeList(list, false);
}

template <class T>
ListField Describe(SerializableList<T>& list)
{
    return DescribeList(list, true);
}

template <class Key, class Value>
MapField Describe(OrderedMap<Key, Value>& map)
{
    return {[&map] { map.clear(); },
            [&map](const auto& act) {
                for (auto& [key, value] : map)
                    act(Field::Of(key), Field::Of(value));
            },
            [&map](const FieldAction& fillKey, const FieldAction& fillValue) {
                Key key{};
                Value value{};
                fillKey(Field::Of(key));
                fillValue(Field::Of(value));
                return map.Add(key, std::move(value));
            }};
}

template <class T>
NullableField Describe(std::shared_ptr<T>& pointer)
{
    return DescribeNullable(
        pointer, +[] { return std::make_shared<T>(); });
}

template <class T>
NullableField Describe(std::optional<T>& optional)
{
    return DescribeNullable(
        optional, +[] { return std::optional<T>(std::in_place); });
}

} // namespace Detail

template <class T>
Field Field::Of(T& value)
{
    return {Detail::Describe(value)};
}

} // namespace Engine
