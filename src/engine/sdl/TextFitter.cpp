/*
 * Fits a text into its box using the measuring functions the caller passes in. Fit works on a
 * copy: in Shrink mode it scales all runs together until width and height fit or the floor is
 * reached, then has Ellipsize cut the lines still too wide. The cut looks at width alone.
 */
#include "engine/sdl/TextFitter.h"

#include <algorithm>

namespace engine::sdl {

namespace {

constexpr const char* kEllipsis = "\u2026";

float LineWidth(const TextLine& line, const TextFitter::Width& width) {
    float w = 0;
    for (const TextRun& run : line.runs) w += width(run.text, run.size);
    return w;
}

float LineSize(const TextLine& line) {
    float size = 0;
    for (const TextRun& run : line.runs) size = std::max(size, run.size);
    // The largest run sets the height of the whole line.
    return size;
}

// Drops the last UTF-8 character of s.
void PopCharacter(std::string& s) {
    if (s.empty()) return;
    // Bytes of the form 10xxxxxx continue a character, so the cut moves back to its lead byte: for
    // C3 A9 both bytes go.
    std::size_t cut = s.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
    s.erase(cut);
}

}  // namespace

std::string TextFitter::Ellipsize(const std::string& text, float size, float room, const Width& width) {
    if (width(text, size) <= room) return text;
    std::string cut = text;
    // With room for six equally wide characters, "Iron sword" loses letters until "Iron " remains;
    // the blank goes as well and "Iron…" fits.
    while (!cut.empty()) {
        PopCharacter(cut);
        // A blank before the ellipsis reads as a gap: it goes too.
        while (!cut.empty() && cut.back() == ' ') cut.pop_back();
        if (width(cut + kEllipsis, size) <= room) return cut + kEllipsis;
    }
    return kEllipsis;
}

DrawText TextFitter::Fit(const DrawText& text, const Width& width, const LineHeight& lineHeight) {
    DrawText fitted = text;
    if (text.fit == TextFit::None || text.wrap || text.lines.empty() || text.rect.w <= 0) return fitted;
    const auto measure = [&] {
        float widest = 0, height = 0;
        for (const TextLine& line : fitted.lines) {
            widest = std::max(widest, LineWidth(line, width));
            height += lineHeight(LineSize(line));
        }
        return std::pair{widest, height};
    };
    auto [widest, height] = measure();
    if (widest <= text.rect.w && height <= text.rect.h) return fitted;

    if (text.fit == TextFit::Shrink) {
        const float floor = std::clamp(text.minScale, 0.05f, 1.0f);
        // A text 400 wide in a box of 300 starts at 0.75, or at 0.8 if that is the floor. The
        // inner 1.0f keeps a zero measure from dividing.
        float scale = std::max(
            floor, std::min(text.rect.w / std::max(widest, 1.0f), text.rect.h / std::max(height, 1.0f)));
        // Glyph widths do not scale exactly with the size: step down until it fits or the floor is hit.
        for (int tries = 0; tries < 12; ++tries) {
            // Sizes come from the untouched text; scaling fitted's own sizes would compound the
            // scale with each try.
            for (std::size_t l = 0; l < fitted.lines.size(); ++l)
                for (std::size_t r = 0; r < fitted.lines[l].runs.size(); ++r)
                    fitted.lines[l].runs[r].size = text.lines[l].runs[r].size * scale;
            std::tie(widest, height) = measure();
            if ((widest <= text.rect.w && height <= text.rect.h) || scale <= floor) break;
            scale = std::max(floor, scale * 0.97f);
        }
    }
    // What is still too wide ends in an ellipsis, cut from its last runs.
    for (TextLine& line : fitted.lines) {
        float w = LineWidth(line, width);
        while (w > text.rect.w + 0.5f && !line.runs.empty()) {
            TextRun& last = line.runs.back();
            const float before = w - width(last.text, last.size);
            // With a box of 100 and runs of 60, 50 and 30, the last begins at 110 and goes whole;
            // the second begins at 60 and is cut to 40. A lone run is kept and cut instead.
            if (before >= text.rect.w && line.runs.size() > 1) {
                line.runs.pop_back();
                w = before;
                continue;
            }
            last.text = Ellipsize(last.text, last.size, text.rect.w - before, width);
            w = before + width(last.text, last.size);
            break;
        }
    }
    return fitted;
}

}  // namespace engine::sdl
