#pragma once
// JsonReader: typed access to one value of a catalogue asset, with errors naming file and member path.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AssetRef.h"

// A missing or wrongly typed member; the message names the file and the member path.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonReader {
public:
    using Json = nlohmann::json;

    JsonReader(const Json& value, std::string file, std::string path = {});

    const Json& Value() const { return *_value; }
    const std::string& File() const { return _file; }
    const std::string& Path() const { return _path; }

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

    // This value as a given type.
    std::string AsText() const;
    float AsFloat() const;
    std::int32_t AsInt() const;
    std::int32_t AsInt(std::int32_t min, std::int32_t max) const;
    bool AsBool() const;
    engine::Sprite AsSprite() const { return engine::Sprite::FromPath(AsText()); }
    engine::SoundClip AsSound() const { return engine::SoundClip::FromPath(AsText()); }

    // Required members.
    std::string Text(std::string_view name) const { return Any(name).AsText(); }
    float Float(std::string_view name) const { return Any(name).AsFloat(); }
    std::int32_t Int(std::string_view name) const { return Any(name).AsInt(); }
    std::int32_t Int(std::string_view name, std::int32_t min, std::int32_t max) const {
        return Any(name).AsInt(min, max);
    }
    bool Bool(std::string_view name) const { return Any(name).AsBool(); }
    engine::Sprite Sprite(std::string_view name) const { return Any(name).AsSprite(); }
    engine::SoundClip Sound(std::string_view name) const { return Any(name).AsSound(); }
    template <class Enum>
    Enum EnumValue(std::string_view name, int count) const {
        return static_cast<Enum>(Int(name, 0, count - 1));
    }

    // Arrays of plain values.
    std::vector<std::string> Texts(std::string_view name) const;
    std::vector<float> Floats(std::string_view name) const;
    std::vector<std::int32_t> Ints(std::string_view name) const;
    std::vector<bool> Bools(std::string_view name) const;
    std::vector<engine::Sprite> Sprites(std::string_view name) const;
    std::vector<engine::SoundClip> Sounds(std::string_view name) const;

    [[noreturn]] void Fail(const std::string& what) const;

private:
    JsonReader Child(const Json& value, std::string path) const;
    std::string ChildPath(std::string_view name) const;

    const Json* _value;
    std::string _file;
    std::string _path;
};
