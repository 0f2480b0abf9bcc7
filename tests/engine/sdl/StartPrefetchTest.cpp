#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Folders.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/StartPrefetch.h"

using namespace engine;
using engine::sdl::SdlRenderer;
using engine::sdl::StartPrefetch;

namespace {

constexpr Color kClear{10, 20, 30, 255};

std::vector<Uint32> Pixels(const SDL_Surface* surface) {
    std::vector<Uint32> pixels;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        pixels.insert(pixels.end(), row, row + surface->w);
    }
    return pixels;
}

// A home-like screen: a backdrop under two veils, a panel, pictures and texts of three sizes and weights.
DrawList Screen(Color veil, const std::string& title) {
    DrawList list;
    list.clear = kClear;
    DrawImage backdrop;
    backdrop.sprite = Sprite::FromPath("sprites/backgrounds/background_02.svg");
    backdrop.rect = {0, 0, 1080, 1920};
    list.commands.push_back(backdrop);
    for (const Color layer : {veil, Color{30, 40, 60, 100}}) {
        DrawImage image;
        image.rect = {0, 0, 1080, 1920};
        image.tint = layer;
        list.commands.push_back(image);
    }
    DrawImage panel;
    panel.rect = {48.5f, 544, 312, 404};
    panel.tint = {44, 54, 80, 255};
    panel.cornerRadius = 28;
    list.commands.push_back(panel);
    for (int i = 0; i < 3; ++i) {
        DrawImage picture;
        picture.sprite = Sprite::FromPath(i == 1 ? "sprites/ui/coin.svg" : "sprites/rarity/rare.svg");
        picture.rect = {101.3f + 300 * i, 203.7f, 233.3f - 40 * i, 180.1f};
        picture.preserveAspect = i == 2;
        list.commands.push_back(picture);
    }
    for (int i = 0; i < 3; ++i) {
        DrawText text;
        text.lines = {TextLine{{TextRun{i == 0 ? title : "Line " + std::to_string(i), 36.0f + 12 * i}}}};
        text.rect = {120, 600.0f + 100 * i, 700, 80};
        text.bold = i != 1;
        list.commands.push_back(text);
    }
    return list;
}

// A renderer on a canvas-sized surface: its own, or the one a prefetch made.
struct Canvas {
    Canvas(std::optional<std::filesystem::path> folder, StartPrefetch* prefetch = nullptr, int width = 1080,
           int height = 1920) {
        TTF_Init();
        surface = prefetch ? prefetch->TakeCanvas() : nullptr;
        if (!surface)
            surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        SDL_RenderSetLogicalSize(sdl, 1080, 1920);
        renderer = std::make_unique<SdlRenderer>(sdl, surface, platform::FontFolder(), std::move(folder));
        if (prefetch) renderer->Adopt(*prefetch);
    }
    ~Canvas() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
        TTF_Quit();
    }
    std::vector<Uint32> Render(const DrawList& list) {
        renderer->Render(list);
        return Pixels(surface);
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
};

struct Folder {
    Folder()
        : path(std::filesystem::temp_directory_path() / ("lootline_prefetch_" + std::to_string(getpid()))) {
        std::filesystem::remove_all(path);
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

}  // namespace

// Pictures scaled as the display scales them; the hint is put back after.
struct LinearScaling {
    LinearScaling() { SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear"); }
    ~LinearScaling() { SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY); }
};

// A first frame drawn from what was made ahead has the very pixels of one drawn without on the same picture
// cache: an empty one (the backdrop painted ahead), one with the backdrop an earlier run kept (read ahead),
// one with that kept picture damaged (painted ahead again), and when the frame is not the one the prefetch
// was started on (another veil, another title).
TEST(StartPrefetch, TheFirstFrameLooksAsWithoutItWhateverItFoundAndWhateverTheFrameTurnsOutToBe) {
    const LinearScaling linear;
    const DrawList screen = Screen({10, 12, 20, 170}, "Open a case");
    const DrawList other = Screen({60, 10, 20, 170}, "Another title");
    Folder folder;
    std::vector<Uint32> drawn, otherDrawn;
    {
        Canvas plain(std::nullopt);
        drawn = plain.Render(screen);
        Canvas otherPlain(std::nullopt);
        otherDrawn = otherPlain.Render(other);
    }
    int painted = 0;
    for (const auto pixel : drawn) painted += pixel != drawn[0];
    ASSERT_GT(painted, 10000);

    bool kept = false;
    const auto firstFrame = [&](const DrawList& hint, const DrawList& frame, bool& canvasHeld) {
        StartPrefetch prefetch(1.0f, true, platform::FontFolder(), folder.path);
        prefetch.Start(hint);
        canvasHeld = false;
        Canvas canvas(folder.path, &prefetch);
        canvasHeld = !prefetch.CanvasHolds().empty();
        kept = prefetch.CanvasKept();
        auto pixels = canvas.Render(frame);
        canvas.renderer->KeepStartBackdrop();
        return pixels;
    };
    bool held = false;
    EXPECT_TRUE(firstFrame(screen, screen, held) == drawn) << "an empty cache";
    EXPECT_TRUE(held && !kept) << "the backdrop was painted into the canvas ahead";
    std::vector<Uint32> keptDrawn;
    {
        Canvas plain(folder.path);
        keptDrawn = plain.Render(screen);
    }
    EXPECT_TRUE(firstFrame(screen, screen, held) == keptDrawn) << "the backdrop kept by the run before";
    EXPECT_TRUE(held && kept) << "the kept backdrop was read into the canvas ahead";
    EXPECT_TRUE(firstFrame(screen, other, held) == otherDrawn) << "a frame other than the hint";
    EXPECT_TRUE(held);

    // Damage every whole-output picture kept: the prefetch finds it out and the layers are drawn.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
        if (entry.file_size() != 48u + 4u * 1080u * 1920u) continue;
        std::fstream file(entry.path(), std::ios::in | std::ios::out | std::ios::binary);
        const std::streamoff at = 48 + 4 * 1080 * 960;
        file.seekg(at);
        const char byte = static_cast<char>(file.get());
        file.seekp(at);
        file.put(static_cast<char>(~byte));
    }
    EXPECT_TRUE(firstFrame(screen, screen, held) == drawn) << "a damaged kept backdrop";
    EXPECT_TRUE(held && !kept) << "painted ahead instead";
}

// What was made for one scale is not taken by an output of another, nor a backdrop painted for linear
// scaling by a renderer whose pictures scale otherwise, and their frames still look right; a prefetch
// nobody takes from lets its work go without a leak or a wait that never ends.
TEST(StartPrefetch, AnotherScaleTakesNothingAndAnUntakenPrefetchEndsCleanly) {
    const DrawList screen = Screen({10, 12, 20, 170}, "Open a case");
    std::vector<Uint32> drawn;
    {
        Canvas plain(std::nullopt, nullptr, 540, 960);
        drawn = plain.Render(screen);
    }
    {
        StartPrefetch prefetch(1.0f, false, platform::FontFolder(), std::nullopt);
        prefetch.Start(screen);
        Canvas half(std::nullopt, &prefetch, 540, 960);
        EXPECT_TRUE(half.Render(screen) == drawn);
    }
    Folder folder;
    {
        std::vector<Uint32> nearest;
        {
            Canvas plain(std::nullopt);
            nearest = plain.Render(screen);
        }
        StartPrefetch prefetch(1.0f, true, platform::FontFolder(), folder.path, true);
        prefetch.Start(screen);
        Canvas canvas(folder.path, &prefetch);
        EXPECT_TRUE(canvas.Render(screen) == nearest) << "painted for linear scaling, drawn with nearest";
    }
    for (const bool started : {false, true}) {
        StartPrefetch untaken(1.0f, true, platform::FontFolder(), folder.path);
        if (started) untaken.Start(screen);
    }
}
