// The JSON reader of the catalogue, preferences, statistics and settings: values as written, member paths
// in every message, and a clear message (line and column) for a text that is no JSON.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/JsonReader.h"

using engine::DataError;
using engine::JsonDocument;
using engine::JsonReader;

namespace {

// Only DataError is caught, so any other exception leaves the helper and fails the calling test.
// An action that throws nothing gives "(no error)", which matches no expected message, so a
// misread that goes unnoticed shows up as a plain text difference.
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const DataError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(JsonReader, ReadsValuesAsWrittenWithEscapesDecoded) {
    const auto document = JsonDocument::Parse(R"({
        "Name": "Tab\there \"quoted\" back\\slash \u00e9 \ud83d\ude00 caf\u00E9",
        "Plain": "sprites/skins/one.svg",
        "Sk\u0069n": 5,
        "Price": 2.5, "Big": 18446744073709551615, "Low": -9223372036854775808, "Tiny": 1e-400,
        "On": true, "Off": false, "Gone": null,
        "List": [1, -2, 3],
        "Nested": {"Deep": {"Values": ["a", "b"]}}
    })",
                                              "f.json");
    const JsonReader root = document.Root();
    EXPECT_EQ(root.Text("Name"), "Tab\there \"quoted\" back\\slash \xC3\xA9 \xF0\x9F\x98\x80 caf\xC3\xA9");
    EXPECT_EQ(root.Text("Plain"), "sprites/skins/one.svg");
    EXPECT_EQ(root.Int("Skin"), 5);  // a member name's escapes are decoded too
    EXPECT_FLOAT_EQ(root.Float("Price"), 2.5f);
    // This is 2^64 - 1, too large for a signed 64-bit integer, yet it reads as a double. Both the
    // parsed value and the literal round to the nearest double.
    EXPECT_DOUBLE_EQ(root.Double("Big"), 18446744073709551615.0);
    // The lowest value has a magnitude one above INT64_MAX, so code that read the digits as a
    // positive int64 and negated them afterwards would fail here.
    EXPECT_EQ(root.Int64("Low"), INT64_MIN);
    // A number too small for a double becomes zero without an error, unlike 1e400 below, which is
    // refused when the text is parsed.
    EXPECT_EQ(root.Double("Tiny"), 0.0);
    EXPECT_TRUE(root.Bool("On"));
    // The result is an optional, so a written false has to stay distinct from nullopt.
    EXPECT_EQ(root.BoolIfAny("Off"), false);
    EXPECT_FALSE(root.Has("Gone"));  // null is absent
    // A member of another kind gives nullopt here instead of the error that Bool raises.
    EXPECT_EQ(root.BoolIfAny("Price"), std::nullopt);
    EXPECT_EQ(root.NumberIfAny("List"), std::nullopt);
    EXPECT_EQ(root.Ints("List"), (std::vector<std::int32_t>{1, -2, 3}));
    EXPECT_EQ(root.Member("Nested").Member("Deep").Texts("Values"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(root.Member("Nested").Member("Deep").Elements("Values")[1].Path(), "Nested.Deep.Values[1]");
}

TEST(JsonReader, ALaterMemberOfTheSameNameCountsAndMembersComeInNameOrder) {
    const auto document = JsonDocument::Parse(R"({"b": 1, "a": 2, "b": 3, "c": {"x": 0}})", "f.json");
    const JsonReader root = document.Root();
    EXPECT_EQ(root.Int("b"), 3);
    std::vector<std::string> names;
    // The text has b before a, but iteration goes by name. The second b (3) replaces the first (1)
    // instead of adding an entry, so three names come out of four members.
    for (const auto& [name, value] : root.Members())
        names.push_back(name + "=" + (value.IsObject() ? "{}" : std::to_string(value.AsInt())));
    EXPECT_EQ(names, (std::vector<std::string>{"a=2", "b=3", "c={}"}));
}

TEST(JsonReader, ReadersStayValidWhenTheDocumentMoves) {
    auto document = JsonDocument::Parse(R"({"Cases": [{"Id": 4}]})", "f.json");
    // The reader is taken through temporaries, the root reader and the list of elements, so it may
    // depend only on data the document holds, not on either of them.
    const JsonReader element = document.Root().Elements("Cases")[0];
    std::vector<JsonDocument> documents;
    documents.push_back(std::move(document));
    // The document now lives inside the vector. The reader still finds Id, so it cannot hold the
    // address of the JsonDocument object it came from.
    EXPECT_EQ(element.Int("Id"), 4);
    // A document that was never parsed still hands out a root reader, which can be asked for its
    // kind.
    EXPECT_EQ(JsonDocument().Root().IsObject(), false);
}

TEST(JsonReader, EveryMisreadNamesTheFileAndTheMember) {
    // This text is valid JSON and parses whole. The errors appear only when a member is read as
    // something it is not.
    const auto document = JsonDocument::Parse(R"({
        "Count": 0, "Level": -1, "Whole": 1.0, "Huge": 9223372036854775808, "Wide": 1e300,
        "Name": 7, "List": [1, 2, "three"], "Rows": [{"Cell": {}}], "Flag": "yes"
    })",
                                              "f.json");
    const JsonReader root = document.Root();
    struct Case {
        const char* what;
        // The actions capture root by reference and run in the loop at the end of the test, so
        // root has to outlive the table.
        std::function<void()> read;
        std::string message;
    };
    // "Whole" is refused because it is written 1.0, although its value is integral. "Huge" is
    // INT64_MAX + 1, and 1e300 fits a double but not a float. The last row shows that Fail puts
    // the file and member path before a message of the caller's own.
    const std::vector<Case> cases = {
        {"missing", [&] { root.Text("Absent"); }, "f.json: Absent: missing member"},
        {"missing deeper", [&] { root.Elements("Rows")[0].Member("Cell").Int("Id"); },
         "f.json: Rows[0].Cell.Id: missing member"},
        {"not a text", [&] { root.Text("Name"); }, "f.json: Name: expected a text"},
        {"element of the wrong kind", [&] { root.Ints("List"); }, "f.json: List[2]: expected a whole number"},
        // Zero is a whole number without a sign; it is still below the least allowed.
        {"below the range", [&] { root.Int("Count", 1, 1000); },
         "f.json: Count: whole number out of range (1 to 1000)"},
        {"negative below", [&] { root.Int("Level", 0, 9); },
         "f.json: Level: whole number out of range (0 to 9)"},
        {"a fraction for a whole", [&] { root.Int("Whole"); }, "f.json: Whole: expected a whole number"},
        {"beyond 64 bits", [&] { root.Int64("Huge"); }, "f.json: Huge: whole number out of range"},
        {"beyond a float", [&] { root.Float("Wide"); }, "f.json: Wide: number out of range"},
        {"not a bool", [&] { root.Bool("Flag"); }, "f.json: Flag: expected true or false"},
        {"not an object", [&] { root.Elements("List")[0].Int("Id"); }, "f.json: List[0]: expected an object"},
        {"not an array", [&] { root.Elements("Name"); }, "f.json: Name: expected an array"},
        {"the root", [&] { root.AsText(); }, "f.json: (root): expected a text"},
        {"a failure of the caller's", [&] { root.Any("List").Fail("needs 4 elements"); },
         "f.json: List: needs 4 elements"},
    };
    for (const auto& c : cases) EXPECT_EQ(MessageOf(c.read), c.message) << c.what;
}

TEST(JsonDocument, ATextThatIsNoJsonSaysWhereAndWhy) {
    struct Case {
        std::string text;
        std::string message;
    };
    // The brackets are balanced, so depth is the only thing wrong with this text. The 257th
    // opening bracket is the one refused.
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    const std::vector<Case> cases = {
        {"", "(line 1, column 1: unexpected end)"},
        {"{ not json", "(line 1, column 3: expected a member name)"},
        {"{\"a\": 1,\n  \"b\": tru}", "(line 2, column 8: bad literal)"},
        {"{\"a\": \"x\\ny\",\n \"b\" 1}", "(line 2, column 6: expected ':')"},  // an escaped break is no line
        {"[1, 2", "(line 1, column 6: unexpected end)"},
        {"[1 2]", "(line 1, column 4: expected ',' or ']')"},
        {"{\"a\": 1 \"b\": 2}", "(line 1, column 9: expected ',' or '}')"},
        {"{} {}", "(line 1, column 4: text after the end)"},
        {"[01]", "(line 1, column 3: expected ',' or ']')"},
        {"[-]", "(line 1, column 3: bad number)"},
        {"[1.]", "(line 1, column 4: bad number)"},
        {"[1e400]", "(line 1, column 2: number beyond the range of a double)"},
        {"[\"a\tb\"]", "(line 1, column 4: control character in a text)"},
        {"[\"\xff\"]", "(line 1, column 3: bad UTF-8)"},
        {"[\"\\ud800\"]", "(line 1, column 9: lone surrogate)"},
        {"[\"\\x\"]", "(line 1, column 5: bad escape)"},
        {"[\"abc", "(line 1, column 6: unterminated text)"},
        {"\xEF{}", "(line 1, column 1: unexpected '\\xEF')"},
        {deep, "(line 1, column 257: nested too deep)"},
    };
    // Each text is cut to 40 characters in the failure output, which keeps the 600 brackets of the
    // deep case from flooding it.
    for (const auto& c : cases)
        EXPECT_EQ(MessageOf([&] { JsonDocument::Parse(c.text, "f.json"); }),
                  "f.json: not valid JSON " + c.message)
            << c.text.substr(0, 40);
    // A byte order mark before the value is passed over.
    EXPECT_EQ(JsonDocument::Parse("\xEF\xBB\xBF{\"a\": 1}", "f.json").Root().Int("a"), 1);
}

}  // namespace
