#pragma once
// JsonWriter: compact JSON written straight into a text, members in the order they are given.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonWriter {
public:
    explicit JsonWriter(std::size_t reserve = 0) { _text.reserve(reserve); }

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // The name of the next member of the open object.
    void Key(std::string_view name);

    // Bad UTF-8 is replaced by U+FFFD, so a text typed by the player never breaks the file.
    void String(std::string_view value);
    void Int(std::int64_t value);
    void Bool(bool value);
    // The shortest text that reads back to the same 32-bit float; null for a value JSON cannot hold.
    void Float(float value);
    // Likewise for a double.
    void Double(double value);

    const std::string& Text() const { return _text; }
    std::string Take() { return std::move(_text); }

private:
    void BeforeValue();
    void Quoted(std::string_view value);

    std::string _text;
    std::vector<bool> _first;  // per open container: no element written yet
    bool _afterKey = false;
};

}  // namespace engine
