#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdl/SdlRenderer.h"

using namespace engine;
using engine::sdl::SdlRenderer;

namespace {

constexpr Color kClear{10, 20, 30, 255};
constexpr Color kRed{250, 0, 0, 255};

// Every pixel of a 32-bit surface, row after row, without the pitch's padding.
std::vector<Uint32> SurfacePixels(const SDL_Surface* surface) {
    std::vector<Uint32> pixels;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        pixels.insert(pixels.end(), row, row + surface->w);
    }
    return pixels;
}

// The software renderer on a canvas-sized surface, as headless runs use it.
class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0);
        _surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(_surface, nullptr);
        _sdl = SDL_CreateSoftwareRenderer(_surface);
        ASSERT_NE(_sdl, nullptr);
        _renderer = std::make_unique<SdlRenderer>(_sdl, _surface);
        _list.clear = kClear;
    }
    void TearDown() override {
        _renderer.reset();
        SDL_DestroyRenderer(_sdl);
        SDL_FreeSurface(_surface);
        TTF_Quit();
    }
    static DrawImage Solid(RectF rect, Color color = kRed) {
        DrawImage image;
        image.rect = rect;
        image.tint = color;
        return image;
    }
    void Render() { _renderer->Render(_list); }
    Color At(int x, int y) const {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(_surface->pixels) +
                                                          y * _surface->pitch);
        Uint8 r, g, b, a;
        SDL_GetRGBA(row[x], _surface->format, &r, &g, &b, &a);
        return {r, g, b, 255};
    }
    bool Painted(int x, int y) const { return At(x, y) != kClear; }

    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _sdl = nullptr;
    std::unique_ptr<SdlRenderer> _renderer;
    DrawList _list;
};

}  // namespace

TEST_F(SdlRendererTest, FillsCutTheRightPart) {
    DrawImage half = Solid({0, 0, 200, 100});
    half.fill = FillMethod::Horizontal;
    half.fillAmount = 0.5f;
    DrawImage quarter = Solid({300, 0, 200, 200});
    quarter.fill = FillMethod::Radial360;
    quarter.fillAmount = 0.25f;
    DrawImage none = Solid({600, 0, 100, 100});
    none.fill = FillMethod::Radial360;
    none.fillAmount = 0;
    _list.commands = {half, quarter, none};
    Render();
    EXPECT_EQ(At(50, 50), kRed) << "horizontal fill starts at the left";
    EXPECT_FALSE(Painted(150, 50));
    EXPECT_TRUE(Painted(450, 50)) << "a quarter turn clockwise from the top is the top-right quadrant";
    EXPECT_FALSE(Painted(350, 50));
    EXPECT_FALSE(Painted(450, 150));
    EXPECT_FALSE(Painted(650, 50));
}

TEST_F(SdlRendererTest, ClipsNestByIntersectionAndAnEmptyOneHidesEverything) {
    _list.commands = {PushClip{{0, 300, 100, 100}},
                      PushClip{{50, 300, 100, 100}},
                      Solid({0, 300, 300, 100}),
                      PopClip{},
                      PushClip{{0, 0, 100, 100}},
                      PushClip{{200, 200, 10, 10}},
                      Solid({0, 0, 1080, 250}),
                      PopClip{},
                      PopClip{},
                      PopClip{},
                      Solid({0, 500, 50, 50})};
    Render();
    EXPECT_TRUE(Painted(75, 350));
    EXPECT_FALSE(Painted(25, 350));
    EXPECT_FALSE(Painted(125, 350));
    EXPECT_FALSE(Painted(50, 50)) << "disjoint clips leave nothing to draw in";
    EXPECT_FALSE(Painted(205, 205));
    EXPECT_TRUE(Painted(25, 525)) << "popping every clip draws freely again";
}

TEST_F(SdlRendererTest, RoundedCornersStayEmptyAndTranslucentColoursBlendOnce) {
    DrawImage rounded = Solid({100, 100, 400, 200});
    rounded.cornerRadius = 60;
    DrawImage glass = Solid({600, 100, 300, 300}, {255, 255, 255, 128});
    glass.cornerRadius = 40;
    _list.commands = {rounded, glass};
    Render();
    EXPECT_FALSE(Painted(102, 102));
    EXPECT_FALSE(Painted(497, 297));
    EXPECT_EQ(At(300, 200), kRed);
    EXPECT_EQ(At(101, 200), kRed) << "straight edges reach the rect";
    // Half white over the clear colour, everywhere inside, corners and bands alike.
    const Color centre = At(750, 250), nearCorner = At(615, 115), band = At(605, 250);
    EXPECT_NEAR(centre.r, (255 + kClear.r) / 2, 2);
    for (const Color& other : {band, nearCorner}) {
        EXPECT_NEAR(other.r, centre.r, 1);
        EXPECT_NEAR(other.g, centre.g, 1);
        EXPECT_NEAR(other.b, centre.b, 1);
    }
}

TEST_F(SdlRendererTest, TextLandsInsideItsRectWhereItIsAligned) {
    DrawText text;
    text.lines = {TextLine{{TextRun{"Right", 40}}}, TextLine{{TextRun{"and", 40}, TextRun{"big", 80}}}};
    text.rect = {100, 1000, 800, 300};
    text.hAlign = HAlign::Right;
    text.vAlign = VAlign::Top;
    text.color = kRed;
    text.caret = true;
    _list.commands = {text};
    Render();
    int painted = 0, left = 0, outside = 0;
    for (int y = 950; y < 1350; y += 2)
        for (int x = 50; x < 950; x += 2) {
            if (!Painted(x, y)) continue;
            ++painted;
            if (x < 500) ++left;
            if (x < 100 || x >= 900 || y < 1000 || y >= 1300) ++outside;
        }
    EXPECT_GT(painted, 200);
    EXPECT_EQ(left, 0) << "right-aligned text keeps to the right";
    EXPECT_EQ(outside, 0);
}

TEST_F(SdlRendererTest, WrappedTextBreaksBetweenWords) {
    DrawText text;
    text.lines = {TextLine{{TextRun{"alpha beta gamma delta epsilon", 40}}}};
    text.rect = {0, 0, 260, 600};
    text.hAlign = HAlign::Left;
    text.vAlign = VAlign::Top;
    text.wrap = true;
    _list.commands = {text};
    Render();
    // Several lines below one another, none past the right edge.
    int rows = 0, pastEdge = 0;
    for (int y = 0; y < 600; ++y) {
        bool any = false;
        for (int x = 0; x < 600; ++x)
            if (Painted(x, y)) {
                any = true;
                if (x >= 262) ++pastEdge;
            }
        rows += any;
    }
    EXPECT_GT(rows, 3 * 30) << "at least three lines of text";
    EXPECT_EQ(pastEdge, 0);
}

// The measure is the layout the text is drawn with: a wrapped line is as wide as its words, without the
// blank it broke at, and a fitted text is measured as shrunk or cut.
TEST_F(SdlRendererTest, MeasureGivesTheLaidOutExtentAndTheSmallestSizeDrawn) {
    DrawText text;
    text.lines = {TextLine{{TextRun{"alpha beta gamma delta epsilon", 40}}}};
    text.rect = {0, 0, 260, 600};
    text.wrap = true;
    const auto wrapped = _renderer->Measure(text);
    EXPECT_LE(wrapped.w, 260);
    EXPECT_GT(wrapped.h, 3 * 40);
    EXPECT_FLOAT_EQ(wrapped.smallestSize, 40);

    text.wrap = false;
    text.fit = TextFit::Shrink;
    text.minScale = 0.5f;
    text.rect = {0, 0, 400, 80};
    const auto fitted = _renderer->Measure(text);
    EXPECT_LE(fitted.w, 400);
    EXPECT_LT(fitted.smallestSize, 40);
    EXPECT_GE(fitted.smallestSize, 20);

    text.fit = TextFit::None;
    text.lines = {TextLine{{TextRun{"big ", 48}, TextRun{"small", 24}}}};
    text.rect = {0, 0, 1000, 80};
    EXPECT_FLOAT_EQ(_renderer->Measure(text).smallestSize, 24);
    text.lines = {TextLine{{TextRun{"   ", 20}}}};
    EXPECT_FLOAT_EQ(_renderer->Measure(text).smallestSize, 0);  // blanks are not read
}

TEST_F(SdlRendererTest, AFrameEqualToTheShownOneIsNotDrawnUntilTheScreenIsInvalidated) {
    _list.commands = {Solid({0, 0, 100, 100})};
    Render();
    EXPECT_TRUE(_renderer->DrewLastFrame());
    SDL_FillRect(_surface, nullptr, SDL_MapRGB(_surface->format, 0, 0, 255));  // what a lost picture shows
    Render();
    EXPECT_FALSE(_renderer->DrewLastFrame());
    EXPECT_EQ(At(50, 50), (Color{0, 0, 255, 255})) << "nothing drawn";
    _renderer->Invalidate();
    Render();
    EXPECT_TRUE(_renderer->DrewLastFrame());
    EXPECT_EQ(At(50, 50), kRed);
    EXPECT_EQ(At(500, 500), kClear);
    _list.commands.push_back(Solid({200, 200, 10, 10}));
    Render();
    EXPECT_TRUE(_renderer->DrewLastFrame()) << "a changed frame is drawn";
}

// The pixels painted outside the box, and in it, for one text drawn alone.
struct Spill {
    int inside = 0, outside = 0;
};

TEST_F(SdlRendererTest, TextThatMustFitStaysInsideItsBoxInEveryFitMode) {
    struct Row {
        const char* what;
        TextFit fit;
        bool caret;
        bool spills;
    };
    const Row rows[] = {
        {"no fit runs over", TextFit::None, false, true},
        {"shrunk to fit", TextFit::Shrink, false, false},
        {"cut with an ellipsis", TextFit::Ellipsis, false, false},
        {"a field scrolls to its caret", TextFit::None, true, false},
    };
    for (const Row& row : rows) {
        DrawText text;
        text.lines = {TextLine{{TextRun{"WWWWWWWWWWW 99,999.99 $", 64}}}};
        text.rect = {300, 800, 400, 100};
        text.hAlign = HAlign::Left;
        text.color = kRed;
        text.bold = true;
        text.fit = row.fit;
        text.minScale = 0.3f;
        text.caret = row.caret;
        _list.commands = {text};
        Render();
        Spill spill;
        for (int y = 700; y < 1000; y += 2)
            for (int x = 0; x < 1080; x += 2) {
                if (!Painted(x, y)) continue;
                const bool in = x >= 300 && x < 700 && y >= 800 && y < 900;
                (in ? spill.inside : spill.outside) += 1;
            }
        EXPECT_GT(spill.inside, 200) << row.what;
        EXPECT_EQ(spill.outside > 0, row.spills) << row.what << ": " << spill.outside;
    }
}

// A coordinate that is not a finite number never reaches SDL: the command is dropped, the rest drawn,
// and the drop is told once on stderr however many frames carry one.
TEST_F(SdlRendererTest, CommandsThatAreNotFiniteAreDroppedAndToldOnce) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    DrawImage endless = Solid({0, 0, inf, 100});
    DrawImage lost = Solid({nan, 0, 100, 100});
    DrawImage turned = Solid({0, 200, 100, 100});
    turned.rotationDegrees = nan;
    engine::PushClip clip{{0, 0, nan, 10}};
    _list.commands = {
        endless, lost, turned, Solid({300, 0, 100, 100}), clip, Solid({600, 0, 100, 100}), engine::PopClip{}};
    ::testing::internal::CaptureStderr();
    Render();
    _list.commands.push_back(Solid({800, 0, 10, 10}));
    Render();
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Painted(350, 50));
    EXPECT_FALSE(Painted(50, 50));
    EXPECT_FALSE(Painted(650, 50)) << "inside a clip that is not finite nothing is drawn";
    EXPECT_TRUE(Painted(805, 5));
    EXPECT_NE(told.find("not a finite number"), std::string::npos) << told;
    EXPECT_EQ(told.find("not a finite number"), told.rfind("not a finite number")) << told;
}

TEST_F(SdlRendererTest, ScreenshotsAreCanvasSizedPngs) {
    _list.commands = {Solid({0, 0, 10, 10})};
    Render();
    const std::string path = ::testing::TempDir() + "lootline_renderer_shot/nested/shot.png";
    std::string error;
    ASSERT_TRUE(_renderer->SaveScreenshot(path, error)) << error;
    FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    unsigned char header[24];
    ASSERT_EQ(std::fread(header, 1, 24, file), 24u);
    std::fclose(file);
    const auto be32 = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    EXPECT_EQ(be32(16), 1080);
    EXPECT_EQ(be32(20), 1920);
    EXPECT_FALSE(_renderer->SaveScreenshot("/proc/no/such/folder/shot.png", error));
    EXPECT_FALSE(error.empty());
}

namespace {
// The software renderer drawing into a window-sized 540 x 960 surface with the canvas scaled to it.
struct ScaledCanvas {
    explicit ScaledCanvas(int width = 540, int height = 960) {
        TTF_Init();
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        SDL_RenderSetLogicalSize(sdl, 1080, 1920);
        renderer = std::make_unique<SdlRenderer>(sdl, surface);
    }
    ~ScaledCanvas() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
        TTF_Quit();
    }
    std::vector<Uint32> Pixels() const { return SurfacePixels(surface); }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
};
}  // namespace

TEST(SdlRendererScaled, AStillFrameLooksAsOnItsFirstDrawingOnceItsBackdropIsComposedAndItsPicturesFitted) {
    ScaledCanvas canvas;
    DrawList list;
    DrawImage backdrop;
    backdrop.sprite = Sprite::FromPath("sprites/backgrounds/background_02.svg");
    backdrop.rect = {0, 0, 1080, 1920};
    list.commands.push_back(backdrop);
    for (const Color veil : {Color{10, 12, 20, 170}, Color{30, 40, 60, 100}}) {
        DrawImage layer;
        layer.rect = {0, 0, 1080, 1920};
        layer.tint = veil;
        list.commands.push_back(layer);
    }
    // Off whole pixels and partly off the canvas's left edge, where rounding goes the other way.
    for (const RectF rect : {RectF{101.3f, 203.7f, 333.3f, 250.1f}, RectF{-41.6f, 700.2f, 160.5f, 120.3f}}) {
        DrawImage picture;
        picture.sprite = Sprite::FromPath("sprites/rarity/rare.svg");
        picture.rect = rect;
        picture.tint = {255, 255, 255, 230};
        list.commands.push_back(picture);
    }
    canvas.renderer->Render(list);  // first sight: the raster, scaled while drawing
    const auto first = canvas.Pixels();
    int painted = 0, differ = 0;
    for (int frame = 0; frame < 3; ++frame) {
        canvas.renderer->Invalidate();
        canvas.renderer->Render(
            list);  // from the second frame on: one backdrop, copies at the very size drawn
    }
    const auto held = canvas.Pixels();
    for (std::size_t i = 0; i < first.size(); ++i) {
        painted += first[i] != first[0];
        for (int shift : {0, 8, 16, 24})
            if (std::abs(static_cast<int>((first[i] >> shift) & 255) -
                         static_cast<int>((held[i] >> shift) & 255)) > 2) {
                ++differ;
                break;
            }
    }
    EXPECT_GT(painted, 1000) << "the pictures were drawn";
    EXPECT_EQ(differ, 0) << "same pixels, same places";
}

TEST(SdlRendererScaled, ATranslucentRoundedPanelBlendsOnceWithoutSeamsAtAnOddScale) {
    constexpr float kScale = 900.0f / 1920;  // a resized window: 507 x 900 output pixels
    ScaledCanvas canvas(507, 900);
    // Panels starting and ending at many fractions of a pixel.
    for (int shift = 0; shift < 8; ++shift) {
        DrawList list;
        list.clear = kClear;
        DrawImage panel;
        panel.rect = {101.0f + 1.3f * shift, 203.0f + 0.7f * shift, 501.0f + 0.9f * shift,
                      301.0f + 1.1f * shift};
        panel.tint = {255, 255, 255, 128};
        panel.cornerRadius = 37;
        list.commands.push_back(panel);
        canvas.renderer->Render(list);
        const auto pixels = canvas.Pixels();
        const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * 507 + x]; };
        const RectF& r = panel.rect;
        const int x0 = static_cast<int>(r.x * kScale), x3 = static_cast<int>((r.x + r.w) * kScale);
        const int y0 = static_cast<int>(r.y * kScale), y3 = static_cast<int>((r.y + r.h) * kScale);
        const int corner = 19;  // 37 units in whole pixels, and a pixel to spare
        const Uint32 inside = at((x0 + x3) / 2, (y0 + y3) / 2);
        int wrong = 0;
        for (int y = y0 + 1; y < y3 - 1; ++y)
            for (int x = x0 + 1; x < x3 - 1; ++x) {
                const bool inCorner =
                    (x < x0 + corner || x >= x3 - corner) && (y < y0 + corner || y >= y3 - corner);
                wrong += !inCorner && at(x, y) != inside;
            }
        EXPECT_EQ(wrong, 0) << "shift " << shift << ": no seam left unpainted and no line blended twice";
        EXPECT_EQ(at(x0 + 1, y0 + 1), at(2, 2)) << "shift " << shift << ": the corner stays round";
    }
}

// A screen under a full-screen veil (the drop view over a case): leaving out what the veil covers gives
// the very same pixels, at the canvas size and scaled into a window.
TEST(SdlRendererScaled, LeavingOutWhatAnOpaqueVeilCoversChangesNoPixel) {
    DrawList list;
    DrawImage backdrop;
    backdrop.sprite = Sprite::FromPath("sprites/backgrounds/background_02.svg");
    backdrop.rect = {0, 0, 1080, 1920};
    list.commands.push_back(backdrop);
    for (int i = 0; i < 20; ++i) {
        DrawImage panel;
        panel.rect = {40.5f * i, 60.0f * i, 300, 200};
        panel.tint = {static_cast<Uint8>(10 * i), 80, 200, 180};
        panel.cornerRadius = 24;
        list.commands.push_back(panel);
    }
    DrawImage veil;
    veil.rect = {0, 0, 1080, 1920};
    veil.tint = {14, 19, 32, 255};
    list.commands.push_back(veil);
    list.commands.push_back(PushClip{{100, 100, 800, 900}});
    DrawImage picture;
    picture.sprite = Sprite::FromPath("sprites/rarity/rare.svg");
    picture.rect = {101.3f, 203.7f, 333.3f, 250.1f};
    list.commands.push_back(picture);
    DrawText text;
    text.lines = {TextLine{{TextRun{"Keep or sell", 48}}}};
    text.rect = {120, 600, 700, 80};
    list.commands.push_back(text);
    list.commands.push_back(PopClip{});
    DrawImage glow;
    glow.rect = {200, 1200, 600, 300};
    glow.tint = {245, 184, 46, 120};
    glow.cornerRadius = 40;
    list.commands.push_back(glow);

    for (const auto& size : {std::pair{1080, 1920}, std::pair{540, 960}}) {
        ScaledCanvas skipping(size.first, size.second), drawing(size.first, size.second);
        drawing.renderer->SetSkipCovered(false);
        skipping.renderer->Render(list);
        drawing.renderer->Render(list);
        const auto a = skipping.Pixels(), b = drawing.Pixels();
        int painted = 0;
        for (const auto pixel : a) painted += pixel != a[0];
        EXPECT_GT(painted, 1000) << size.first << ": what lies over the veil was drawn";
        EXPECT_TRUE(a == b) << size.first << ": the pixels differ";
    }
}

namespace {
// The software renderer on a surface with its rasters kept in `folder`; `asWindow` gives the renderer no
// target surface, as a window's has none, so a kept backdrop comes through a texture.
struct KeepingCanvas {
    KeepingCanvas(int width, int height, std::optional<std::filesystem::path> folder, bool asWindow) {
        TTF_Init();
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        SDL_RenderSetLogicalSize(sdl, 1080, 1920);
        renderer = std::make_unique<SdlRenderer>(sdl, asWindow ? nullptr : surface, platform::FontFolder(),
                                                 std::move(folder));
    }
    ~KeepingCanvas() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
        TTF_Quit();
    }
    std::vector<Uint32> Render(const DrawList& list) {
        renderer->Render(list);
        return SurfacePixels(surface);
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
};

// Pixels where a channel differs by more than `tolerance`.
int Differing(const std::vector<Uint32>& a, const std::vector<Uint32>& b, int tolerance) {
    int differ = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int shift : {0, 8, 16, 24})
            if (std::abs(static_cast<int>((a[i] >> shift) & 255) - static_cast<int>((b[i] >> shift) & 255)) >
                tolerance) {
                ++differ;
                break;
            }
    return differ;
}

DrawList StartScreen(Color veilColour) {
    DrawList list;
    list.clear = kClear;
    DrawImage backdrop;
    backdrop.sprite = Sprite::FromPath("sprites/backgrounds/background_02.svg");
    backdrop.rect = {0, 0, 1080, 1920};
    list.commands.push_back(backdrop);
    for (const Color veil : {veilColour, Color{30, 40, 60, 100}}) {
        DrawImage layer;
        layer.rect = {0, 0, 1080, 1920};
        layer.tint = veil;
        list.commands.push_back(layer);
    }
    DrawImage panel;
    panel.rect = {48.5f, 544, 312, 404};
    panel.tint = {44, 54, 80, 255};
    panel.cornerRadius = 28;
    list.commands.push_back(panel);
    DrawImage picture;
    picture.sprite = Sprite::FromPath("sprites/rarity/rare.svg");
    picture.rect = {101.3f, 203.7f, 333.3f, 250.1f};
    list.commands.push_back(picture);
    DrawText text;
    text.lines = {TextLine{{TextRun{"Open a case", 48}}}};
    text.rect = {120, 600, 700, 80};
    list.commands.push_back(text);
    return list;
}
}  // namespace

// A start draws its backdrop and veils from the one picture of them an earlier run kept, with the pixels of
// drawing them; a kept picture of other layers, or a damaged one, is never shown.
TEST(SdlRendererScaled, AStartCopiesTheKeptBackdropOnlyWhereItIsTheSameAndWhole) {
    struct Case {
        const char* name;
        int width, height;
        bool asWindow;
    };
    for (const Case c : {Case{"canvas", 1080, 1920, false}, Case{"scaled", 540, 960, false},
                         Case{"window", 540, 960, true}}) {
        SCOPED_TRACE(c.name);
        const auto folder =
            std::filesystem::temp_directory_path() /
            ("lootline_kept_backdrop_" + std::string(c.name) + "_" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        const DrawList start = StartScreen({10, 12, 20, 170});
        std::vector<Uint32> drawn;
        {
            KeepingCanvas first(c.width, c.height, folder, c.asWindow);
            drawn = first.Render(start);
            first.renderer->KeepStartBackdrop();
        }
        // Beside the rasters of the pictures, one of the whole output (after a 48-byte header).
        std::filesystem::path kept;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.file_size() == 48u + 4u * c.width * c.height) kept = entry.path();
        ASSERT_FALSE(kept.empty());

        KeepingCanvas next(c.width, c.height, folder, c.asWindow);
        const auto copied = next.Render(start);
        int painted = 0;
        for (const auto pixel : copied) painted += pixel != copied[0];
        EXPECT_GT(painted, 1000);
        EXPECT_EQ(Differing(drawn, copied, 2), 0) << "the kept backdrop looks as the one drawn";

        // Another veil: drawn in full, as by a renderer that keeps nothing.
        const DrawList other = StartScreen({60, 10, 20, 170});
        KeepingCanvas keeping(c.width, c.height, folder, c.asWindow);
        KeepingCanvas plain(c.width, c.height, std::nullopt, c.asWindow);
        EXPECT_TRUE(keeping.Render(other) == plain.Render(other));

        // A damaged picture is found out after it was read, and the layers are drawn instead.
        {
            std::fstream file(kept, std::ios::in | std::ios::out | std::ios::binary);
            const std::streamoff at = 48 + 4 * c.width * (c.height / 2);
            file.seekg(at);
            const char byte = static_cast<char>(file.get());
            file.seekp(at);
            file.put(static_cast<char>(~byte));
        }
        KeepingCanvas damaged(c.width, c.height, folder, c.asWindow);
        EXPECT_TRUE(damaged.Render(start) == drawn);
        std::filesystem::remove_all(folder);
    }
}

namespace {
// Panels square and rounded, overlapping, off whole pixels, partly off the canvas and under clips, and
// veils over nearly all of it (sliding in from below as a window's does), at an alpha of `a` mostly.
DrawList Panels(Uint8 a) {
    DrawList list;
    list.clear = kClear;
    for (int i = 0; i < 12; ++i) {
        DrawImage panel;
        panel.rect = {-30.3f + 97.7f * i, 40.6f + 141.3f * i, 150.45f + 13.1f * i, 90.55f + 7.3f * i};
        panel.tint = {static_cast<Uint8>(20 * i), 120, static_cast<Uint8>(250 - 20 * i), a};
        panel.cornerRadius = i % 3 == 0 ? 0 : 9.5f * (i % 4);
        list.commands.push_back(panel);
    }
    list.commands.push_back(PushClip{{100.5f, 300.25f, 700.75f, 800.5f}});
    for (int i = 0; i < 6; ++i) {
        DrawImage panel;
        panel.rect = {50.7f + 120.1f * i, 250.2f + 150.9f * i, 400.3f, 120.6f};
        panel.tint = {200, static_cast<Uint8>(30 * i), 40, i % 2 ? a : Uint8{255}};
        panel.cornerRadius = i % 2 ? 24 : 0;
        list.commands.push_back(panel);
    }
    list.commands.push_back(PushClip{{300, 500, 200, 300}});
    DrawImage inner;
    inner.rect = {250, 450, 500, 500};
    inner.tint = {250, 250, 0, a};
    list.commands.push_back(inner);
    list.commands.push_back(PopClip{});
    list.commands.push_back(PopClip{});
    DrawImage narrow;
    narrow.rect = {1000.4f, 10.2f, 20.3f, 1800.6f};
    narrow.tint = {0, 200, 100, a};
    list.commands.push_back(narrow);
    for (const Color veil : {Color{14, 19, 32, a}, Color{255, 255, 255, a}, Color{0, 0, 0, a}}) {
        DrawImage layer;
        layer.rect = {-0.6f, 34.8f, 1081.3f, 1920};
        layer.tint = veil;
        list.commands.push_back(layer);
        DrawImage over;
        over.rect = {200.2f, 900.7f + veil.r, 600.5f, 300.3f};
        over.tint = {90, 30, 200, a};
        list.commands.push_back(over);
    }
    return list;
}

constexpr int kAlphas[] = {255, 254, 170, 128, 77, 1};
}  // namespace

// Fills written straight into a surface of the game's own land on the very pixels SDL fills, with SDL's
// blending where they are translucent, at every kind of alpha: against a renderer that must leave them to
// SDL (one given no surface of its own).
TEST(SdlRendererScaled, FillsIntoOurOwnSurfaceLandOnThePixelsSdlFillsWithItsBlending) {
    for (const int alpha : kAlphas) {
        SCOPED_TRACE(alpha);
        const DrawList list = Panels(static_cast<Uint8>(alpha));
        for (const auto& size : {std::pair{1080, 1920}, std::pair{540, 960}}) {
            KeepingCanvas own(size.first, size.second, std::nullopt, false);
            KeepingCanvas sdls(size.first, size.second, std::nullopt, true);
            const auto mine = own.Render(list), theirs = sdls.Render(list);
            int painted = 0;
            for (const auto pixel : mine) painted += pixel != mine[0];
            EXPECT_GT(painted, 10000) << size.first;
            EXPECT_EQ(Differing(mine, theirs, 0), 0) << size.first << ": the pixels differ";
        }
    }
}

// The same in a window under SDL's software renderer, whose own surface (of no alpha channel) the game
// writes its fills into, against one that leaves every fill to SDL.
TEST(SdlRendererScaled, FillsIntoASoftwareWindowLandOnThePixelsSdlFills) {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    TTF_Init();
    struct Window {
        explicit Window(bool own) {
            window = SDL_CreateWindow("fills", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
            sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
            if (!sdl) return;
            SDL_RenderSetLogicalSize(sdl, 1080, 1920);
            renderer = std::make_unique<SdlRenderer>(sdl, nullptr);
            renderer->SetOwnPixels(own);
        }
        ~Window() {
            renderer.reset();
            if (sdl) SDL_DestroyRenderer(sdl);
            if (window) SDL_DestroyWindow(window);
        }
        std::vector<Uint32> Render(const DrawList& list) {
            renderer->Render(list);
            return SurfacePixels(SDL_GetWindowSurface(window));
        }
        SDL_Window* window = nullptr;
        SDL_Renderer* sdl = nullptr;
        std::unique_ptr<SdlRenderer> renderer;
    };
    for (const int alpha : kAlphas) {
        SCOPED_TRACE(alpha);
        const DrawList list = Panels(static_cast<Uint8>(alpha));
        Window own(true), sdls(false);
        ASSERT_TRUE(own.renderer && sdls.renderer) << SDL_GetError();
        const auto mine = own.Render(list), theirs = sdls.Render(list);
        int painted = 0;
        for (const auto pixel : mine) painted += pixel != mine[0];
        EXPECT_GT(painted, 10000);
        EXPECT_EQ(Differing(mine, theirs, 0), 0);
    }
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A backdrop picture under veils, painted by the game in one pass, gives SDL's own pixels: as the new
// layers of a frame, once they are held, through a window's texture, and kept for the next start; at the
// canvas's size and scaled to odd sizes, with either scale quality, for a picture reaching past the canvas.
TEST(SdlRendererScaled, ABackdropPaintedInOnePassLooksAsSdlDrawsIt) {
    for (const char* quality : {"nearest", "linear"}) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, quality);
        for (const bool past : {false, true}) {
            DrawList list = StartScreen({10, 12, 20, 170});
            auto& backdrop = std::get<DrawImage>(list.commands[0]);
            if (past) {
                backdrop.rect = {-30.6f, -20.2f, 1150.7f, 1990.3f};
                backdrop.preserveAspect = false;
                std::get<DrawImage>(list.commands[2]).tint = {250, 240, 230, 255};  // an opaque veil
                std::get<DrawImage>(list.commands[2]).rect = {-1, 0, 1080.9f, 1920};
            }
            for (const auto& size : {std::pair{1080, 1920}, std::pair{540, 960}, std::pair{507, 900}}) {
                for (const bool asWindow : {false, true}) {
                    SCOPED_TRACE(std::string(quality) + (past ? " past the canvas " : " ") +
                                 std::to_string(size.first) + (asWindow ? " window" : " surface"));
                    const auto folder = std::filesystem::temp_directory_path() /
                                        ("lootline_painted_backdrop_" + std::to_string(getpid()));
                    std::filesystem::remove_all(folder);
                    KeepingCanvas own(size.first, size.second, folder, asWindow);
                    KeepingCanvas sdls(size.first, size.second, std::nullopt, asWindow);
                    sdls.renderer->SetOwnPixels(false);
                    const auto theirs = sdls.Render(list);
                    int painted = 0;
                    for (const auto pixel : theirs) painted += pixel != theirs[0];
                    EXPECT_GT(painted, 10000);
                    EXPECT_EQ(Differing(own.Render(list), theirs, 0), 0) << "new layers";
                    // Held, the pictures over them are copied from rasters of their own size, which SDL
                    // blends a little differently (as in the still frame above).
                    own.renderer->Invalidate();
                    EXPECT_EQ(Differing(own.Render(list), theirs, 2), 0) << "held layers";
                    own.renderer->KeepStartBackdrop();
                    KeepingCanvas next(size.first, size.second, folder, asWindow);
                    EXPECT_EQ(Differing(next.Render(list), theirs, 0), 0) << "kept layers";
                    std::filesystem::remove_all(folder);
                }
            }
        }
    }
    SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY);
}
