/*
 * Turns a tree of fields into XML text and fills such a tree from XML text. Writer and Reader are
 * visitors over a field's shape: each holds one element and goes down the tree by visiting the
 * inner fields, mostly with a new element. Both take the names of unnamed values from OwnName, so
 * a change there alters what is written and what is accepted alike. Reading fills the fields in
 * place, so a document that fails halfway has already changed some of them.
 */
#include "engine/storage/Documents.h"

#include <pugixml.hpp>

#include <sstream>

namespace Engine {
namespace {

using Element = pugi::xml_node;

// Documents say "utf-16" for the sake of the readers that expect it; the bytes are always UTF-8.
constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n";
constexpr const char* kIndent = "  ";

/// The element name of a value that stands on its own instead of in a named field.
std::string OwnName(const Field& field)
{
    if (const auto* scalar = field.As<ScalarField>())
        return std::string(scalar->TypeName());
    if (const auto* record = field.As<RecordField>())
        return std::string(record->TypeName);
    // A nullable takes the name of the value inside it, so an optional record is written like the
    // plain one.
    if (const auto* nullable = field.As<NullableField>()) {
        std::string name;
        nullable->WithValue([&](const Field& value) { name = OwnName(value); });
        return name;
    }
    return field.As<ListField>() ? "SerializableList" : "SerializableDictionary";
}

bool IsMissing(const Field& field)
{
    const auto* nullable = field.As<NullableField>();
    return nullable && !nullable->HasValue();
}

/// Fills one element with a field's content.
struct Writer {
    Element Target;

    static void Append(Element parent, const std::string& name, const Field& field)
    {
        // The element exists before its content is visited, so an empty string or list still
        // leaves an empty element behind.
        std::visit(Writer{parent.append_child(name.c_str())}, field.Shape);
    }

    static void AppendOnItsOwn(Element parent, const Field& field) { Append(parent, OwnName(field), field); }

    void operator()(const ScalarField& scalar)
    {
        if (const std::string text = scalar.Text(); !text.empty())
            Target.text() = text.c_str();
    }

    void operator()(const RecordField& record)
    {
        for (const auto& [name, value] : record.Members)
            if (!IsMissing(value))
                Append(Target, std::string(name), value);
    }

    void operator()(const ListField& list)
    {
        for (size_t index = 0; index < list.Size(); ++index)
            list.WithElement(index, [&](const Field& value) {
                // A missing element leaves no trace: of three elements with the second missing,
                // two are written and the third moves up.
                if (!IsMissing(value))
                    AppendOnItsOwn(list.WrapsItems ? Target.append_child("item").append_child("value") : Target, value);
            });
    }

    void operator()(const MapField& map)
    {
        map.ForEach([&](const Field& key, const Field& value) {
            if (IsMissing(value))
                return;
            Element item = Target.append_child("item");
            AppendOnItsOwn(item.append_child("key"), key);
            AppendOnItsOwn(item.append_child("value"), value);
        });
    }

    void operator()(const NullableField& nullable)
    {
        nullable.WithValue([&](const Field& value) { std::visit(*this, value.Shape); });
    }
};

std::vector<Element> ElementsIn(Element parent)
{
    std::vector<Element> elements;
    for (const Element child : parent)
        if (child.type() == pugi::node_element)
            elements.push_back(child);
    return elements;
}

Element Expect(Element element, std::string_view name)
{
    if (element.name() != name)
        throw DocumentError(fmt::format("Expected <{}> but found <{}>", name, element.name()));
    return element;
}

// The count covers child elements only, not text. Callers index the result without a check of
// their own, so they rely on the throw.
std::vector<Element> ExactlyIn(Element parent, size_t count)
{
    auto elements = ElementsIn(parent);
    if (elements.size() != count)
        throw DocumentError(fmt::format("<{}> has {} elements instead of {}", parent.name(), elements.size(), count));
    return elements;
}

/// Fills a field from one element's content.
struct Reader {
    Element Source;

    static void ReadOnItsOwn(Element element, const Field& field)
    {
        std::visit(Reader{Expect(element, OwnName(field))}, field.Shape);
    }

    static void ReadWrapped(Element wrapper, std::string_view name, const Field& field)
    {
        ReadOnItsOwn(ExactlyIn(Expect(wrapper, name), 1)[0], field);
    }

    void operator()(const ScalarField& scalar) const
    {
        ExactlyIn(Source, 0);
        // An element without text gives an empty string here, the counterpart of the empty text
        // that Writer leaves out.
        scalar.SetText(Source.text().get());
    }

    void operator()(const RecordField& record) const
    {
        for (const Element element : ElementsIn(Source)) {
            try {
                // Elements that match no member are passed over, and a member without an element
                // keeps its value: without a Seats element, a Boat made with 4 seats still has 4.
                if (const Field* member = record.Find(element.name()))
                    std::visit(Reader{element}, member->Shape);
            } catch (const DocumentError& error) {
                // Each enclosing record puts its element's name in front, so the message reads
                // like a path, such as "Boat: Seats: " and then the cause.
                throw DocumentError(fmt::format("{}: {}", element.name(), error.what()));
            }
        }
    }

    void operator()(const ListField& list) const
    {
        list.Resize(0);
        for (const Element element : ElementsIn(Source)) {
            list.Resize(list.Size() + 1);
            list.WithElement(list.Size() - 1, [&](const Field& value) {
                if (list.WrapsItems)
                    ReadWrapped(ExactlyIn(Expect(element, "item"), 1)[0], "value", value);
                else
                    ReadOnItsOwn(element, value);
            });
        }
    }

    void operator()(const MapField& map) const
    {
        map.Clear();
        for (const Element item : ElementsIn(Source)) {
            // The key must come before the value, since the two are taken by position and then
            // checked by name.
            const auto pair = ExactlyIn(Expect(item, "item"), 2);
            if (!map.Add([&](const Field& key) { ReadWrapped(pair[0], "key", key); },
                         [&](const Field& value) { ReadWrapped(pair[1], "value", value); }))
                throw DocumentError("A key occurs twice");
        }
    }

    void operator()(const NullableField& nullable) const
    {
        nullable.WithValue([&](const Field& value) { std::visit(*this, value.Shape); });
    }
};

} // namespace

std::string WriteXml(const Field& root)
{
    pugi::xml_document document;
    Writer::AppendOnItsOwn(document, root);
    std::ostringstream text;
    text << kDeclaration;
    document.save(text, kIndent, pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::move(text).str();
}

void ReadXml(std::string_view text, const Field& root)
{
    // A text of blanks alone is kept when it is all its element holds, so a value of three spaces
    // survives while indentation is dropped. Without end-of-line conversion, a carriage return in
    // a value stays too.
    constexpr unsigned kKeepTextAsItIs = (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;
    pugi::xml_document document;
    // The encoding is given outright because the declaration names a different one.
    const auto result = document.load_buffer(text.data(), text.size(), kKeepTextAsItIs, pugi::encoding_utf8);
    if (!result)
        throw DocumentError(fmt::format("{} at byte {}", result.description(), result.offset));
    Reader::ReadOnItsOwn(ExactlyIn(document, 1)[0], root);
}

} // namespace Engine
