#pragma once
// Label: a text widget: literal text (line breaks kept), or authored <size=N> markup when chosen; colour,
// alignment and wrapping.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/DrawList.h"

namespace engine {

class Label : public Component {
public:
    Label() = default;
    explicit Label(std::string text) { SetText(std::move(text)); }

    // Shows `text` exactly as it is (only line breaks count): the way for every text, and the only one for
    // text a player typed or a file carried.
    void SetText(std::string text);
    // Reads `text` as size markup: an explicit choice of authored texts, whose player or file parts
    // went through TextMarkup::Literal.
    void SetMarkup(std::string text);
    const std::string& text() const { return _text; }
    // The text without markup.
    std::string PlainText() const;
    // Resolved lines at fontSize (parsed once per text or size change).
    const std::vector<TextLine>& Lines() const;

    Color color{255, 255, 255, 255};
    float fontSize = 40;
    bool bold = false;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    bool wrap = false;
    // A text wider or taller than the box: TextFit::Shrink scales it down to fit, no smaller than
    // minFitScale of its sizes, then ends it in an ellipsis; TextFit::Ellipsis only cuts.
    TextFit fit = TextFit::None;
    float minFitScale = 0.6f;
    bool showCaret = false;  // set by an InputField while focused
    // Whether the text is read as markup: set by SetText (no) and SetMarkup (yes).
    bool richText = false;
    // Drawn for the look, not to be read (a watermark, a badge's letter): may be under the reading size.
    bool decoration = false;

    void Draw(DrawList& list, const Placement& where) override;

private:
    std::string _text;
    mutable std::vector<TextLine> _lines;
    mutable float _parsedSize = -1;  // negative: text changed since the last parse
    mutable bool _parsedRich = true;
};

}  // namespace engine
