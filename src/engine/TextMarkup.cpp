/*
 * Turns marked-up text into lines of sized runs in one left-to-right pass. Parse recognises tags
 * and breaks and drives a Builder, which gathers characters in a pending run and keeps a stack of
 * sizes whose top applies to that run. The pending run has to be flushed before the size or line
 * changes, or its text would land under the wrong one. PlainText reuses Parse, and Literal writes
 * the escape that Parse undoes.
 */
#include "engine/TextMarkup.h"

#include <charconv>
#include <string_view>

namespace engine {

namespace {
// Reads "<size=N>" at text[pos]; on success sets size and the length of the tag.
bool ReadSizeTag(std::string_view text, std::size_t pos, float& size, std::size_t& length) {
    constexpr std::string_view open = "<size=";
    if (text.substr(pos, open.size()) != open) return false;
    const std::size_t start = pos + open.size();
    const std::size_t close = text.find('>', start);
    if (close == std::string_view::npos || close == start) return false;
    const std::string_view number = text.substr(start, close - start);
    float value = 0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The number must fill the whole tag, so "12px" fails although its digits parse; the negated
    // comparison turns away NaN as well as zero and negatives.
    if (ec != std::errc() || end != number.data() + number.size() || !(value > 0)) return false;
    size = value;
    length = close + 1 - pos;
    return true;
}

class Builder {
public:
    explicit Builder(float base) : _sizes{base} { _lines.emplace_back(); }
    void Char(char c) { _run += c; }
    void PushSize(float size) {
        Flush();
        _sizes.push_back(size);
    }
    void PopSize() {
        Flush();
        // The base size stays at the bottom of the stack, so reading its top is valid even after
        // surplus closing tags.
        if (_sizes.size() > 1) _sizes.pop_back();
    }
    void Break() {
        Flush();
        KeepHeight();
        _lines.emplace_back();
    }
    std::vector<TextLine> Finish() {
        Flush();
        KeepHeight();
        return std::move(_lines);
    }

private:
    void Flush() {
        if (_run.empty()) return;
        auto& runs = _lines.back().runs;
        // Neighbouring text of equal size joins one run: with base 20, "a<size=20>b</size>c"
        // yields the single run "abc".
        if (!runs.empty() && runs.back().size == _sizes.back())
            runs.back().text += _run;
        else
            runs.push_back({_run, _sizes.back()});
        _run.clear();
    }
    void KeepHeight() {
        if (_lines.back().runs.empty()) _lines.back().runs.push_back({"", _sizes.back()});
    }
    std::vector<float> _sizes;
    std::vector<TextLine> _lines;
    std::string _run;
};
}  // namespace

std::vector<TextLine> TextMarkup::Parse(const std::string& text, float baseSize) {
    Builder out(baseSize);
    constexpr std::string_view closeTag = "</size>";
    const std::string_view view(text);
    for (std::size_t i = 0; i < view.size();) {
        const char c = view[i];
        if (c == '\r') {
            ++i;
        } else if (c == '\n') {
            out.Break();
            // Tested before the tags, so "<<size=30>" shows as "<size=30>" and changes no size.
            ++i;
        } else if (c == '<' && i + 1 < view.size() && view[i + 1] == '<') {
            out.Char(c);
            i += 2;
        } else if (c == '<') {
            float size = 0;
            std::size_t length = 0;
            if (ReadSizeTag(view, i, size, length)) {
                out.PushSize(size);
                i += length;
            } else if (view.substr(i, closeTag.size()) == closeTag) {
                out.PopSize();
                i += closeTag.size();
            } else {
                // An unrecognised "<" is kept alone and the scan moves on by one, so the rest of
                // the would-be tag follows as ordinary characters.
                out.Char(c);
                ++i;
            }
        } else {
            out.Char(c);
            ++i;
        }
    }
    return out.Finish();
}

std::string TextMarkup::Literal(const std::string& text) {
    std::string markup;
    markup.reserve(text.size());
    for (char c : text) {
        markup += c;
        if (c == '<') markup += '<';
    }
    return markup;
}

std::string TextMarkup::PlainText(const std::string& text) {
    std::string plain;
    // Any base size would do here, since only the text of the runs is read.
    const auto lines = Parse(text, 1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) plain += '\n';
        for (const auto& run : lines[i].runs) plain += run.text;
    }
    return plain;
}

}  // namespace engine
