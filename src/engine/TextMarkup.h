#pragma once
// TextMarkup: resolves a label's inline <size=N>...</size> markup and line breaks into lines of runs.
#include <string>
#include <vector>

#include "engine/DrawList.h"

namespace engine {

class TextMarkup {
public:
    // Size tags nest; an unclosed tag lasts to the end, a stray "</size>" is dropped, a malformed
    // tag (e.g. "<size=x>") or any other tag stays literal text; "<<" is one literal "<". "\n" breaks
    // lines ("\r" dropped).
    // An empty line keeps one empty run of its size so its height is known.
    static std::vector<TextLine> Parse(const std::string& text, float baseSize);
    // Markup that shows `text` exactly as it is: the one way to put a text a player typed or a file
    // carried into a label.
    static std::string Literal(const std::string& text);
    // The text without markup, lines joined by "\n".
    static std::string PlainText(const std::string& text);
};

}  // namespace engine
