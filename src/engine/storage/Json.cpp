#include "engine/core/Strings.h"
#include "engine/storage/Documents.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

template <class... Types>
bool IsOneOf(const ScalarField& scalar)
{
    return (std::holds_alternative<Types>(scalar.Value) || ...);
}

/// Whether JSON writes the value without quotes.
bool IsBare(const ScalarField& scalar)
{
    return IsOneOf<bool*, int*, std::int64_t*, float*, double*, ScalarField::Enumerator>(scalar);
}

/// Turns a field into JSON.
struct Writer {
    static Json Write(const Field& field) { return std::visit(Writer{}, field.Shape); }

    Json operator()(const ScalarField& scalar) const
    {
        if (const auto* enumerator = std::get_if<ScalarField::Enumerator>(&scalar.Value))
            return enumerator->Get();
        if (!IsBare(scalar))
            return scalar.Text();
        // By way of its text a float keeps its short form. JSON has none for a number that is not finite.
        Json value = Json::parse(scalar.Text(), nullptr, false);
        return value.is_discarded() ? Json() : value;
    }

    Json operator()(const RecordField& record) const
    {
        Json object = Json::object();
        for (const auto& [name, value] : record.Members)
            object[std::string(name)] = Write(value);
        return object;
    }

    Json operator()(const ListField& list) const
    {
        Json array = Json::array();
        for (size_t index = 0; index < list.Size(); ++index)
            list.WithElement(index, [&](const Field& value) { array.push_back(Write(value)); });
        return array;
    }

    Json operator()(const MapField& map) const
    {
        Json object = Json::object();
        map.ForEach([&](const Field& key, const Field& value) {
            object[std::get<ScalarField>(key.Shape).Text()] = Write(value);
        });
        return object;
    }

    Json operator()(const NullableField& nullable) const
    {
        Json json;
        if (nullable.HasValue())
            nullable.WithValue([&](const Field& value) { json = Write(value); });
        return json;
    }
};

/// Fills a field from JSON. A null empties a pointer and leaves anything else at its default.
struct Reader {
    const Json& Source;

    static void Read(const Json& source, const Field& field)
    {
        if (!source.is_null())
            std::visit(Reader{source}, field.Shape);
        else if (const auto* nullable = field.As<NullableField>())
            nullable->Clear();
    }

    void Require(bool fits, std::string_view wanted) const
    {
        if (!fits)
            throw DocumentError(fmt::format("Expected {} but found {}", wanted, Source.type_name()));
    }

    void operator()(const ScalarField& scalar) const
    {
        if (!IsBare(scalar)) {
            Require(Source.is_string(), "a string");
            return scalar.SetText(Source.get_ref<const std::string&>());
        }
        Require(IsOneOf<bool*>(scalar) ? Source.is_boolean() : Source.is_number(), scalar.TypeName());
        const std::string text = Source.is_number_float() ? Strings::FormatNumber(Source.get<double>()) : Source.dump();
        if (const auto* enumerator = std::get_if<ScalarField::Enumerator>(&scalar.Value)) {
            int number = 0;
            ScalarField{&number}.SetText(text);
            enumerator->Set(number);
        } else {
            scalar.SetText(text);
        }
    }

    void operator()(const RecordField& record) const
    {
        Require(Source.is_object(), "an object");
        for (const auto& entry : Source.items()) {
            try {
                if (const Field* member = record.Find(entry.key()))
                    Read(entry.value(), *member);
            } catch (const DocumentError& error) {
                throw DocumentError(fmt::format("{}: {}", entry.key(), error.what()));
            }
        }
    }

    void operator()(const ListField& list) const
    {
        Require(Source.is_array(), "an array");
        list.Resize(0);
        list.Resize(Source.size());
        for (size_t index = 0; index < Source.size(); ++index)
            list.WithElement(index, [&](const Field& value) { Read(Source[index], value); });
    }

    void operator()(const MapField& map) const
    {
        Require(Source.is_object(), "an object");
        map.Clear();
        for (const auto& entry : Source.items())
            map.Add([&](const Field& key) { std::get<ScalarField>(key.Shape).SetText(entry.key()); },
                    [&](const Field& value) { Read(entry.value(), value); });
    }

    void operator()(const NullableField& nullable) const
    {
        nullable.WithValue([&](const Field& value) { Read(Source, value); });
    }
};

Json Parse(std::string_view text)
{
    // Values are copied recursively while their parent grows, so unlimited nesting could exhaust the stack.
    static constexpr int kDeepestNesting = 64;
    const auto limitNesting = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepestNesting)
            throw DocumentError("The document is nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, limitNesting);
    } catch (const Json::exception& error) {
        throw DocumentError(error.what());
    }
}

} // namespace

std::string WriteJson(const Field& root, JsonLayout layout)
{
    const int indent = layout == JsonLayout::Indented ? 2 : -1;
    return Writer::Write(root).dump(indent, ' ', false, Json::error_handler_t::replace);
}

void ReadJson(std::string_view text, const Field& root)
{
    std::visit(Reader{Parse(text)}, root.Shape);
}

} // namespace Engine
