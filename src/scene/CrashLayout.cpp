/*
 * Builds the object tree of the crash screen and hands pointers into it to two components, Crash
 * and CrashManager, which act on those objects later. The window and its components are made
 * first, because each helper writes its finished parts straight into Crash's fields. Layout uses
 * fixed canvas coordinates with y growing downwards, so a block that changes height moves or
 * covers the ones below it. Button presses are forwarded to Crash; nothing here decides the course
 * of a game.
 */
#include "scene/CrashLayout.h"

#include <string>

#include "casino/Crash.h"
#include "casino/CrashAnimationEvents.h"
#include "casino/CrashCurve.h"
#include "casino/CrashManager.h"
#include "casino/CrashPoint.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "scene/kit/Forms.h"
#include "scene/kit/Kit.h"
#include "ui/windows/CrashWindow.h"

using engine::GameObject;
using kit::Box;

namespace {

// The card ends at y = 940. The seed, the hash and the history are placed relative to that edge,
// but the stake row and the buttons have fixed positions, so a taller card pushes the history into
// the stake row.
constexpr float kCardTop = 200, kCardHeight = 740;
constexpr float kMultiplierSize = 176;
// The dots are made once and kept as a pool, so this is the largest number CrashCurve has to draw
// with.
constexpr int kCurveDots = 120;
constexpr float kDot = 14;

// Draws the grid and the axis, then makes the curve's own object with its pool of dots. With a
// card height of 740 the plot is 596 high, so the grid lines fall at y = 221, 370 and 519 and the
// axis at 668.
void BuildCurve(GameObject* card, Crash& crash) {
    const Box area{72, 72, kit::ContentWidth - 144, kCardHeight - 144};
    for (int i = 1; i <= 3; ++i)
        kit::MakePanel(card, "Grid" + std::to_string(i), {area.x, area.y + area.h * i / 4.0f, area.w, 2},
                       theme::WithAlpha(theme::Edge, 160));
    kit::MakePanel(card, "Axis", {area.x, area.y + area.h, area.w, 3}, theme::Edge);
    // The plot covers the same box as the grid, and the dots are its children, so dot positions
    // count from the plot's corner and not from the card's.
    GameObject* plot = kit::MakeObject(card, "Curve", area);
    auto* curve = plot->AddComponent<CrashCurve>();
    curve->climbColor = theme::Accent;
    curve->wonColor = theme::Gain;
    curve->lostColor = theme::Loss;
    for (int i = 0; i < kCurveDots; ++i) {
        // A corner radius of half the side turns the 14 by 14 square into a circle.
        engine::Image* dot =
            kit::MakePanel(plot, "Dot" + std::to_string(i), {0, 0, kDot, kDot}, theme::Accent, kDot / 2);
        // Dots start inactive, otherwise all 120 would lie stacked in the plot's corner before the
        // first climb.
        dot->gameObject()->SetActive(false);
        curve->dots.push_back(dot);
    }
    crash._curve = curve;
}

// The result pops in, holds, and clears itself; its clips call the animation events.
void BuildResult(GameObject* card, Crash& crash) {
    // The animator sits on this parent while only the label inside is switched on and off. The
    // parent stays active, so a clip can still start while the text is hidden.
    GameObject* dollar = kit::MakeObject(card, "Result", {0, 420, kit::ContentWidth, 140});
    engine::Label* result =
        kit::MakeLabel(dollar, "Profit", {0, 0, kit::ContentWidth, 140}, "", 96, theme::Text, true);
    result->gameObject()->SetActive(false);
    auto* events = dollar->AddComponent<CrashAnimationEvents>();
    events->_crashResult = result;
    auto* animator = dollar->AddComponent<engine::Animator>();
    // Win and Lose share the same scale, fade and events, so the code that plays them differs only
    // in the clip name it asks for.
    for (const char* name : {"Win", "Lose"}) {
        engine::AnimationClip clip{name, 0.35f, {}, {}, false};
        clip.tracks.push_back(engine::AnimationTrack::ScaleTo(0.6f, 1, 0, 0.35f, engine::Ease::OutCubic));
        clip.tracks.push_back(engine::AnimationTrack::Fade(0, 1, 0, 0.2f));
        // The name is a char pointer; wrapping it in a string compares the text, where == on two
        // pointers would compare addresses.
        if (std::string(name) == "Lose")
            clip.tracks.push_back(engine::AnimationTrack::Slide({0, -30}, {0, 0}, 0, 0.35f));
        // The label is inactive at rest, so it has to be switched on at time 0 or the whole pop
        // would play unseen. Delay is called at 0.35 s, the moment the scaling ends.
        clip.events.push_back({0, [events] { events->TextTurnOn(); }});
        clip.events.push_back({0.35f, [events] { events->Delay(); }});
        animator->AddClip(clip);
    }
    // Fades the result out over 0.25 s and only then switches the label off; doing that at time 0
    // would cut the fade.
    engine::AnimationClip rest{"Default", 0.25f, {}, {}, false};
    rest.tracks.push_back(engine::AnimationTrack::Fade(1, 0, 0, 0.25f));
    rest.events.push_back({0.25f, [events] { events->TextTurnOff(); }});
    animator->AddClip(rest);
    crash._resultProfit = result;
    crash._dollar = animator;
}

// Lays the pills out in two equal rows, which needs an even HISTORY of at least 4: the gap is
// shared out over perRow - 1 spaces. The call below passes top = 1088, so the rows start at 1148
// and 1232 and the second ends at 1300, just 4 above the stake row at 1304.
void BuildHistory(GameObject* screen, float top, Crash& crash) {
    kit::MakeSectionHeading(screen, "HistoryHeading", theme::Margin, top, kit::ContentWidth,
                            "LAST CRASH POINTS");
    const int perRow = Crash::HISTORY / 2;
    // Whole pixels wide, so the rounded pills draw without a seam.
    const float width = 176, gap = (kit::ContentWidth - perRow * width) / (perRow - 1), height = 68;
    for (int i = 0; i < Crash::HISTORY; ++i) {
        // The remainder picks the column and the integer division the row, so index perRow is the
        // first pill of the second row.
        const Box box{theme::Margin + static_cast<float>(i % perRow) * (width + gap),
                      top + 60 + static_cast<float>(i / perRow) * (height + 16), width, height};
        GameObject* pill =
            kit::MakePanel(screen, "Point" + std::to_string(i), box, theme::Surface, height / 2)
                ->gameObject();
        // Slot i is the i-th pill from the top left, row by row. The order in which results appear
        // is decided by whoever fills these labels.
        crash._history[static_cast<std::size_t>(i)] =
            kit::MakeLabel(pill, "Text", {0, 0, width, height}, "", theme::Small, theme::TextSecondary, true);
    }
}

}  // namespace

CasinoScreen BuildCrashScreen(SceneContext& ctx, GameObject* area, WindowBase* menu, engine::Button* home) {
    auto* window = kit::MakeWindow<CrashWindow>(
        area, "CrashWindow", {0, theme::HeaderHeight, kit::CanvasWidth, casino_layout::kScreenHeight});
    GameObject* screen = window->gameObject();
    // Must exist before any of the builders below run, since they all store their results in it.
    auto* crash = screen->AddComponent<Crash>();
    auto* manager = screen->AddComponent<CrashManager>();
    crash->winTint = theme::Gain;
    crash->lossTint = theme::Loss;
    engine::Device* device = &ctx.services.device;
    // Captures the device pointer and not ctx, so the function does not depend on how long the
    // context lives. The clock is read on each call, not once at build time.
    crash->seedText = [device] { return CrashPoint::SeedText(device->Now()); };
    // Home and Start go into this list; Cashout and Skip stay out of it, as they have to work
    // during a climb.
    crash->_anyButtons.push_back(home);
    casino_layout::MakeScreenHeading(screen, "Crash", menu, *crash);

    GameObject* card =
        kit::MakePanel(screen, "Graph", {theme::Margin, kCardTop, kit::ContentWidth, kCardHeight},
                       theme::Surface, 32)
            ->gameObject();
    BuildCurve(card, *crash);
    // Made after the curve, so the number is drawn over the dots. It spans y = 170 to 400 of the
    // card and the result starts at 420, so the two never overlap.
    crash->_currentMultiplier = kit::MakeLabel(card, "Multiplier", {0, 170, kit::ContentWidth, 230}, "Tap!",
                                               kMultiplierSize, theme::Text, true);
    BuildResult(card, *crash);

    // The game's seed and hash, small, so that anyone can check its crash point.
    crash->_seedText = kit::MakeLabel(screen, "Seed", {24, kCardTop + kCardHeight + 12, 1032, 44}, "",
                                      theme::Small, theme::TextSecondary);
    crash->_hashText = kit::MakeLabel(screen, "Hash", {24, kCardTop + kCardHeight + 56, 1032, 88}, "",
                                      theme::Small, theme::TextSecondary);
    BuildHistory(screen, kCardTop + kCardHeight + 148, *crash);

    GameObject* stake = casino_layout::MakeStakeRow(screen, 1304, *crash);
    crash->_betField = stake;

    // Start, Cashout and Skip share this one rectangle. Only Start begins active; whoever switches
    // them must keep a single one visible, or they cover each other.
    const Box play{theme::Margin, 1470, kit::ContentWidth, theme::ActionHeight};
    engine::Button* start =
        kit::MakeButton(screen, "StartButton", play, "Start", kit::ButtonStyle::Primary, theme::Title);
    start->keyboardFirst = true;
    start->onClick.AddListener([crash] { crash->StartCrash(); });
    crash->_anyButtons.push_back(start);
    engine::Button* cashout =
        kit::MakeButton(screen, "CashoutButton", play, "Cashout", kit::ButtonStyle::Primary, theme::Title);
    cashout->onClick.AddListener([crash] { crash->Cashout(); });
    // The button's own caption doubles as the amount display, so the "Cashout" text is only its
    // first content.
    crash->_cashoutAmount = kit::CaptionOf(cashout);
    cashout->gameObject()->SetActive(false);
    engine::Button* skip = kit::MakeButton(screen, "SkipButton", play, "Skip to the end",
                                           kit::ButtonStyle::Secondary, theme::Heading);
    skip->onClick.AddListener([crash] { crash->Skip(); });
    skip->gameObject()->SetActive(false);
    // Both components get the same two objects, so either can show or hide them and a change by
    // one is seen by the other.
    crash->_cashoutButton = cashout->gameObject();
    crash->_skipButton = skip->gameObject();
    manager->_cashoutButton = cashout->gameObject();
    manager->_skipButton = skip->gameObject();
    return {window, crash};
}
