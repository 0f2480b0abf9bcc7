/*
 * Scans a draw list once for the last command that hides everything before it, tracking clip depth
 * along the way.
 */
#include "engine/Occlusion.h"

namespace engine {

namespace {

bool CoversAll(const DrawImage& image, float width, float height) {
    const RectF& r = image.rect;
    return image.sprite.IsEmpty() && image.tint.a == 255 && image.rotationDegrees == 0 &&
           image.cornerRadius <= 0 && (image.fill == FillMethod::None || image.fillAmount >= 1) && r.x <= 0 &&
           r.y <= 0 && r.x + r.w >= width && r.y + r.h >= height;
}

}  // namespace

std::size_t FirstShownCommand(const DrawList& list, float width, float height) {
    std::size_t first = 0;
    int clips = 0;
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& command = list.commands[i];
        if (std::holds_alternative<PushClip>(command)) {
            ++clips;
        } else if (std::holds_alternative<PopClip>(command)) {
            // A pop without a push is ignored, so the depth cannot go negative and hide later
            // matches.
            if (clips > 0) --clips;
        } else if (const auto* image = std::get_if<DrawImage>(&command)) {
            // Later matches overwrite earlier ones: covering fills at 2 and 7 give 7.
            if (clips == 0 && CoversAll(*image, width, height)) first = i;
        }
    }
    return first;
}

}  // namespace engine
