#pragma once
// JsonCursor: reads a JSON text front to back without building a tree; errors name the file and member.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DataError.h"

class JsonCursor {
public:
    enum class Kind { Object, Array, String, Number, Bool, Null };
    // A value read outside its range and held to the nearest valid one.
    struct Mend {
        std::string path;    // "Weapons[3].WeaponQuality"
        std::string member;  // the member's own name: "WeaponQuality"
        std::string from;    // the number as written (shortened when long)
        std::string to;
    };

    JsonCursor(std::string_view text, std::string file);

    // The kind of the value at the cursor.
    Kind Peek();
    bool PeekNull() { return Peek() == Kind::Null; }

    // Objects: BeginObject, then NextKey until it returns false (the closing brace is taken).
    void BeginObject();
    bool NextKey(std::string_view& key);
    // Arrays: BeginArray, then NextElement until it returns false.
    void BeginArray();
    bool NextElement();

    std::string ReadString();
    // The same into `out`, whose room is reused: no allocation for a text no longer than the last.
    void ReadString(std::string& out);
    // A number beyond the float range becomes the largest float of its sign (and a mend).
    float ReadFloat();
    // A whole number outside [min, max], however far (even beyond 64 bits), becomes the nearest bound
    // (and a mend). A number with a fraction or an exponent is not a whole number and fails.
    std::int32_t ReadInt(std::int32_t min = INT32_MIN, std::int32_t max = INT32_MAX);
    // Records a value changed after reading, at the member being read.
    void Mended(const std::string& from, const std::string& to);
    const std::vector<Mend>& Mends() const { return _mends; }
    bool ReadBool();
    // Passes over one value of any kind.
    void Skip();
    // Nothing but blanks may follow the root value.
    void End();

    // Fails at the member or element being read.
    [[noreturn]] void Fail(const std::string& what) const;
    [[noreturn]] void Syntax(const std::string& what) const;

private:
    // Deeper than any save; a corrupt file cannot exhaust the stack while it is skipped.
    static constexpr std::size_t kMaxDepth = 64;
    struct Frame {
        bool object;
        std::string_view key;  // object: the member being read
        int index;             // array: the element being read
        bool first;
    };
    void SkipBlanks();
    char Current();
    std::string_view NumberToken();
    std::string Path() const;
    std::string Member() const;

    std::string_view _text;
    std::size_t _at = 0;
    std::string _file;
    std::vector<Frame> _frames;
    std::vector<Mend> _mends;
};
