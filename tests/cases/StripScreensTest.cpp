// The screens of several openings and of battles as a player reaches them: every shown control inside
// the canvas (or inside its scroll view, reachable by scrolling), uncovered, at least 144 units each way,
// and every text a player reads at least 36 units.
#include <gtest/gtest.h>

#include <functional>

#include "cases/CaseBattle.h"
#include "cases/CaseTestKit.h"
#include "cases/MultiOpen.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"

using namespace casekit;

namespace {

const std::string kBuilder = kHome + "/Content/BattleBuilder";
constexpr float kTouchMin = 144 - 0.5f, kTextFloor = 36 - 0.01f;

bool Within(const engine::RectF& inner, const engine::RectF& outer) {
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.w <= outer.x + outer.w + kSlack && inner.y + inner.h <= outer.y + outer.h + kSlack;
}

// Checks the shown controls and texts below `rootPath`; the cells of the moving strips are left out (their
// rarity names are drawn at the strip's scale, beside the rarity's bar and glow).
void CheckScreen(TestGame& game, const std::string& rootPath) {
    engine::GameObject* root = game.Find(rootPath);
    ASSERT_NE(root, nullptr) << rootPath;
    ASSERT_TRUE(root->ActiveInHierarchy()) << rootPath;
    const engine::RectF canvas{0, 0, 1080, 1920};
    int controls = 0;
    std::function<void(engine::GameObject*, const engine::RectF&, bool)> walk = [&](engine::GameObject* obj,
                                                                                    const engine::RectF& clip,
                                                                                    bool inStrip) {
        if (!obj->ActiveInHierarchy()) return;
        const engine::RectF rect = obj->WorldRect();
        const std::string name = rootPath + "/.../" + obj->name;
        auto* button = obj->GetComponent<engine::Button>();
        const float cx = rect.x + rect.w / 2, cy = rect.y + rect.h / 2;
        const bool inView = cx >= clip.x && cx <= clip.x + clip.w && cy >= clip.y && cy <= clip.y + clip.h;
        if (button && button->interactable && inView) {
            ++controls;
            EXPECT_TRUE(Within(rect, canvas)) << name << " leaves the canvas";
            EXPECT_GE(rect.w, kTouchMin) << name;
            EXPECT_GE(rect.h, kTouchMin) << name;
            EXPECT_EQ(game.Engine().Input().TopmostAt(cx, cy), obj) << name << " is covered";
        }
        auto* label = obj->GetComponent<engine::Label>();
        if (label && !inStrip && inView && !label->PlainText().empty()) {
            // A label that shrinks to fit may come down to its floor.
            const float floor = label->fit == engine::TextFit::Shrink ? label->minFitScale : 1.0f;
            EXPECT_GE(label->fontSize * floor, kTextFloor) << name << ": " << label->PlainText();
        }
        engine::RectF inner = clip;
        if (obj->GetComponent<engine::ScrollView>()) inner = rect;
        const bool strip = inStrip || obj->name == "Strip";
        for (int i = 0; i < obj->ChildCount(); ++i) walk(obj->GetChild(i), inner, strip);
    };
    walk(root, canvas, false);
    EXPECT_GT(controls, 0) << rootPath;
}

TEST(StripScreensTest, EveryControlOfTheNewScreensIsReachable) {
    TestGame game;
    PlayerData::SetMoney(500);
    ShowCase(game, "Chroma");
    game.Tap(kInfo + "/Count5");
    for (int count : CasesPanel::OPEN_COUNTS) {
        engine::GameObject* chip = game.Find(kInfo + "/Count" + std::to_string(count));
        ASSERT_NE(chip, nullptr);
        const auto rect = chip->WorldRect();
        EXPECT_EQ(game.Engine().Input().TopmostAt(rect.x + rect.w / 2, rect.y + rect.h / 2), chip);
    }
    game.Tap(kInfo + "/OpenButton");
    game.Advance(1);
    CheckScreen(game, "Game/Overlay/MultiOpenPanel");
    MultiOpen::Instance->Hurry();
    game.Advance(1.5);
    CheckScreen(game, "Game/Overlay/DropListWindow");
    game.Tap("Game/Overlay/DropListWindow/KeepAllButton");
    game.Advance(0.5);

    game.Tap(kCaseView + "/TopBar/BackButton");
    game.Advance(0.5);
    game.Tap(kTabs + "/BattlesTab");
    game.Tap(kBuilder + "/Picker/Content/Pick0");
    game.Tap(kBuilder + "/Picker/Content/Pick1");
    game.Tap(kBuilder + "/Opponents3");
    CheckScreen(game, kBuilder);
    game.Tap(kBuilder + "/StartButton");
    game.Advance(1);
    CheckScreen(game, "Game/Overlay/BattlePanel");
    while (CaseBattle::Instance->Running()) {
        CaseBattle::Instance->Hurry();
        game.Frames(1);
    }
    CheckScreen(game, "Game/Overlay/BattlePanel");
}

}  // namespace
