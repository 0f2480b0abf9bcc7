#include "engine/JsonReader.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

JsonReader::JsonReader(const Json& value, std::string file, std::string path)
    : _value(&value), _file(std::move(file)), _path(std::move(path)) {}

void JsonReader::Fail(const std::string& what) const {
    throw DataError(_file + ": " + (_path.empty() ? std::string("(root)") : _path) + ": " + what);
}

std::string JsonReader::ChildPath(std::string_view name) const {
    return _path.empty() ? std::string(name) : _path + "." + std::string(name);
}

JsonReader JsonReader::Child(const Json& value, std::string path) const {
    return JsonReader(value, _file, std::move(path));
}

const JsonReader::Json* JsonReader::Find(std::string_view name) const {
    if (!_value->is_object()) return nullptr;
    auto it = _value->find(name);
    return it == _value->end() || it->is_null() ? nullptr : &*it;
}

bool JsonReader::Has(std::string_view name) const { return Find(name) != nullptr; }

bool JsonReader::IsObject() const { return _value->is_object(); }
bool JsonReader::IsText() const { return _value->is_string(); }

JsonReader JsonReader::Any(std::string_view name) const {
    if (!_value->is_object()) Fail("expected an object");
    const Json* member = Find(name);
    if (!member) Child(*_value, ChildPath(name)).Fail("missing member");
    return Child(*member, ChildPath(name));
}

JsonReader JsonReader::Member(std::string_view name) const {
    auto member = Any(name);
    if (!member.IsObject()) member.Fail("expected an object");
    return member;
}

std::vector<JsonReader> JsonReader::Elements() const {
    if (!_value->is_array()) Fail("expected an array");
    std::vector<JsonReader> elements;
    elements.reserve(_value->size());
    for (std::size_t i = 0; i < _value->size(); ++i)
        elements.push_back(Child((*_value)[i], _path + "[" + std::to_string(i) + "]"));
    return elements;
}

std::vector<JsonReader> JsonReader::Elements(std::string_view name) const { return Any(name).Elements(); }

std::vector<std::pair<std::string, JsonReader>> JsonReader::Members() const {
    if (!_value->is_object()) Fail("expected an object");
    std::vector<std::pair<std::string, JsonReader>> members;
    members.reserve(_value->size());
    for (const auto& [name, value] : _value->items())
        members.emplace_back(name, Child(value, ChildPath(name)));
    return members;
}

std::string JsonReader::AsText() const {
    if (!_value->is_string()) Fail("expected a text");
    return _value->get_ref<const std::string&>();
}

float JsonReader::AsFloat() const {
    const float value = static_cast<float>(AsDouble());
    if (!std::isfinite(value)) Fail("number out of range");
    return value;
}

double JsonReader::AsDouble() const {
    if (!_value->is_number()) Fail("expected a number");
    return _value->get<double>();
}

std::int32_t JsonReader::AsInt() const {
    return AsInt(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
}

std::int32_t JsonReader::AsInt(std::int32_t min, std::int32_t max) const {
    const auto range = [&] { return " (" + std::to_string(min) + " to " + std::to_string(max) + ")"; };
    if (_value->is_number_unsigned()) {
        const auto value = _value->get<std::uint64_t>();
        if (max < 0 || value > static_cast<std::uint64_t>(max)) Fail("whole number out of range" + range());
        return static_cast<std::int32_t>(value);
    }
    if (!_value->is_number_integer()) Fail("expected a whole number");
    const auto value = _value->get<std::int64_t>();
    if (value < min || value > max) Fail("whole number out of range" + range());
    return static_cast<std::int32_t>(value);
}

std::int64_t JsonReader::AsInt64() const {
    if (_value->is_number_unsigned() &&
        _value->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        Fail("whole number out of range");
    if (!_value->is_number_integer()) Fail("expected a whole number");
    return _value->get<std::int64_t>();
}

bool JsonReader::AsBool() const {
    if (!_value->is_boolean()) Fail("expected true or false");
    return _value->get<bool>();
}

std::optional<bool> JsonReader::BoolIfAny(std::string_view name) const {
    const Json* member = Find(name);
    if (!member || !member->is_boolean()) return std::nullopt;
    return member->get<bool>();
}

std::optional<double> JsonReader::NumberIfAny(std::string_view name) const {
    const Json* member = Find(name);
    if (!member || !member->is_number()) return std::nullopt;
    return member->get<double>();
}

namespace {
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

JsonDocument::JsonDocument() : _root(std::make_unique<nlohmann::json>()) {}
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

JsonDocument JsonDocument::Parse(std::string_view text, std::string file) {
    JsonDocument document;
    try {
        *document._root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw DataError(file + ": not valid JSON (" + e.what() + ")");
    }
    document._file = std::move(file);
    return document;
}

JsonReader JsonDocument::Root() const { return JsonReader(*_root, _file); }

}  // namespace engine
