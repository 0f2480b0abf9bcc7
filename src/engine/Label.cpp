/*
 * Keeps a text, resolves it into sized lines on demand and turns them into a draw command. The
 * setters only mark the cached lines stale; Lines rebuilds them when Draw or another caller next
 * asks.
 */
#include "engine/Label.h"

#include "engine/TextMarkup.h"

namespace engine {

void Label::SetText(std::string text) {
    richText = false;
    // An equal text keeps the cache, even when richText has just changed: Lines compares that flag
    // itself.
    if (text == _text) return;
    _text = std::move(text);
    _parsedSize = -1;
}

void Label::SetMarkup(std::string text) {
    richText = true;
    if (text == _text) return;
    _text = std::move(text);
    _parsedSize = -1;
}

std::string Label::PlainText() const { return richText ? TextMarkup::PlainText(_text) : _text; }

const std::vector<TextLine>& Label::Lines() const {
    // fontSize and richText are public and may change without a setter, so both are compared with
    // the values of the last parse.
    if (_parsedSize != fontSize || _parsedRich != richText) {
        if (richText) {
            _lines = TextMarkup::Parse(_text, fontSize);
        } else {
            // Literal text: only line breaks are honoured.
            _lines.assign(1, TextLine{});
            std::string run;
            for (char c : _text) {
                if (c == '\r') continue;
                if (c == '\n') {
                    _lines.back().runs.push_back({run, fontSize});
                    run.clear();
                    _lines.emplace_back();
                } else {
                    run += c;
                }
            }
            // Closes the last line, so an empty text still yields one line with one empty run.
            _lines.back().runs.push_back({run, fontSize});
        }
        _parsedSize = fontSize;
        _parsedRich = richText;
    }
    return _lines;
}

void Label::Draw(DrawList& list, const Placement& where) {
    if (_text.empty() && !showCaret) return;
    const float alpha = static_cast<float>(color.a) * where.alpha;
    if (alpha <= 0.5f && !showCaret) return;
    auto& text = std::get<DrawText>(list.commands.emplace_back(std::in_place_type<DrawText>));
    text.lines = Lines();
    // Draw scales its own copy of the runs; the cached lines stay at fontSize.
    if (where.scale.y != 1.0f)
        for (auto& line : text.lines)
            for (auto& run : line.runs) run.size *= where.scale.y;
    text.rect = where.Rect();
    text.color = color;
    text.color.a = static_cast<std::uint8_t>(alpha + 0.5f);
    text.hAlign = hAlign;
    text.vAlign = vAlign;
    text.bold = bold;
    text.wrap = wrap;
    text.caret = showCaret;
    text.fit = fit;
    text.minScale = minFitScale;
    text.rotationDegrees = where.rotation;
}

}  // namespace engine
