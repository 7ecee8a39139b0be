#include "engine/storage/Field.h"

#include "engine/core/Strings.h"
#include "engine/storage/Cipher.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

/// How one scalar type is named, written and read; the names and forms are those of XML Schema.
template <class T>
struct TextForm {
    std::string_view Name;
    std::string (*Write)(const T&);
    std::optional<T> (*Read)(std::string_view);
};

template <class T>
std::string WritePlain(const T& value)
{
    return fmt::format("{}", value);
}

template <class Real>
std::string WriteReal(const Real& value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    return Strings::FormatNumber(value);
}

template <class Real, auto parseFinite>
std::optional<Real> ReadReal(std::string_view text)
{
    using Limits = std::numeric_limits<Real>;
    if (text == "NaN")
        return Limits::quiet_NaN();
    if (text == "INF" || text == "-INF")
        return text == "INF" ? Limits::infinity() : -Limits::infinity();
    return parseFinite(text);
}

std::optional<TimeSpan> ReadTicks(std::string_view text)
{
    const auto ticks = Strings::ParseLong(text);
    return ticks ? std::optional(TimeSpan(*ticks)) : std::nullopt;
}

std::optional<ByteArray> ReadBytes(std::string_view text)
{
    auto bytes = FromBase64(text);
    return bytes ? std::optional(ByteArray{std::move(*bytes)}) : std::nullopt;
}

constexpr std::tuple kTextForms = {
    TextForm<bool>{"boolean", WritePlain, Strings::ParseBool},
    TextForm<int>{"int", WritePlain, Strings::ParseInt},
    TextForm<std::int64_t>{"long", WritePlain, Strings::ParseLong},
    TextForm<float>{"float", WriteReal, ReadReal<float, Strings::ParseFloat>},
    TextForm<double>{"double", WriteReal, ReadReal<double, Strings::ParseDouble>},
    TextForm<std::string>{"string", WritePlain, [](std::string_view text) { return std::optional(std::string(text)); }},
    TextForm<DateTime>{"dateTime", [](const DateTime& time) { return time.ToIsoString(); }, DateTime::ParseIso},
    TextForm<TimeSpan>{"ticks", [](const TimeSpan& span) { return WritePlain(span.Ticks()); }, ReadTicks},
    TextForm<Guid>{"guid", [](const Guid& guid) { return guid.ToString(); }, Guid::Parse},
    TextForm<ByteArray>{"base64Binary", [](const ByteArray& array) { return ToBase64(array.Bytes); }, ReadBytes},
};

template <class T>
std::string_view NameOf(T*)
{
    return std::get<TextForm<T>>(kTextForms).Name;
}

std::string_view NameOf(const ScalarField::Enumerator& value)
{
    return value.Table->TypeName();
}

template <class T>
std::string Write(T* value)
{
    return std::get<TextForm<T>>(kTextForms).Write(*value);
}

std::string Write(const ScalarField::Enumerator& value)
{
    const auto name = value.Table->NameOf(value.Get());
    if (!name)
        throw DocumentError(fmt::format("{} is not a valid {}", value.Get(), NameOf(value)));
    return std::string(*name);
}

template <class T>
bool Read(T* value, std::string_view text)
{
    auto read = std::get<TextForm<T>>(kTextForms).Read(std::is_same_v<T, std::string> ? text : Strings::TrimView(text));
    if (read)
        *value = std::move(*read);
    return read.has_value();
}

bool Read(const ScalarField::Enumerator& value, std::string_view text)
{
    const auto number = value.Table->ValueOf(Strings::TrimView(text));
    if (number)
        value.Set(*number);
    return number.has_value();
}

} // namespace

std::string_view ScalarField::TypeName() const
{
    return std::visit([](const auto& value) { return NameOf(value); }, Value);
}

std::string ScalarField::Text() const
{
    return std::visit([](const auto& value) { return Write(value); }, Value);
}

void ScalarField::SetText(std::string_view text) const
{
    constexpr size_t kLongestQuote = 60;
    if (!std::visit([text](const auto& value) { return Read(value, text); }, Value))
        throw DocumentError(fmt::format("'{}' is not a valid {}", text.substr(0, kLongestQuote), TypeName()));
}

RecordField::RecordField(std::string_view typeName, std::string_view names, std::initializer_list<Field> fields)
    : TypeName(typeName)
{
    Members.reserve(fields.size());
    for (const Field& field : fields) {
        const std::string_view name = names.substr(0, names.find(','));
        Members.push_back({Strings::TrimView(name), field});
        names.remove_prefix(std::min(name.size() + 1, names.size()));
    }
}

const Field* RecordField::Find(std::string_view name) const
{
    const auto member = std::ranges::find(Members, name, &Member::Name);
    return member == Members.end() ? nullptr : &member->Value;
}

} // namespace Engine
