#include "engine/core/Strings.h"
#include "engine/storage/Documents.h"

#include <span>

namespace Engine {
namespace {

enum class Access { Read, Write };

/// Follows the rest of a path from one field and acts on the field where it ends.
struct Walker {
    std::span<const std::string> Steps;
    Access Mode;
    const FieldAction& Act;

    void From(const Field& field) const
    {
        const auto* nullable = field.As<NullableField>();
        if (nullable && (Mode == Access::Write || nullable->HasValue()))
            nullable->WithValue([&](const Field& value) { From(value); });
        else if (Steps.empty())
            Act(field);
        else
            std::visit(*this, field.Shape);
    }

    void StepInto(const Field& field) const { Walker{Steps.subspan(1), Mode, Act}.From(field); }
    [[noreturn]] void Fail() const { throw DocumentError(fmt::format("There is no '{}'", Steps.front())); }
    bool AsksForCount() const { return Mode == Access::Read && Steps.front() == "Count"; }

    void operator()(const ScalarField&) const { Fail(); }
    void operator()(const NullableField&) const { Fail(); }

    void operator()(const RecordField& record) const
    {
        const Field* member = record.Find(Steps.front());
        if (!member)
            Fail();
        StepInto(*member);
    }

    void operator()(const ListField& list) const
    {
        int count = static_cast<int>(list.Size());
        if (AsksForCount())
            return StepInto(Field::Of(count));
        const int index = Strings::ParseInt(Steps.front()).value_or(-1);
        if (Mode == Access::Write && index == count)
            list.Resize(++count);
        if (index < 0 || index >= count)
            Fail();
        list.WithElement(index, [&](const Field& value) { StepInto(value); });
    }

    void operator()(const MapField& map) const
    {
        int count = 0;
        bool found = false;
        map.ForEach([&](const Field& key, const Field& value) {
            ++count;
            if (std::get<ScalarField>(key.Shape).Text() == Steps.front()) {
                found = true;
                StepInto(value);
            }
        });
        if (found)
            return;
        if (AsksForCount())
            return StepInto(Field::Of(count));
        if (Mode == Access::Read)
            Fail();
        map.Add([&](const Field& key) { std::get<ScalarField>(key.Shape).SetText(Steps.front()); },
                [&](const Field& value) { StepInto(value); });
    }
};

} // namespace

std::string GetByPath(const Field& root, std::string_view path)
{
    std::string text;
    const FieldAction get = [&](const Field& field) {
        const auto* scalar = field.As<ScalarField>();
        text = scalar ? scalar->Text() : WriteJson(field, JsonLayout::Compact);
    };
    Walker{Strings::SplitNonEmpty(path, '.'), Access::Read, get}.From(root);
    return text;
}

void SetByPath(const Field& root, std::string_view path, std::string_view text)
{
    const FieldAction set = [&](const Field& field) {
        if (const auto* scalar = field.As<ScalarField>())
            scalar->SetText(text);
        else
            ReadJson(text, field);
    };
    Walker{Strings::SplitNonEmpty(path, '.'), Access::Write, set}.From(root);
}

} // namespace Engine
