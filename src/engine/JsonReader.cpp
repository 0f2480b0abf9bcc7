/*
 * Gives typed, checked access to a parsed JSON text. The tape is a flat array of nodes in which a
 * container comes right before its contents and a node's `end` is the index just past its subtree,
 * so siblings are reached by jumping from `end` to `end`. A reader is a tape and a node index;
 * lookups yield further readers and the As functions turn a node into a value. A failed check
 * throws a DataError naming the file and the path to the value. JsonDocument owns the tape, so it
 * has to outlive its readers.
 */
#include "engine/JsonReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/JsonTape.h"

namespace engine {

using json::Kind;

namespace {
const json::Node& NodeOf(const json::Tape& tape, std::uint32_t index) { return tape.nodes[index]; }
}  // namespace

const std::string& JsonReader::File() const { return _tape->file; }

// Built only when asked for, from the parent links. In {"a":[5,{"b":1}]} the number 1 is node 4,
// the chain is 4, 3, 1, and the path reads "a[1].b".
std::string JsonReader::Path() const {
    // From this value up to the root, then written root first.
    std::vector<std::uint32_t> chain;
    // The root is node 0 and has no name, so it ends the climb and is left out; its own path is
    // empty.
    for (std::uint32_t at = _node; at != 0; at = NodeOf(*_tape, at).parent) chain.push_back(at);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const json::Node& node = NodeOf(*_tape, *it);
        const json::Node& parent = NodeOf(*_tape, node.parent);
        if (parent.kind == Kind::Object) {
            if (!path.empty()) path += '.';
            path += _tape->View(node.key);
        } else {
            int index = 0;
            // An element's position isn't stored, so it is counted by stepping over the siblings
            // before it. The cost grows with the position.
            for (std::uint32_t sibling = node.parent + 1; sibling != *it;
                 sibling = NodeOf(*_tape, sibling).end)
                ++index;
            path += '[';
            path += std::to_string(index);
            path += ']';
        }
    }
    return path;
}

// Always throws, which is why the reads below can use a node's value right after their kind check.
void JsonReader::Fail(const std::string& what) const {
    const std::string path = Path();
    throw DataError(_tape->file + ": " + (path.empty() ? std::string("(root)") : path) + ": " + what);
}

// For a member that may not exist and so has no node to take a path from: its name is added to
// this object's path.
void JsonReader::FailAt(std::string_view name, const std::string& what) const {
    const std::string path = Path();
    throw DataError(_tape->file + ": " + (path.empty() ? std::string(name) : path + "." + std::string(name)) +
                    ": " + what);
}

// A null member counts as absent, even when an earlier member of the same name had a value. A
// value that is no object has no members, so the result is empty rather than an error.
std::optional<JsonReader> JsonReader::Find(std::string_view name) const {
    const json::Node& node = NodeOf(*_tape, _node);
    if (node.kind != Kind::Object) return std::nullopt;
    // The last of members of the same name counts, as when a later one overwrote an earlier.
    std::optional<std::uint32_t> found;
    // The first child sits right after its parent. In an empty object `end` is that same index, so
    // the loop doesn't run.
    for (std::uint32_t child = _node + 1; child != node.end; child = NodeOf(*_tape, child).end)
        if (_tape->View(NodeOf(*_tape, child).key) == name) found = child;
    if (!found || NodeOf(*_tape, *found).kind == Kind::Null) return std::nullopt;
    return JsonReader(*_tape, *found);
}

bool JsonReader::Has(std::string_view name) const { return Find(name).has_value(); }

bool JsonReader::IsObject() const { return NodeOf(*_tape, _node).kind == Kind::Object; }
bool JsonReader::IsText() const { return NodeOf(*_tape, _node).kind == Kind::String; }

// The kind is checked before the lookup, since Find would make a non-object look like a missing
// member. A null member is reported as missing too.
JsonReader JsonReader::Any(std::string_view name) const {
    if (!IsObject()) Fail("expected an object");
    const auto member = Find(name);
    if (!member) FailAt(name, "missing member");
    return *member;
}

JsonReader JsonReader::Member(std::string_view name) const {
    // The failure is raised on the member's own reader, so the path in the message includes its
    // name.
    auto member = Any(name);
    if (!member.IsObject()) member.Fail("expected an object");
    return member;
}

// Null elements are kept, so positions match the written array.
std::vector<JsonReader> JsonReader::Elements() const {
    const json::Node& node = NodeOf(*_tape, _node);
    if (node.kind != Kind::Array) Fail("expected an array");
    std::vector<JsonReader> elements;
    for (std::uint32_t child = _node + 1; child != node.end; child = NodeOf(*_tape, child).end)
        elements.push_back(JsonReader(*_tape, child));
    return elements;
}

std::vector<JsonReader> JsonReader::Elements(std::string_view name) const { return Any(name).Elements(); }

// Members come back sorted by name, not in written order, and null ones are included, unlike in
// Find.
std::vector<std::pair<std::string, JsonReader>> JsonReader::Members() const {
    const json::Node& node = NodeOf(*_tape, _node);
    if (node.kind != Kind::Object) Fail("expected an object");
    std::vector<std::uint32_t> children;
    for (std::uint32_t child = _node + 1; child != node.end; child = NodeOf(*_tape, child).end)
        children.push_back(child);
    const auto name = [&](std::uint32_t child) { return _tape->View(NodeOf(*_tape, child).key); };
    // The sort must be stable: equal names then keep their written order, and the last of a run is
    // the one to keep. {"b":1,"a":2,"b":3} gives a = 2, b = 3.
    std::stable_sort(children.begin(), children.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return name(a) < name(b); });
    std::vector<std::pair<std::string, JsonReader>> members;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Of members of one name, the last written.
        if (i + 1 < children.size() && name(children[i]) == name(children[i + 1])) continue;
        members.emplace_back(std::string(name(children[i])), JsonReader(*_tape, children[i]));
    }
    return members;
}

std::string JsonReader::AsText() const {
    const json::Node& node = NodeOf(*_tape, _node);
    if (node.kind != Kind::String) Fail("expected a text");
    return std::string(_tape->View(node.text));
}

float JsonReader::AsFloat() const {
    // A finite double such as 1e39 turns infinite as a float and is refused; one too small for a
    // float becomes zero and passes.
    const float value = static_cast<float>(AsDouble());
    if (!std::isfinite(value)) Fail("number out of range");
    return value;
}

namespace {
bool IsNumber(const json::Node& node) {
    return node.kind == Kind::Unsigned || node.kind == Kind::Integer || node.kind == Kind::Float;
}
// The kind tells which field of `number` was filled in. Callers check IsNumber first, so the
// default case is Float. Whole numbers beyond 2^53 may be rounded.
double NumberOf(const json::Node& node) {
    switch (node.kind) {
        case Kind::Unsigned:
            return static_cast<double>(node.number.whole);
        case Kind::Integer:
            return static_cast<double>(node.number.integer);
        default:
            return node.number.real;
    }
}
}  // namespace

double JsonReader::AsDouble() const {
    const json::Node& node = NodeOf(*_tape, _node);
    if (!IsNumber(node)) Fail("expected a number");
    return NumberOf(node);
}

std::int32_t JsonReader::AsInt() const {
    return AsInt(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
}

// Both bounds are inclusive. The parser stores whole numbers without a minus sign as Unsigned and
// those with one as Integer, so both kinds are handled. 1.0 and 1e3 are Float and are refused as
// not whole.
std::int32_t JsonReader::AsInt(std::int32_t min, std::int32_t max) const {
    const auto range = [&] { return " (" + std::to_string(min) + " to " + std::to_string(max) + ")"; };
    const json::Node& node = NodeOf(*_tape, _node);
    if (node.kind == Kind::Unsigned) {
        const std::uint64_t value = node.number.whole;
        // A negative `max` has to be caught before the cast, which would turn -1 into the largest
        // 64-bit value and let everything through.
        if (max < 0 || value > static_cast<std::uint64_t>(max)) Fail("whole number out of range" + range());
        // Zero below a positive minimum.
        if (static_cast<std::int64_t>(value) < min) Fail("whole number out of range" + range());
        return static_cast<std::int32_t>(value);
    }
    if (node.kind != Kind::Integer) Fail("expected a whole number");
    const std::int64_t value = node.number.integer;
    if (value < min || value > max) Fail("whole number out of range" + range());
    return static_cast<std::int32_t>(value);
}

// 9223372036854775808 fits Unsigned but not the result, so it is out of range. A number beyond 64
// bits was stored as Float and fails as not whole.
std::int64_t JsonReader::AsInt64() const {
    const json::Node& node = NodeOf(*_tape, _node);
    if (node.kind == Kind::Unsigned) {
        if (node.number.whole > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            Fail("whole number out of range");
        return static_cast<std::int64_t>(node.number.whole);
    }
    if (node.kind != Kind::Integer) Fail("expected a whole number");
    return node.number.integer;
}

bool JsonReader::AsBool() const {
    const json::Node& node = NodeOf(*_tape, _node);
    if (node.kind != Kind::Bool) Fail("expected true or false");
    return node.boolean;
}

// A member of another kind gives an empty result just as a missing one does, so the caller can't
// tell the two apart.
std::optional<bool> JsonReader::BoolIfAny(std::string_view name) const {
    const auto member = Find(name);
    if (!member || NodeOf(*_tape, member->_node).kind != Kind::Bool) return std::nullopt;
    return NodeOf(*_tape, member->_node).boolean;
}

std::optional<double> JsonReader::NumberIfAny(std::string_view name) const {
    const auto member = Find(name);
    if (!member || !IsNumber(NodeOf(*_tape, member->_node))) return std::nullopt;
    return NumberOf(NodeOf(*_tape, member->_node));
}

namespace {
// The array itself is required: a missing, null or non-array member throws. A bad element throws
// from its own reader, so the message names its position, as in "name[2]".
template <class T, class Reader, class Read>
std::vector<T> ReadArray(const Reader& reader, std::string_view name, Read read) {
    std::vector<T> values;
    for (const auto& element : reader.Elements(name)) values.push_back(read(element));
    return values;
}
}  // namespace

std::vector<std::string> JsonReader::Texts(std::string_view name) const {
    return ReadArray<std::string>(*this, name, [](const JsonReader& e) { return e.AsText(); });
}
std::vector<float> JsonReader::Floats(std::string_view name) const {
    return ReadArray<float>(*this, name, [](const JsonReader& e) { return e.AsFloat(); });
}
std::vector<double> JsonReader::Doubles(std::string_view name) const {
    return ReadArray<double>(*this, name, [](const JsonReader& e) { return e.AsDouble(); });
}
std::vector<std::int32_t> JsonReader::Ints(std::string_view name) const {
    return ReadArray<std::int32_t>(*this, name, [](const JsonReader& e) { return e.AsInt(); });
}
std::vector<bool> JsonReader::Bools(std::string_view name) const {
    return ReadArray<bool>(*this, name, [](const JsonReader& e) { return e.AsBool(); });
}
std::vector<engine::Sprite> JsonReader::Sprites(std::string_view name) const {
    return ReadArray<engine::Sprite>(*this, name, [](const JsonReader& e) { return e.AsSprite(); });
}
std::vector<engine::SoundClip> JsonReader::Sounds(std::string_view name) const {
    return ReadArray<engine::SoundClip>(*this, name, [](const JsonReader& e) { return e.AsSound(); });
}

// One default node stands in for the root, so Root() has a node 0 to point at before anything is
// parsed.
JsonDocument::JsonDocument() : _tape(std::make_unique<json::Tape>()) { _tape->nodes.push_back({}); }
// A move hands over the pointer and leaves the tape at its address. The document moved from has no
// tape, so Root() must not be called on it.
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

JsonDocument JsonDocument::Parse(std::string text, std::string file) {
    JsonDocument document;
    // The text has to be in the tape before parsing, as the parser decodes escapes in place and
    // nodes refer to spans of it.
    document._tape->text = std::move(text);
    document._tape->file = std::move(file);
    json::Parse(*document._tape);
    return document;
}

JsonReader JsonDocument::Root() const { return JsonReader(*_tape, 0); }

}  // namespace engine
