// The window at start: the largest 9:16 size that fits the display's usable area, centred in it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/sdl/SdlDisplay.h"

using engine::sdl::SdlDisplay;

TEST(SdlDisplayStartWindow, TakesTheLargestPortraitSizeThatFitsCentredInTheUsableArea) {
    struct Row {
        const char* what;
        SDL_Rect usable;
        int w, h;
    };
    const Row rows[] = {
        {"a landscape laptop, 720 high", {0, 0, 1280, 720}, 369, 656},
        {"full HD with a top panel", {0, 27, 1920, 1053}, 545, 969},
        {"a tall portrait display: no larger than the canvas", {0, 0, 2160, 3840}, 1080, 1920},
        {"a narrow display: the width decides", {0, 0, 400, 1400}, 288, 512},
        {"a second monitor to the right", {1920, 0, 2560, 1440}, 745, 1325},
    };
    for (const Row& row : rows) {
        const SDL_Rect place = SdlDisplay::StartWindow(row.usable);
        EXPECT_EQ(place.w, row.w) << row.what;
        EXPECT_EQ(place.h, row.h) << row.what;
        EXPECT_NEAR(place.w * 16.0 / place.h, 9.0, 0.05) << row.what;
        // Fully inside the usable area, with room above for the title bar, and centred.
        EXPECT_GE(place.y - row.usable.y, 30) << row.what;
        EXPECT_LE(place.y + place.h, row.usable.y + row.usable.h) << row.what;
        EXPECT_GE(place.x, row.usable.x) << row.what;
        EXPECT_LE(place.x + place.w, row.usable.x + row.usable.w) << row.what;
        EXPECT_LE(std::abs((place.x - row.usable.x) - (row.usable.x + row.usable.w - place.x - place.w)), 1)
            << row.what;
    }
}
