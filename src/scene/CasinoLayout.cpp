/*
 * Builds the casino window with a menu of two game cards and a screen for each game, and offers
 * the stake row and heading that a game screen can place on itself. The menu is made first because
 * both screens receive it as the target of their way back. Each screen builder returns its window
 * together with its game, and a Play button needs both: it switches to the window, then calls
 * InitGame. The stake row and heading write their field and buttons into the Casino they are
 * given, so taps and typed stakes reach that game.
 */
#include "scene/CasinoLayout.h"

#include "data/NumberText.h"
#include "data/PlayerData.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "scene/CrashLayout.h"
#include "scene/RouletteLayout.h"
#include "scene/kit/Forms.h"
#include "scene/kit/Kit.h"
#include "ui/UIManager.h"
#include "ui/windows/CasinoMainWindow.h"
#include "ui/windows/CasinoWindow.h"

using engine::GameObject;
using kit::Box;

namespace casino_layout {

// Meant to run once per game: a second call would replace the game's _bet and add another three
// buttons to its list.
GameObject* MakeStakeRow(GameObject* parent, float top, Casino& game) {
    // The field, +10 and x2, and the last stake beside them (the field empties at every bet).
    const float fieldWidth = 376, buttonWidth = 152,
                lastWidth = kit::ContentWidth - fieldWidth - 2 * buttonWidth - 3 * theme::Gap;
    GameObject* row =
        kit::MakeObject(parent, "StakeRow", {theme::Margin, top, kit::ContentWidth, theme::TouchMin});
    engine::InputField* field = kit::MakeInputField(
        row, "FieldBox", "Bet", {0, 0, fieldWidth, theme::TouchMin},
        "Min " + NumberText::Format(Casino::MinBet),
        {.textSize = theme::Heading, .placeholderSize = theme::Body, .bold = true, .trailing = 64});
    // The sign is a label on the field's parent, not part of the input, so the text passed to
    // BetRound does not contain it. It covers 292 to 352 of the field's 376 units.
    kit::MakeLabel(field->gameObject()->Parent(), "Unit", {fieldWidth - 84, 0, 60, theme::TouchMin}, "$",
                   theme::Heading, theme::TextSecondary, true);
    field->contentType = engine::InputField::ContentType::DecimalNumber;
    field->characterLimit = 12;
    game._bet = field;
    Casino* bound = &game;
    // Fires when editing ends, not at each key, so BetRound gets the finished text, which may be
    // empty.
    field->onEndEdit.AddListener([bound](const std::string& text) { bound->BetRound(text); });

    engine::Button* plus =
        kit::MakeButton(row, "PlusTenButton", {fieldWidth + theme::Gap, 0, buttonWidth, theme::TouchMin},
                        "+10", kit::ButtonStyle::Secondary, theme::Heading);
    plus->onClick.AddListener([bound] { bound->PlusTen(); });
    engine::Button* twice = kit::MakeButton(
        row, "XTwoButton", {fieldWidth + 2 * theme::Gap + buttonWidth, 0, buttonWidth, theme::TouchMin}, "x2",
        kit::ButtonStyle::Secondary, theme::Heading);
    twice->onClick.AddListener([bound] { bound->XTwo(); });
    // Placed from the right end so that it closes the row exactly. With a content width of 984 and
    // a gap of 24, lastWidth is 984 - 376 - 304 - 72 = 232, so this button starts at 752, one gap
    // after x2 ends at 728.
    engine::Button* last = kit::MakeButton(row, "LastStakeButton",
                                           {kit::ContentWidth - lastWidth, 0, lastWidth, theme::TouchMin},
                                           "Last stake", kit::ButtonStyle::Secondary, theme::Small);
    last->onClick.AddListener([bound] { bound->LastStake(); });
    game._anyButtons.push_back(plus);
    game._anyButtons.push_back(twice);
    game._anyButtons.push_back(last);
    return row;
}

void MakeScreenHeading(GameObject* screen, const std::string& title, WindowBase* menu, Casino& game) {
    engine::Button* back = kit::MakeButton(screen, "MenuButton", {theme::Margin, 24, 264, theme::TouchMin},
                                           "Casino", kit::ButtonStyle::Secondary);
    // The pointer is captured as it is now, so the menu window must exist before a game screen is
    // built.
    back->onClick.AddListener([menu] {
        if (UIManager::Instance) UIManager::Instance->ChangeSubwindow(menu);
    });
    game._anyButtons.push_back(back);
    kit::MakeLabel(screen, "Title", {336, 24, 696, theme::TouchMin}, title, theme::Title, theme::Text, true,
                   engine::HAlign::Left);
}

}  // namespace casino_layout

namespace {

constexpr float kTop = theme::HeaderHeight;

struct GameCard {
    const char* name;
    const char* title;
    const char* blurb;
};

// A menu card: title, what the game is, and its play button.
engine::Button* MakeGameCard(GameObject* menu, float top, const GameCard& card, float height) {
    GameObject* face =
        kit::MakePanel(menu, card.name, {theme::Margin, top, kit::ContentWidth, height}, theme::Surface, 32)
            ->gameObject();
    // Inset on both sides by the card's corner radius of 32, so the bar stays on the straight part
    // of the top edge.
    kit::MakePanel(face, "Edge", {32, 0, kit::ContentWidth - 64, 8}, theme::Accent, 4);
    kit::MakeLabel(face, "Title", {48, 40, kit::ContentWidth - 96, 90}, card.title, theme::Title, theme::Text,
                   true, engine::HAlign::Left);
    engine::Label* blurb = kit::MakeLabel(face, "Blurb", {48, 140, kit::ContentWidth - 96, 150}, card.blurb,
                                          theme::Small, theme::TextSecondary, false, engine::HAlign::Left);
    blurb->wrap = true;
    blurb->vAlign = engine::VAlign::Top;
    // Measured from the card's bottom: at a height of 500 the button runs from 292 to 452, just
    // under the blurb's box, which ends at 290. A card lower than 498 would make them overlap.
    return kit::MakeButton(face, "PlayButton", {48, height - 48 - 160, kit::ContentWidth - 96, 160}, "Play",
                           kit::ButtonStyle::Primary, theme::Heading);
}

}  // namespace

void BuildCasinoArea(SceneContext& ctx) {
    auto* window = kit::MakeWindow<CasinoWindow>(ctx.windows, "CasinoWindow", kit::FullCanvas);
    GameObject* area = window->gameObject();
    kit::MakePanel(area, "Surface", kit::FullCanvas, theme::WithAlpha(theme::Background, 225));
    GameObject* bar = ctx.MakeTopBar(area, "Casino");
    // The bar must have a child named "BackButton" that carries a Button; both game screens are
    // given it.
    auto* home = bar->Find("BackButton")->GetComponent<engine::Button>();

    const Box below{0, kTop, kit::CanvasWidth, casino_layout::kScreenHeight};
    auto* menu = kit::MakeWindow<CasinoMainWindow>(area, "CasinoMainWindow", below);
    GameObject* page = menu->gameObject();
    kit::MakeLabel(page, "Heading", {theme::Margin, 32, kit::ContentWidth, 80}, "Choose a game",
                   theme::Heading, theme::Text, true, engine::HAlign::Left);
    engine::Button* roulettePlay = MakeGameCard(page, 144,
                                                {"RouletteCard", "Roulette",
                                                 "Bet on the colour that stops under the gold line. Black or "
                                                 "red pays 2x your stake, green pays 14x."},
                                                500);
    engine::Button* crashPlay = MakeGameCard(
        page, 144 + 500 + theme::GroupGap,
        {"CrashCard", "Crash",
         "Watch the multiplier climb and cash out before it crashes. Every game shows its seed and hash, so "
         "anyone can check its crash point."},
        500);
    // The top of 1240 is fixed, while the second card ends at 1144 + GroupGap, so taller cards or
    // a gap above 96 would need this moved too.
    engine::Label* profit = kit::MakeLabel(page, "CasinoProfit", {theme::Margin, 1240, kit::ContentWidth, 80},
                                           "", theme::Body, theme::TextSecondary, true);
    // Reads the save at each opening of the menu, so the result of a game shows on the way back.
    kit::OnOpen(page, [profit] {
        profit->SetText("Casino profit: " + NumberText::Money(PlayerData::Save.CasinoProfit));
    });

    const CasinoScreen rouletteWindow = BuildRouletteScreen(ctx, area, menu, home);
    const CasinoScreen crashWindow = BuildCrashScreen(ctx, area, menu, home);
    window->Subwindows = {menu, rouletteWindow.window, crashWindow.window};

    // The listener runs long after this function has returned, so it captures plain pointers taken
    // from the local CasinoScreen, not a reference to it.
    Casino* roulette = rouletteWindow.game;
    WindowBase* rouletteScreen = rouletteWindow.window;
    roulettePlay->onClick.AddListener([roulette, rouletteScreen] {
        if (UIManager::Instance) UIManager::Instance->ChangeSubwindow(rouletteScreen);
        // Runs at every tap on Play, after the switch of screens, and even when there is no
        // UIManager to switch them.
        roulette->InitGame();
    });
    Casino* crash = crashWindow.game;
    WindowBase* crashScreen = crashWindow.window;
    crashPlay->onClick.AddListener([crash, crashScreen] {
        if (UIManager::Instance) UIManager::Instance->ChangeSubwindow(crashScreen);
        crash->InitGame();
    });

    ctx.AddNavButton("CasinoNav", "sprites/ui/nav_casino.svg", "Casino", [window] {
        if (UIManager::Instance) UIManager::Instance->ChangeWindow(window);
    });
}
