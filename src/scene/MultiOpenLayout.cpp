/*
 * Builds the hidden panel once with MAX_COUNT strips and gives MultiOpen its parts plus an arrange
 * function. Calling arrange with the number of strips in use then sizes and centres that many,
 * hides the rest and stretches the marker line across them.
 */
#include "scene/MultiOpenLayout.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "cases/MultiOpen.h"
#include "cases/StripReel.h"
#include "scene/ReelKit.h"

using engine::GameObject;

namespace {
constexpr float kTop = 400, kBottom = 1660;  // the strips' area
constexpr float kMaxBand = 400;              // a single strip is as tall as the one-case opening's
constexpr float kReadable = 36;
}  // namespace

void BuildMultiOpenPanel(SceneContext& ctx, MultiOpen& multi) {
    GameObject* panel =
        kit::MakePanel(ctx.overlay, "MultiOpenPanel", kit::FullCanvas, theme::Background)->gameObject();
    panel->blocksInput = true;
    multi.panel = panel;
    ctx.moneyTexts.push_back(
        kit::ShrinkToFit(kit::MakeLabel(panel, "Balance", {theme::Margin, 48, kit::ContentWidth, 80}, "",
                                        theme::Heading, theme::Accent, true, engine::HAlign::Right),
                         kReadable / theme::Heading));
    kit::MakePanel(panel, "Spotlight", {390, 140, 300, 225}, theme::BackgroundDeep, 40);
    multi.caseImage = kit::MakeImage(panel, "CasePicture", {402, 149, 276, 207}, {});

    // Shared with the arrange function, which needs the bands long after this function has
    // returned. multi.reels is filled in the same loop, so index i means the same strip in both.
    auto bands = std::make_shared<std::vector<reel::Band>>();
    for (int i = 0; i < MultiOpen::MAX_COUNT; ++i) {
        bands->push_back(reel::MakeBand(panel, "Band" + std::to_string(i), false));
        multi.reels.push_back(bands->back().reel);
    }
    // A tap anywhere on the strips hurries them all.
    kit::MakeButton(panel, "SkipButton", {0, kTop, kit::CanvasWidth, kBottom - kTop}, "",
                    kit::ButtonStyle::Ghost)
        ->onClick.AddListener([&multi] { multi.Hurry(); });
    GameObject* line = kit::MakePanel(panel, "Line", {536, kTop, 8, 100}, theme::Accent, 4)->gameObject();
    kit::MakeLabel(panel, "SkipHint", {theme::Margin, kBottom + 72, kit::ContentWidth, 60},
                   "Tap the strips or press Space to skip", kReadable, theme::TextSecondary);

    multi.arrange = [bands, line](int count) {
        // The lower bound keeps the division by count from dividing by zero; the upper one keeps
        // to the bands that exist.
        count = std::clamp(count, 1, MultiOpen::MAX_COUNT);
        const float gap = theme::Gap;
        // The strips share the area's 1260 units after the gaps, up to 400 each. A single strip
        // would get 1260, is cut to 400, and starts at 400 + (1260 - 400) / 2 = 830, centred.
        const float height =
            std::min(kMaxBand, (kBottom - kTop - gap * static_cast<float>(count - 1)) / count);
        const float used = height * static_cast<float>(count) + gap * static_cast<float>(count - 1);
        const float top = kTop + (kBottom - kTop - used) / 2;
        const float scale = (height - 24) / reel::CellHeight;
        for (int i = 0; i < static_cast<int>(bands->size()); ++i) {
            reel::Band& band = (*bands)[static_cast<std::size_t>(i)];
            if (i >= count) {
                band.band->SetActive(false);
                continue;
            }
            reel::Fit(band, {0, top + static_cast<float>(i) * (height + gap), kit::CanvasWidth, height},
                      scale);
        }
        kit::Place(line, {536, top - 30, 8, used + 60});
    };
    panel->SetActive(false);
}
