/*
 * Wraps one value of a parsed nlohmann::json tree together with the file name and the path that
 * led to it, so a failed check can throw a DataError saying where. Lookups by name that require
 * the member go through Any, which returns a child reader with a longer path; the As... methods
 * then test the stored type before converting. Readers keep a bare pointer into the tree, so the
 * parsed document must outlive them and stay unchanged meanwhile.
 */
#include "data/JsonReader.h"

#include <cmath>
#include <limits>

JsonReader::JsonReader(const Json& value, std::string file, std::string path)
    : _value(&value), _file(std::move(file)), _path(std::move(path)) {}

void JsonReader::Fail(const std::string& what) const {
    throw DataError(_file + ": " + (_path.empty() ? std::string("(root)") : _path) + ": " + what);
}

std::string JsonReader::ChildPath(std::string_view name) const {
    // No leading dot at the root: "price" there, but "items[2].price" below an element.
    return _path.empty() ? std::string(name) : _path + "." + std::string(name);
}

JsonReader JsonReader::Child(const Json& value, std::string path) const {
    return JsonReader(value, _file, std::move(path));
}

bool JsonReader::Has(std::string_view name) const {
    if (!_value->is_object()) return false;
    auto it = _value->find(name);
    return it != _value->end() && !it->is_null();
}

JsonReader JsonReader::Any(std::string_view name) const {
    if (!_value->is_object()) Fail("expected an object");
    auto it = _value->find(name);
    // The parent value only fills the constructor's slot here: Fail uses the path, so the message
    // names the absent member and not its parent. Null counts as absent, as in Has.
    if (it == _value->end() || it->is_null()) Child(*_value, ChildPath(name)).Fail("missing member");
    return Child(*it, ChildPath(name));
}

JsonReader JsonReader::Member(std::string_view name) const {
    auto member = Any(name);
    if (!member.Value().is_object()) member.Fail("expected an object");
    return member;
}

std::vector<JsonReader> JsonReader::Elements() const {
    if (!_value->is_array()) Fail("expected an array");
    std::vector<JsonReader> elements;
    elements.reserve(_value->size());
    // The index goes into the path, so the third element of "items" reports its errors as
    // "items[2]".
    for (std::size_t i = 0; i < _value->size(); ++i)
        elements.push_back(Child((*_value)[i], _path + "[" + std::to_string(i) + "]"));
    return elements;
}

std::vector<JsonReader> JsonReader::Elements(std::string_view name) const { return Any(name).Elements(); }

std::string JsonReader::AsText() const {
    if (!_value->is_string()) Fail("expected a text");
    return _value->get_ref<const std::string&>();
}

float JsonReader::AsFloat() const {
    if (!_value->is_number()) Fail("expected a number");
    const float value = static_cast<float>(_value->get<double>());
    // A double beyond the float range, such as 1e39, narrows to infinity and is refused here; one
    // too small for a float becomes zero and passes.
    if (!std::isfinite(value)) Fail("number out of range");
    return value;
}

std::int32_t JsonReader::AsInt() const {
    return AsInt(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
}

std::int32_t JsonReader::AsInt(std::int32_t min, std::int32_t max) const {
    // A lambda, so the text is built only when a check fails.
    const auto range = [&] { return " (" + std::to_string(min) + " to " + std::to_string(max) + ")"; };
    // The parser stores whole numbers without a minus sign as unsigned, up to 2^64 - 1. They are
    // compared unsigned, because read as int64 the largest would turn into -1.
    if (_value->is_number_unsigned()) {
        const auto value = _value->get<std::uint64_t>();
        // The test for a negative max comes first: cast to uint64 it would become a huge bound and
        // let everything through.
        if (max < 0 || value > static_cast<std::uint64_t>(max)) Fail("whole number out of range" + range());
        return static_cast<std::int32_t>(value);
    }
    // Goes by the stored type, not the value: 3.0 is held as a float and refused.
    if (!_value->is_number_integer()) Fail("expected a whole number");
    const auto value = _value->get<std::int64_t>();
    if (value < min || value > max) Fail("whole number out of range" + range());
    return static_cast<std::int32_t>(value);
}

bool JsonReader::AsBool() const {
    if (!_value->is_boolean()) Fail("expected true or false");
    return _value->get<bool>();
}

namespace {
// The first element that fails throws out of the loop, so a caller gets the whole array or none of
// it.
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
