#pragma once
// JsonReader: typed access to one value of a small JSON file (catalogue, preferences, statistics,
// settings), with errors naming the file and the member path; JsonDocument holds the parsed text.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/DataError.h"

namespace engine {

namespace json {
struct Tape;
}

// A reader is a position in its document: copying one costs nothing, and the member path of a message is
// worked out only when there is one to give.
class JsonReader {
public:
    const std::string& File() const;
    std::string Path() const;

    // Present and not null.
    bool Has(std::string_view name) const;
    // A required member that must be an object.
    JsonReader Member(std::string_view name) const;
    // A reader for a member whatever its type (it must be present).
    JsonReader Any(std::string_view name) const;
    // The elements of this value, which must be an array.
    std::vector<JsonReader> Elements() const;
    // The elements of a required array member.
    std::vector<JsonReader> Elements(std::string_view name) const;
    // The members of this value, which must be an object, in the order of their names.
    std::vector<std::pair<std::string, JsonReader>> Members() const;

    bool IsObject() const;
    bool IsText() const;

    // This value as a given type.
    std::string AsText() const;
    float AsFloat() const;
    // Any number (always finite: the parser refuses one beyond the double range).
    double AsDouble() const;
    std::int32_t AsInt() const;
    std::int32_t AsInt(std::int32_t min, std::int32_t max) const;
    // A whole number of 64 bits (never a fraction, nor a number beyond 64 bits cast into one).
    std::int64_t AsInt64() const;
    bool AsBool() const;
    engine::Sprite AsSprite() const { return engine::Sprite::FromPath(AsText()); }
    engine::SoundClip AsSound() const { return engine::SoundClip::FromPath(AsText()); }

    // Required members.
    std::string Text(std::string_view name) const { return Any(name).AsText(); }
    float Float(std::string_view name) const { return Any(name).AsFloat(); }
    double Double(std::string_view name) const { return Any(name).AsDouble(); }
    std::int32_t Int(std::string_view name) const { return Any(name).AsInt(); }
    std::int32_t Int(std::string_view name, std::int32_t min, std::int32_t max) const {
        return Any(name).AsInt(min, max);
    }
    std::int64_t Int64(std::string_view name) const { return Any(name).AsInt64(); }
    bool Bool(std::string_view name) const { return Any(name).AsBool(); }
    engine::Sprite Sprite(std::string_view name) const { return Any(name).AsSprite(); }
    engine::SoundClip Sound(std::string_view name) const { return Any(name).AsSound(); }
    template <class Enum>
    Enum EnumValue(std::string_view name, int count) const {
        return static_cast<Enum>(Int(name, 0, count - 1));
    }

    // Members a file may leave out or get wrong: the value when present and of the type, else none.
    std::optional<bool> BoolIfAny(std::string_view name) const;
    std::optional<double> NumberIfAny(std::string_view name) const;

    // Arrays of plain values.
    std::vector<std::string> Texts(std::string_view name) const;
    std::vector<float> Floats(std::string_view name) const;
    std::vector<double> Doubles(std::string_view name) const;
    std::vector<std::int32_t> Ints(std::string_view name) const;
    std::vector<bool> Bools(std::string_view name) const;
    std::vector<engine::Sprite> Sprites(std::string_view name) const;
    std::vector<engine::SoundClip> Sounds(std::string_view name) const;

    [[noreturn]] void Fail(const std::string& what) const;

private:
    friend class JsonDocument;
    JsonReader(const json::Tape& tape, std::uint32_t node) : _tape(&tape), _node(node) {}
    // The member `name` of this object, when present and not null.
    std::optional<JsonReader> Find(std::string_view name) const;
    // Fails at the member `name` of this value (missing there).
    [[noreturn]] void FailAt(std::string_view name, const std::string& what) const;

    const json::Tape* _tape;
    std::uint32_t _node;
};

// The parsed text of one file, read in place: the document keeps the text, its texts are views into it
// (escapes decoded where they stand) and its values lie in one array in the order written. Its readers
// are valid while it lives, moves included.
class JsonDocument {
public:
    // Throws DataError ("<file>: not valid JSON (line L, column C: what)") for a text that is not one
    // JSON value (a UTF-8 byte order mark before it is passed over).
    static JsonDocument Parse(std::string text, std::string file);
    JsonDocument();
    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;
    ~JsonDocument();

    JsonReader Root() const;

private:
    std::unique_ptr<json::Tape> _tape;
};

}  // namespace engine
