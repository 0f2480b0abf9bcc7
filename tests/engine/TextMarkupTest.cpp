// Label markup: size tags (nested, unclosed, stray, malformed) and line breaks into lines of runs.
#include <gtest/gtest.h>

#include "engine/Label.h"
#include "engine/TextMarkup.h"

using namespace engine;

namespace {

// Lines as text: runs "text@size" joined by "|", lines by " / ".
std::string Show(const std::vector<TextLine>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) out += " / ";
        for (std::size_t r = 0; r < lines[i].runs.size(); ++r) {
            if (r) out += "|";
            const auto& run = lines[i].runs[r];
            // The size is cut to a whole number, so 12.5 shows as 12 in the expected texts.
            out += run.text + "@" + std::to_string(static_cast<int>(run.size));
        }
    }
    return out;
}

TEST(TextMarkup, ResolvesSizesAndLineBreaks) {
    struct Case {
        const char* text;
        const char* lines;
    };
    // Closing a tag goes back to the size around it, so sizes nest: 40, 30, 20, 30, 40. Tags that
    // are unknown or have a bad size stay as text. A doubled "<" stands for one plain "<", read
    // from the left: "<<<" gives one from the pair and one that opens no tag. A line without text
    // still has one empty run, in the size in force where the line ends.
    const Case cases[] = {
        {"Plain", "Plain@40"},
        {"AK<size=30> Skin</size>", "AK@40| Skin@30"},
        {"<size=45>1.5 $</size>\nBalance", "1.5 $@45 / Balance@40"},
        {"a<size=30>b<size=20>c</size>d</size>e", "a@40|b@30|c@20|d@30|e@40"},
        {"open<size=30>to the end", "open@40|to the end@30"},
        {"stray</size> close", "stray close@40"},
        {"<size=x>literal", "<size=x>literal@40"},
        {"<size=0>zero", "<size=0>zero@40"},
        {"<b>bold</b>", "<b>bold</b>@40"},
        {"a < b > c", "a < b > c@40"},
        {"<size=30></size>", "@40"},
        {"line\r\nbreak\n\nend", "line@40 / break@40 / @40 / end@40"},
        {"<size=30>x\ny</size>", "x@30 / y@30"},
        {"<size=30>\n</size>", "@30 / @40"},
        {"", "@40"},
        {"<size=12.5>half</size>", "half@12"},
        {"<<size=30>x<</size>", "<size=30>x</size>@40"},
        {"a <<< b", "a << b@40"},
    };
    for (const auto& c : cases) EXPECT_EQ(Show(TextMarkup::Parse(c.text, 40)), c.lines) << c.text;
}

TEST(TextMarkup, PlainTextDropsTheMarkup) {
    EXPECT_EQ(TextMarkup::PlainText("AK<size=30> Skin</size>\nx"), "AK Skin\nx");
}

TEST(TextMarkup, ALiteralTextShowsExactlyAsItIsInsideAnyMarkup) {
    // Chosen to be misread if taken as markup: whole tags, a stray closing tag, the doubled sign,
    // and texts that end in "<".
    const char* texts[] = {
        "<size=9e9>A", "</size>tail", "<size=30></size>", "<<", "a<", "<", "x\ny", "plain", ""};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TextMarkup::PlainText(TextMarkup::Literal(text)), text);
        // Beside authored markup the literal part keeps the base size and the markup keeps working.
        const auto lines = TextMarkup::Parse(
            "<size=30>" + TextMarkup::Literal(text) + "</size>|" + TextMarkup::Literal(text), 40);
        // A tag inside the literal text that took effect, such as size 9e9, would show up here as
        // a third size.
        for (const auto& line : lines)
            for (const auto& run : line.runs) EXPECT_TRUE(run.size == 30 || run.size == 40) << run.size;
        // A literal that ends in "<" stands right against the "<" of the closing tag here, where
        // the two could be read together.
        EXPECT_EQ(TextMarkup::PlainText("<size=30>" + TextMarkup::Literal(text) + "</size>"), text);
    }
}

TEST(TextMarkup, ALabelReparsesOnlyWhenItsTextOrSizeChanges) {
    Label label;
    label.SetMarkup("AK<size=30> Skin</size>");
    EXPECT_EQ(Show(label.Lines()), "AK@40| Skin@30");
    const auto* first = &label.Lines();
    // A plain field, so the label can notice the change only at the next Lines call. Only the base
    // size follows it; the tag keeps its own 30.
    label.fontSize = 50;
    EXPECT_EQ(Show(label.Lines()), "AK@50| Skin@30");
    label.SetText("<size=20>typed</size>");  // typed text shows as typed
    EXPECT_EQ(Show(label.Lines()), "<size=20>typed</size>@50");
    // The label refills the same vector, so a reference kept from an earlier call shows the new
    // lines and not the old ones.
    EXPECT_EQ(&label.Lines(), first);
}

}  // namespace
