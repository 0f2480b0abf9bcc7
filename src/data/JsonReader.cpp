#include "data/JsonReader.h"

#include <cmath>
#include <limits>

template <class Json>
BasicJsonReader<Json>::BasicJsonReader(const Json& value, std::string file, std::string path)
    : _value(&value), _file(std::move(file)), _path(std::move(path)) {}

template <class Json>
void BasicJsonReader<Json>::Fail(const std::string& what) const {
    throw DataError(_file + ": " + (_path.empty() ? std::string("(root)") : _path) + ": " + what);
}

template <class Json>
std::string BasicJsonReader<Json>::ChildPath(std::string_view name) const {
    return _path.empty() ? std::string(name) : _path + "." + std::string(name);
}

template <class Json>
BasicJsonReader<Json> BasicJsonReader<Json>::Child(const Json& value, std::string path) const {
    return BasicJsonReader(value, _file, std::move(path));
}

template <class Json>
bool BasicJsonReader<Json>::Has(std::string_view name) const {
    if (!_value->is_object()) return false;
    auto it = _value->find(name);
    return it != _value->end() && !it->is_null();
}

template <class Json>
BasicJsonReader<Json> BasicJsonReader<Json>::Any(std::string_view name) const {
    if (!_value->is_object()) Fail("expected an object");
    auto it = _value->find(name);
    if (it == _value->end() || it->is_null()) Child(*_value, ChildPath(name)).Fail("missing member");
    return Child(*it, ChildPath(name));
}

template <class Json>
BasicJsonReader<Json> BasicJsonReader<Json>::Member(std::string_view name) const {
    auto member = Any(name);
    if (!member.Value().is_object()) member.Fail("expected an object");
    return member;
}

template <class Json>
std::vector<BasicJsonReader<Json>> BasicJsonReader<Json>::Elements() const {
    if (!_value->is_array()) Fail("expected an array");
    std::vector<BasicJsonReader> elements;
    elements.reserve(_value->size());
    for (std::size_t i = 0; i < _value->size(); ++i)
        elements.push_back(Child((*_value)[i], _path + "[" + std::to_string(i) + "]"));
    return elements;
}

template <class Json>
std::vector<BasicJsonReader<Json>> BasicJsonReader<Json>::Elements(std::string_view name) const {
    return Any(name).Elements();
}

template <class Json>
std::string BasicJsonReader<Json>::AsText() const {
    if (!_value->is_string()) Fail("expected a text");
    return _value->template get_ref<const std::string&>();
}

template <class Json>
float BasicJsonReader<Json>::AsFloat() const {
    if (!_value->is_number()) Fail("expected a number");
    const float value = static_cast<float>(_value->template get<double>());
    if (!std::isfinite(value)) Fail("number out of range");
    return value;
}

template <class Json>
std::int32_t BasicJsonReader<Json>::AsInt() const {
    return AsInt(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
}

template <class Json>
std::int32_t BasicJsonReader<Json>::AsInt(std::int32_t min, std::int32_t max) const {
    const auto range = [&] { return " (" + std::to_string(min) + " to " + std::to_string(max) + ")"; };
    if (_value->is_number_unsigned()) {
        const auto value = _value->template get<std::uint64_t>();
        if (max < 0 || value > static_cast<std::uint64_t>(max)) Fail("whole number out of range" + range());
        return static_cast<std::int32_t>(value);
    }
    if (!_value->is_number_integer()) Fail("expected a whole number");
    const auto value = _value->template get<std::int64_t>();
    if (value < min || value > max) Fail("whole number out of range" + range());
    return static_cast<std::int32_t>(value);
}

template <class Json>
bool BasicJsonReader<Json>::AsBool() const {
    if (!_value->is_boolean()) Fail("expected true or false");
    return _value->template get<bool>();
}

namespace {
template <class T, class Reader, class Read>
std::vector<T> ReadArray(const Reader& reader, std::string_view name, Read read) {
    std::vector<T> values;
    for (const auto& element : reader.Elements(name)) values.push_back(read(element));
    return values;
}
}  // namespace

template <class Json>
std::vector<std::string> BasicJsonReader<Json>::Texts(std::string_view name) const {
    return ReadArray<std::string>(*this, name, [](const BasicJsonReader& e) { return e.AsText(); });
}
template <class Json>
std::vector<float> BasicJsonReader<Json>::Floats(std::string_view name) const {
    return ReadArray<float>(*this, name, [](const BasicJsonReader& e) { return e.AsFloat(); });
}
template <class Json>
std::vector<std::int32_t> BasicJsonReader<Json>::Ints(std::string_view name) const {
    return ReadArray<std::int32_t>(*this, name, [](const BasicJsonReader& e) { return e.AsInt(); });
}
template <class Json>
std::vector<bool> BasicJsonReader<Json>::Bools(std::string_view name) const {
    return ReadArray<bool>(*this, name, [](const BasicJsonReader& e) { return e.AsBool(); });
}
template <class Json>
std::vector<engine::Sprite> BasicJsonReader<Json>::Sprites(std::string_view name) const {
    return ReadArray<engine::Sprite>(*this, name, [](const BasicJsonReader& e) { return e.AsSprite(); });
}
template <class Json>
std::vector<engine::SoundClip> BasicJsonReader<Json>::Sounds(std::string_view name) const {
    return ReadArray<engine::SoundClip>(*this, name, [](const BasicJsonReader& e) { return e.AsSound(); });
}

template class BasicJsonReader<nlohmann::json>;
template class BasicJsonReader<SaveJson>;
