/*
 * Scans the first "<svg" start tag by hand, notes where the width, height and viewBox values lie
 * in the text, and decides whether the picture may be rasterised in bands of rows. Read does the
 * parsing and settles that verdict; HeightAt and Narrowed then work from the numbers and spans it
 * stored. The spans are offsets into the text given to Read, so Narrowed needs that same text. It
 * replaces just the height and viewBox values and copies the rest through unchanged.
 */
#include "engine/sdl/SvgRoot.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine::sdl {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A length in user units or pixels ("1080", "1080px"); nothing else reads.
std::optional<float> PlainLength(std::string_view text) {
    if (text.ends_with("px")) text.remove_suffix(2);
    const std::string value(text);
    char* end = nullptr;
    const float length = std::strtof(value.c_str(), &end);
    // The whole text must be used up, so "50%" and "10em" fail; !(length > 0) turns away NaN as
    // well as zero and negatives.
    if (value.empty() || end != value.c_str() + value.size() || !(length > 0) || !std::isfinite(length))
        return std::nullopt;
    return length;
}

// Four numbers apart by spaces or commas.
bool ViewBox(std::string_view text, std::array<double, 4>& box) {
    // strtod needs a terminating null, which a string_view does not promise, hence the copy.
    std::string value(text);
    std::replace(value.begin(), value.end(), ',', ' ');
    const char* at = value.c_str();
    for (double& number : box) {
        char* end = nullptr;
        number = std::strtod(at, &end);
        if (end == at || !std::isfinite(number)) return false;
        at = end;
    }
    while (IsSpace(*at)) ++at;
    return *at == '\0';
}

// Whether every '%' after `from` sits inside a gradient's or a stop's start tag, where it measures the
// shape's own box (a gradient laid out in user space measures the viewport, and rules it out).
bool PercentagesStayPut(std::string_view svg, std::size_t from) {
    // The search covers the whole rest of the document: a single user-space gradient rules out
    // percentages on every gradient, while those on stops still pass.
    const bool userSpace = svg.find("userSpaceOnUse", from) != std::string_view::npos;
    for (std::size_t at = svg.find('%', from); at != std::string_view::npos; at = svg.find('%', at + 1)) {
        const std::size_t open = svg.rfind('<', at);
        if (open == std::string_view::npos || open < from) return false;
        if (svg.substr(open, at - open).find('>') != std::string_view::npos) return false;  // in text
        const std::string_view tag = svg.substr(open + 1);
        const auto named = [&](std::string_view name) {
            // The blank after the name keeps a longer tag name that merely begins the same from
            // matching.
            return tag.starts_with(name) && tag.size() > name.size() && IsSpace(tag[name.size()]);
        };
        if (named("stop")) continue;
        if ((named("linearGradient") || named("radialGradient")) && !userSpace) continue;
        return false;
    }
    return true;
}

// Nine significant digits carry a float through text and back; 100.0 / 3 comes out as
// "33.3333333".
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

}  // namespace

std::optional<SvgRoot> SvgRoot::Read(std::string_view svg) {
    std::size_t at = svg.find("<svg");
    // The blank turns away longer tag names, and a bare "<svg>" too, which would have no size to
    // read.
    if (at == std::string_view::npos || at + 4 >= svg.size() || !IsSpace(svg[at + 4])) return std::nullopt;
    at += 4;
    SvgRoot root;
    bool other = false;  // an attribute that may move the drawing
    for (;;) {
        while (at < svg.size() && IsSpace(svg[at])) ++at;
        if (at >= svg.size()) return std::nullopt;
        if (svg[at] == '>' || svg.substr(at, 2) == "/>") break;
        const std::size_t nameBegin = at;
        while (at < svg.size() && svg[at] != '=' && !IsSpace(svg[at]) && svg[at] != '>') ++at;
        const std::string_view name = svg.substr(nameBegin, at - nameBegin);
        while (at < svg.size() && IsSpace(svg[at])) ++at;
        if (name.empty() || at >= svg.size() || svg[at] != '=') return std::nullopt;
        ++at;
        while (at < svg.size() && IsSpace(svg[at])) ++at;
        if (at >= svg.size() || (svg[at] != '"' && svg[at] != '\'')) return std::nullopt;
        const char quote = svg[at++];
        const std::size_t valueEnd = svg.find(quote, at);
        if (valueEnd == std::string_view::npos) return std::nullopt;
        const Span span{at, valueEnd, true};
        if (name == "width") {
            root._width = span;
        } else if (name == "height") {
            root._height = span;
        } else if (name == "viewBox") {
            root._viewBox = span;
        } else if (name == "preserveAspectRatio" || name == "transform" || name == "x" || name == "y") {
            // These block narrowing only; the size is still read and Read still succeeds.
            other = true;
        }
        at = valueEnd + 1;
    }
    const auto value = [&](const Span& span) { return svg.substr(span.begin, span.end - span.begin); };
    std::array<double, 4> box{};
    // A box with a zero or negative side counts as none, which leaves the view fields at 0.
    const bool hasBox = root._viewBox.found && ViewBox(value(root._viewBox), box) && box[2] > 0 && box[3] > 0;
    if (hasBox) {
        root._viewX = box[0], root._viewY = box[1], root._viewWidth = box[2], root._viewHeight = box[3];
    }
    const auto width = root._width.found ? PlainLength(value(root._width)) : std::nullopt;
    const auto height = root._height.found ? PlainLength(value(root._height)) : std::nullopt;
    // Without sizes the rasteriser takes the viewBox's; the shape is all that ordering work needs of it.
    root._pixelWidth = width ? *width : static_cast<float>(root._viewWidth);
    root._pixelHeight = height ? *height : static_cast<float>(root._viewHeight);
    // A single missing size is taken from the viewBox; with neither size nor box both are 0 and
    // there is no root.
    if (!(root._pixelWidth > 0 && root._pixelHeight > 0)) return std::nullopt;
    const double shape = static_cast<double>(root._pixelWidth) / root._pixelHeight;
    // hasBox comes first, so the division never meets a zero. 1920 by 1080 over "0 0 960 540"
    // passes, both shapes being 1.778; 1080 by 1080 over that box does not, as the rasteriser
    // would have to fit one shape into the other.
    root._narrowable = hasBox && width && height && !other &&
                       std::abs(shape / (root._viewWidth / root._viewHeight) - 1) < 1e-6 &&
                       svg.find("<svg", at) == std::string_view::npos && PercentagesStayPut(svg, at);
    return root;
}

int SvgRoot::HeightAt(int width) const {
    // As the rasteriser works it out: in floats, rounded up.
    const float scale = static_cast<float>(width) / _pixelWidth;
    return static_cast<int>(std::ceil(_pixelHeight * scale));
}

std::string SvgRoot::Narrowed(std::string_view svg, int width, int top, int bottom) const {
    // Rows of the raster per user unit, and pixel units per user unit.
    const double scale = static_cast<double>(static_cast<float>(width) / _pixelWidth);
    const double units = static_cast<double>(_pixelWidth) / _viewWidth;
    const double rows = bottom - top;
    struct Edit {
        Span span;
        std::string value;
    };
    std::array<Edit, 2> edits{{
        {_height, Number(rows / scale)},
        {_viewBox, Number(_viewX) + " " + Number(_viewY + top / (scale * units)) + " " + Number(_viewWidth) +
                       " " + Number(rows / (scale * units))},
    }};
    // The two attributes may stand in either order, and the copying below only moves forward.
    std::sort(edits.begin(), edits.end(),
              [](const Edit& a, const Edit& b) { return a.span.begin < b.span.begin; });
    std::string text;
    text.reserve(svg.size() + 64);
    std::size_t at = 0;
    for (const Edit& edit : edits) {
        text.append(svg.substr(at, edit.span.begin - at));
        text.append(edit.value);
        at = edit.span.end;
    }
    text.append(svg.substr(at));
    return text;
}

}  // namespace engine::sdl
