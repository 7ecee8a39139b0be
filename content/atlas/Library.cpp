/*
 * Turns a folder of CSS and SVG files into an index of elements that can be looked up by id. Each
 * sheet is parsed on its own, and its elements are serialised to text, so that the XML documents
 * can be discarded. Only then are ids indexed and references checked across all sheets, since an
 * element may refer to one in another sheet. After construction nothing changes, and the pointers
 * handed out stay valid as long as the library lives.
 */
#include "Library.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace Atlas {
namespace {

using namespace std::string_view_literals;

void ForEachElement(pugi::xml_node node, const std::function<void(pugi::xml_node)>& visit)
{
    visit(node);
    for (auto child : node.children())
        if (child.type() == pugi::node_element)
            ForEachElement(child, visit);
}

void NoteDependencies(pugi::xml_node node, Element& element)
{
    for (auto attribute : node.attributes()) {
        const std::string_view name = attribute.name(), value = attribute.value();
        if (name == "href" && !value.starts_with('#'))
            Fail("href=\"{}\" must be \"#id\"", value);
        if (name == "href")
            element.References.emplace(value.substr(1));
        else if (name == "class")
            std::ranges::move(Split(value), std::inserter(element.Classes, element.Classes.end()));
        else
            CollectUrlReferences(value, element.References);
    }
}

void ReadSymbol(pugi::xml_node node, Element& symbol)
{
    if (const auto viewBox = node.attribute("viewBox")) {
        const auto numbers = ParseNumbers(viewBox.value(), 4);
        symbol.Frame = {numbers[0], numbers[1], numbers[2], numbers[3]};
    }
    if (const auto border = node.attribute("data-border"))
        std::ranges::copy(ParseNumbers(border.value(), 4), symbol.Edges.emplace().begin());
    // The nearest node with the attribute decides, starting with the symbol itself. If none has
    // it, `node` ends up null, and pugixml reads an attribute of a null node as empty text.
    while (node && !node.attribute("data-collection"))
        node = node.parent();
    symbol.Collections = Split(node.attribute("data-collection").value());
}

Element ReadElement(pugi::xml_node node)
{
    Element element{.Id = node.attribute("id").value()};
    Within(element.Id, [&] {
        if (node.name() == "symbol"sv) {
            ReadSymbol(node, element);
            // A group is placed by its origin and is not clipped, which is how a used symbol is meant to behave.
            node.set_name("g");
        }
        // The markup includes all descendants, so their references and classes count as the
        // element's own.
        ForEachElement(node, [&](auto inner) { NoteDependencies(inner, element); });
    });
    std::ostringstream markup;
    node.print(markup, "", pugi::format_raw);
    element.Markup = std::move(markup).str();
    return element;
}

Sheet ReadSheet(const fs::path& file)
{
    const std::string text = ReadFile(file);
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(text.data(), text.size()); !parsed)
        Fail("line {}: {}", 1 + std::ranges::count(text.substr(0, parsed.offset), '\n'), parsed.description());

    Sheet sheet{.File = file.string()};
    const auto root = document.document_element();
    // A pass of its own, because `NoteDependencies` looks only for `href`; the second pass then
    // finds both spellings alike. The setter does nothing where the attribute is missing.
    ForEachElement(root, [&](pugi::xml_node node) {
        node.attribute("xlink:href").set_name("href");
        if (node.name() == "style"sv)
            ParseStyle(node.text().get(), sheet.OwnStyle);
    });
    ForEachElement(root, [&](pugi::xml_node node) {
        // An element nested in another with an id is listed as well, after the outer one.
        if (node != root && node.attribute("id"))
            sheet.Elements.push_back(ReadElement(node));
    });
    return sheet;
}

} // namespace

Library::Library(const fs::path& art)
{
    for (const auto& file : FindFiles(art, ".css"))
        Within(file.string(), [&] { ParseStyle(ReadFile(file), sharedStyle); });

    const auto files = FindFiles(art, ".svg");
    // Sized in advance, so that each task fills its own place. The index points into these sheets,
    // which is why the vector must not change once it is built.
    sheets.resize(files.size());
    ParallelFor(files.size(),
                [&](size_t i) { sheets[i] = Within(files[i].string(), [&] { return ReadSheet(files[i]); }); });

    for (const auto& sheet : sheets)
        for (const auto& element : sheet.Elements)
            if (const auto [other, isNew] = index.try_emplace(element.Id, &sheet, &element); !isNew)
                Fail("{}: the id \"{}\" is already used in {}", sheet.File, element.Id, other->second.Home->File);

    // Backwards, so that the element named is the innermost one that holds the reference.
    for (const auto& sheet : sheets)
        for (auto element = sheet.Elements.rbegin(); element != sheet.Elements.rend(); ++element)
            for (const auto& id : element->References)
                if (!index.contains(id))
                    Fail("{}: {}: nothing has the id \"{}\"", sheet.File, element->Id, id);
}

Library::Entry Library::Find(const std::string& id) const
{
    const auto found = index.find(id);
    if (found == index.end())
        Fail("nothing has the id \"{}\"", id);
    return found->second;
}

const Element& Library::Symbol(const std::string& id) const
{
    const Element& element = *Find(id).Item;
    if (!element.Frame)
        Fail("\"{}\" is not a symbol with a viewBox", id);
    return element;
}

} // namespace Atlas
