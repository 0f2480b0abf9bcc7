// The longest messages the start-up can show (a save set aside, a save mended, a failed write) are drawn
// inside the alert card: wrapped, every file name in full, nothing past the card's text box.
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include "data/GameManager.h"
#include "data/SaveFile.h"
#include "engine/Label.h"
#include "engine/sdl/SdlRenderer.h"
#include "support/TestGame.h"
#include "ui/Alert.h"

namespace {

constexpr engine::Color kClear{0, 0, 0, 255};

// Renders each message into a surface in memory, so the fit is judged on drawn pixels without a
// window. SetUp builds the surface, the SDL renderer on it and the engine's renderer on both; the
// test draws one label and reads the result back through Painted.
class AlertFitTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0);
        // Painted reads pixels as Uint32, so the surface must keep a format of 32 bits per pixel.
        _surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
        _sdl = SDL_CreateSoftwareRenderer(_surface);
        _renderer = std::make_unique<engine::sdl::SdlRenderer>(_sdl, _surface);
    }
    // Takes things down in reverse order: the engine's renderer uses the SDL renderer, which draws
    // into the surface, and the font library closes last.
    void TearDown() override {
        _renderer.reset();
        SDL_DestroyRenderer(_sdl);
        SDL_FreeSurface(_surface);
        TTF_Quit();
    }
    // Tells whether a pixel differs from the clear colour, ignoring alpha. The pitch is in bytes,
    // so the row is found through a byte pointer before it is read as pixels. The coordinates are
    // not checked and must lie on the surface.
    bool Painted(int x, int y) const {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(_surface->pixels) +
                                                          y * _surface->pitch);
        Uint8 r, g, b, a;
        SDL_GetRGBA(row[x], _surface->format, &r, &g, &b, &a);
        return r != kClear.r || g != kClear.g || b != kClear.b;
    }

    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _sdl = nullptr;
    std::unique_ptr<engine::sdl::SdlRenderer> _renderer;
};

TEST_P(AlertFitTest, AStartUpMessageStaysInsideTheAlertCard) {
    TestGame game;
    // Shown the way the start-up shows it, once the panel has slid in.
    auto* manager = game.Engine().Root()->GetComponentInChildren<GameManager>(true);
    ASSERT_NE(manager, nullptr);
    manager->ShowAlert(GetParam());
    game.Advance(0.5);
    engine::Label* text = Alert::Instance->_messageText;
    ASSERT_TRUE(text->gameObject()->ActiveInHierarchy());

    // Only the message itself, drawn where the card puts it.
    engine::DrawList all;
    // The full list holds the whole scene, whose other drawings would also count as pixels outside
    // the box. Only the message is copied into the second list, with a clear colour that Painted
    // knows.
    game.Engine().BuildDrawList(all);
    engine::DrawList only;
    only.clear = kClear;
    for (const auto& command : all.commands)
        if (const auto* drawn = std::get_if<engine::DrawText>(&command); drawn && drawn->rect.y < 400) {
            // Wrapping splits the message into lines and runs, so they are joined before the
            // length is measured. More than 40 characters sets it apart from short labels near the
            // top.
            std::string joined;
            for (const auto& line : drawn->lines)
                for (const auto& run : line.runs) joined += run.text;
            if (joined.size() > 40) only.commands.push_back(command);
        }
    // With no command the picture would be empty, and with two the single box below would not
    // cover both.
    ASSERT_EQ(only.commands.size(), 1u);
    const engine::RectF box = std::get<engine::DrawText>(only.commands[0]).rect;
    _renderer->Render(only);

    int painted = 0, outside = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 1080; ++x)
            if (Painted(x, y)) {
                ++painted;
                // Allows two pixels on each side for glyph edges: a box at x 100 and 800 wide
                // accepts columns 98 to 902.
                const bool inside =
                    x >= box.x - 2 && x <= box.x + box.w + 2 && y >= box.y - 2 && y <= box.y + box.h + 2;
                outside += !inside;
            }
    // A blank picture has nothing outside the box either, so enough painted pixels are required
    // first.
    EXPECT_GT(painted, 1000);
    EXPECT_EQ(outside, 0) << "pixels of the message outside its box " << box.x << "," << box.y << " " << box.w
                          << "x" << box.h;
}

// Several mends with long paths and values, to make MendedAlert produce a long text.
std::vector<JsonCursor::Mend> ManyMends() {
    return {{"BattlepassLevel", "BattlepassLevel", "-2147483648", "1"},
            {"Weapons[0].WeaponQuality", "WeaponQuality", "-2147483648", "0"},
            {"ShopBlocks[0].OffersValues[0].Weapon.Weapon.Rarity", "Rarity", "-9999999999...", "0"},
            {"AchieveProgress[1]", "AchieveProgress", "2147483647", "3"},
            {"UpgraderHistory[2]", "UpgraderHistory", "7", "2"}};
}

// A message added here needs more than 40 characters, or the filter in the test will not pick it
// up. File names without spaces are the hard part, as they give the wrapping no gap to break at.
INSTANTIATE_TEST_SUITE_P(
    Messages, AlertFitTest,
    ::testing::Values(
        "Your saved game could not be read, so a new game has started. The old save is kept as "
        "save.unreadable-20261224-150753-12.json.",
        "Your saved game could not be read, so a new game has started. It will not be saved, so that the old "
        "file save.json stays as it is.",
        SaveFile::MendedAlert(ManyMends()),
        "Your progress could not be saved: could not write save.json.tmp-4194304-123456: No space left on "
        "device"));

}  // namespace
