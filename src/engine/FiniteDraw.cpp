/*
 * Checks the numbers in draw commands and repairs a list that holds infinities or NaN. The Finite
 * overloads look into one kind of command each, IsFinite picks the right one, and the list
 * functions build on that.
 */
#include "engine/FiniteDraw.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool Finite(const RectF& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h);
}

bool Finite(const DrawImage& image) {
    return Finite(image.rect) && std::isfinite(image.rotationDegrees) && std::isfinite(image.fillAmount) &&
           std::isfinite(image.cornerRadius);
}

bool Finite(const DrawText& text) {
    if (!Finite(text.rect) || !std::isfinite(text.rotationDegrees) || !std::isfinite(text.minScale))
        return false;
    // One bad run size condemns the whole text command.
    for (const auto& line : text.lines)
        for (const auto& run : line.runs)
            if (!std::isfinite(run.size)) return false;
    return true;
}

}  // namespace

bool IsFinite(const DrawCommand& command) {
    if (const auto* image = std::get_if<DrawImage>(&command)) return Finite(*image);
    if (const auto* text = std::get_if<DrawText>(&command)) return Finite(*text);
    if (const auto* clip = std::get_if<PushClip>(&command)) return Finite(clip->rect);
    // Other commands, such as the pop that closes a clip, pass as finite and are kept.
    return true;
}

bool AllFinite(const DrawList& list) {
    return std::all_of(list.commands.begin(), list.commands.end(),
                       [](const DrawCommand& command) { return IsFinite(command); });
}

std::size_t DropNonFinite(DrawList& list) {
    std::size_t changed = 0;
    auto& commands = list.commands;
    // Clips are mended first, so the removal below cannot take a push away from its pop. A NaN
    // clip, an image, a NaN text and a pop become an empty clip, the image and the pop, and 2 is
    // returned.
    for (auto& command : commands)
        if (auto* clip = std::get_if<PushClip>(&command); clip && !Finite(clip->rect)) {
            clip->rect = {};
            ++changed;
        }
    const auto kept = std::remove_if(commands.begin(), commands.end(),
                                     [](const DrawCommand& command) { return !IsFinite(command); });
    // Counted before the erase, which invalidates kept.
    changed += static_cast<std::size_t>(commands.end() - kept);
    commands.erase(kept, commands.end());
    return changed;
}

}  // namespace engine
