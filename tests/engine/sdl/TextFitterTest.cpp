// Fitting a one-line text to its box by measured widths, with a measure of fixed advance per character.
#include <gtest/gtest.h>

#include "engine/sdl/TextFitter.h"

using namespace engine;
using engine::sdl::TextFitter;

namespace {

// Every character (a UTF-8 sequence counts once) is half its size wide; a line is its size tall.
float Width(const std::string& text, float size) {
    int characters = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx, so masking with 0xC0 skips them and the
    // first byte of each sequence is what counts. The three-byte ellipsis is thus one character,
    // 20 wide at size 40.
    for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
    return characters * size * 0.5f;
}
float Height(float size) { return size; }

DrawText Line(const std::string& text, float size, float boxWidth, TextFit fit, float minScale = 0.5f) {
    DrawText made;
    made.lines = {TextLine{{TextRun{text, size}}}};
    made.rect = {0, 0, boxWidth, 100};
    made.fit = fit;
    made.minScale = minScale;
    return made;
}

TEST(TextFitter, ShrinksToTheBoxDownToTheFloorThenCuts) {
    struct Row {
        const char* what;
        std::string text;
        float size, box;
        TextFit fit;
        std::string shown;
        float shownSize;
    };
    // A character is 20 wide at size 40. Ten of them need 200, so a box of 100 halves the size to
    // 20, which is just the floor of 0.5. Twenty still need 200 at that floor, so nine and the
    // ellipsis stay. For "ab  cdef" a box of 45 holds four characters of 10; the cut would leave
    // "ab" and a blank, and the blank goes too.
    const Row rows[] = {
        {"fits: untouched", "12 $", 40, 400, TextFit::Shrink, "12 $", 40},
        {"no fit: untouched", "1,234,567 $", 40, 100, TextFit::None, "1,234,567 $", 40},
        {"shrinks to the width", "1234567890", 40, 100, TextFit::Shrink, "1234567890", 20},
        {"floor reached: then cut", "12345678901234567890", 40, 100, TextFit::Shrink, "123456789\u2026", 20},
        {"ellipsis only", "WWWWWWWWWWW", 40, 100, TextFit::Ellipsis, "WWWW\u2026", 40},
        {"the cut drops a blank before the ellipsis", "ab  cdef", 20, 45, TextFit::Ellipsis, "ab\u2026", 20},
        {"cuts whole characters", "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", 20, 40, TextFit::Ellipsis,
         "\u00e9\u00e9\u00e9\u2026", 20},
        {"nothing fits but the ellipsis", "abc", 40, 10, TextFit::Ellipsis, "\u2026", 40},
    };
    for (const Row& row : rows) {
        const DrawText fitted = TextFitter::Fit(Line(row.text, row.size, row.box, row.fit), Width, Height);
        ASSERT_EQ(fitted.lines.size(), 1u) << row.what;
        ASSERT_EQ(fitted.lines[0].runs.size(), 1u) << row.what;
        EXPECT_EQ(fitted.lines[0].runs[0].text, row.shown) << row.what;
        EXPECT_FLOAT_EQ(fitted.lines[0].runs[0].size, row.shownSize) << row.what;
        // Two outcomes may be wider than the box: a text with no fit, and the lone ellipsis, 20
        // wide in a box of 10.
        if (row.fit != TextFit::None && row.shown != "\u2026") {
            EXPECT_LE(Width(fitted.lines[0].runs[0].text, fitted.lines[0].runs[0].size), row.box) << row.what;
        }
    }
}

TEST(TextFitter, ShrinksEveryRunAndLineAlikeToFitTheHeightToo) {
    DrawText text;
    text.lines = {TextLine{{TextRun{"Name", 64}}}, TextLine{{TextRun{"Collection", 45}}}};
    // The lines are 128 and 225 wide at full size, so only the height binds: 64 + 45 = 109 must
    // come down to 80, a scale of about 0.73 that stays above the floor.
    text.rect = {0, 0, 1000, 80};
    text.fit = TextFit::Shrink;
    text.minScale = 0.5f;
    const DrawText fitted = TextFitter::Fit(text, Width, Height);
    const float a = fitted.lines[0].runs[0].size, b = fitted.lines[1].runs[0].size;
    EXPECT_LE(a + b, 80.5f);
    EXPECT_NEAR(a / b, 64.0f / 45.0f, 0.01f) << "the second line stays the smaller one";
}

TEST(TextFitter, WrappedTextIsLeftToTheWrap) {
    // Sixteen characters at size 40 are 320 wide in a box of 100, so without the wrap flag this
    // text would be shrunk.
    DrawText text = Line("alpha beta gamma", 40, 100, TextFit::Shrink);
    text.wrap = true;
    const DrawText fitted = TextFitter::Fit(text, Width, Height);
    EXPECT_EQ(fitted.lines[0].runs[0].text, "alpha beta gamma");
    EXPECT_EQ(fitted.lines[0].runs[0].size, 40);
}

}  // namespace
