/*
 * Sends two small record types through the XML and JSON writers and readers and through access by
 * path. Output is compared with a literal text, then read and written again, so that reader and
 * writer must agree on one form. Gaps and unknown fields are tolerated, while malformed input has
 * to raise DocumentError.
 */
#include "engine/storage/Documents.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

ENGINE_ENUM(Rig, Sloop, Ketch = 4);

// The initialisers matter: a field that a document leaves out keeps them, as the tests with sparse
// input show.
struct Boat {
    std::string Name = "unnamed";
    Rig Type = Rig::Sloop;
    float Length = 0;
    ENGINE_RECORD(Boat, Name, Type, Length);
};

struct Fleet {
    std::vector<std::shared_ptr<Boat>> Boats;
    std::vector<bool> Moored;
    SerializableList<int> Catches;
    SerializableDictionary<Rig, double> Fees;
    std::shared_ptr<Boat> Flagship;
    ByteArray Flag;
    ENGINE_RECORD(Fleet, Boats, Moored, Catches, Fees, Flagship, Flag);
};

// Flagship stays null, which XML leaves out and JSON writes as null. The two bytes of Flag appear
// as Base64, aGk=.
Fleet SmallFleet()
{
    return {.Boats = {std::make_shared<Boat>(Boat{"<A & B>", Rig::Ketch, 0.1f})},
            .Moored = {true},
            .Catches = {7},
            .Fees = {{Rig::Ketch, 0.0175}},
            .Flag = {"hi"}};
}

TEST(Documents, XmlHasItsFixedForm)
{
    // Elements of a plain vector are named after their type, while SerializableList and the
    // dictionary wrap theirs in item and value, the latter with a key as well.
    const std::string expected = R"(<?xml version="1.0" encoding="utf-16"?>
<Fleet>
  <Boats>
    <Boat>
      <Name>&lt;A &amp; B&gt;</Name>
      <Type>Ketch</Type>
      <Length>0.1</Length>
    </Boat>
  </Boats>
  <Moored>
    <boolean>true</boolean>
  </Moored>
  <Catches>
    <item>
      <value>
        <int>7</int>
      </value>
    </item>
  </Catches>
  <Fees>
    <item>
      <key>
        <Rig>Ketch</Rig>
      </key>
      <value>
        <double>0.0175</double>
      </value>
    </item>
  </Fees>
  <Flag>aGk=</Flag>
</Fleet>
)";
    EXPECT_EQ(ToXml(SmallFleet()), expected);
    EXPECT_EQ(ToXml(FromXml<Fleet>(expected)), expected);
}

TEST(Documents, XmlKeepsAwkwardValuesAndSkipsWhatItDoesNotKnow)
{
    // XML parsers turn a raw carriage return and line feed into a single line feed, so the name
    // with both survives only if the writer escapes it.
    for (const char* name : {"", " ", " a\r\n\tb ", "島"})
        EXPECT_EQ(FromXml<Boat>(ToXml(Boat{name})).Name, name);

    // The unknown Crew is skipped with all it contains, so the Name inside it does not become the
    // boat's. Spaces around a number are ignored.
    const auto boat = FromXml<Boat>("<Boat xmlns:x='y'><Crew><Name>Ann</Name></Crew><Length> -INF </Length></Boat>");
    EXPECT_EQ(boat.Name, "unnamed");
    EXPECT_EQ(boat.Length, -INFINITY);
}

TEST(Documents, BrokenXmlIsRefused)
{
    const std::string key = "<key><Rig>Ketch</Rig></key>";
    const std::string value = "<value><double>1</double></value>";
    // In turn: an unclosed element, a wrong element name, an unknown enumerator, bad Base64, a
    // missing item wrapper, an integer out of range, a value before its key and a repeated key.
    for (const std::string& content : std::vector<std::string>{
             "<Boats>", "<Boats><Raft/></Boats>", "<Flagship><Type>Raft</Type></Flagship>", "<Flag>*</Flag>",
             "<Catches><int>1</int></Catches>", "<Catches><item><value><int>9999999999</int></value></item></Catches>",
             fmt::format("<Fees><item>{}{}</item></Fees>", value, key),
             fmt::format("<Fees><item>{0}{1}</item><item>{0}{1}</item></Fees>", key, value)})
        EXPECT_THROW(FromXml<Fleet>("<Fleet>" + content + "</Fleet>"), DocumentError) << content;
    EXPECT_THROW(FromXml<Fleet>("<Boat/>"), DocumentError);
    EXPECT_THROW(FromXml<Fleet>(""), DocumentError);
}

TEST(Documents, JsonKeepsFieldOrderAndNumbersEnumerations)
{
    // An enumeration is a number as a value, here 4, but a name as a dictionary key, here Ketch.
    const std::string expected = R"({"Boats":[{"Name":"<A & B>","Type":4,"Length":0.1}],"Moored":[true],)"
                                 R"("Catches":[7],"Fees":{"Ketch":0.0175},"Flagship":null,"Flag":"aGk="})";
    EXPECT_EQ(ToJson(SmallFleet()), expected);
    EXPECT_EQ(ToJson(FromJson<Fleet>(expected)), expected);

    // A null element stays an empty pointer, null is accepted for a list, the unknown Crew is
    // ignored and 4.0 passes as a whole number.
    const auto sparse = FromJson<Fleet>(R"({"Boats":[null,{"Crew":3,"Type":4.0}],"Catches":null})");
    EXPECT_FALSE(sparse.Boats.at(0));
    EXPECT_EQ(sparse.Boats.at(1)->Name, "unnamed");
    EXPECT_EQ(sparse.Boats.at(1)->Type, Rig::Ketch);
}

TEST(Documents, BrokenJsonIsRefused)
{
    // The nesting sits under a field that Fleet does not have, so the reader must also limit the
    // depth of values it merely skips, or 100,000 levels could exhaust the stack.
    const std::string deep = R"({"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + R"(,"y":1})";
    for (const std::string& text : std::vector<std::string>{"", "null", "[]", R"({"Boats":)", R"({"Boats":{}})",
                                                            R"({"Catches":["1"]})", R"({"Catches":[1.5]})", deep})
        EXPECT_THROW(FromJson<Fleet>(text), DocumentError) << text.substr(0, 30);
}

TEST(Documents, FieldsAreReachedByPath)
{
    Fleet fleet = SmallFleet();
    const Field root = Field::Of(fleet);
    // Writing creates what is missing: Catches.1 is one past the end and appends, Fees.Sloop adds
    // an entry, and Flagship.Name makes a boat where the pointer was null.
    for (const auto& [path, text] : {std::pair{"Boats.0.Type", "Sloop"},
                                     {"Moored.0", "false"},
                                     {"Catches.1", "8"},
                                     {"Fees.Sloop", "2.5"},
                                     {"Flagship.Name", "Gull"}}) {
        SetByPath(root, path, text);
        EXPECT_EQ(GetByPath(root, path), text);
    }
    EXPECT_EQ(fleet.Flagship->Name, "Gull");
    EXPECT_EQ(GetByPath(root, "Fees.Count"), "2");
    EXPECT_EQ(GetByPath(root, "Catches"), "[7,8]");
    // Reading creates nothing, so one past the end, as in Boats.1, is an error here.
    for (const char* path : {"Masts", "Boats.1", "Boats.-1", "Fees.Raft", "Flag.Colour"})
        EXPECT_THROW(GetByPath(root, path), DocumentError) << path;
    EXPECT_THROW(SetByPath(root, "Catches.0", "many"), DocumentError);
}

} // namespace
} // namespace Engine
