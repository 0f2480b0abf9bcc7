#include "scene/CasinoLayout.h"

#include "data/NumberText.h"
#include "data/PlayerData.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "scene/CrashLayout.h"
#include "scene/RouletteLayout.h"
#include "scene/UiKit.h"
#include "ui/UIManager.h"
#include "ui/windows/CasinoMainWindow.h"
#include "ui/windows/CasinoWindow.h"

using engine::GameObject;
using ui::Box;

namespace casino_layout {

GameObject* MakeStakeRow(GameObject* parent, float top, Casino& game) {
    // The field, +10 and x2, and the last stake beside them (the field empties at every bet).
    const float fieldWidth = 376, buttonWidth = 152,
                lastWidth = 984 - fieldWidth - 2 * buttonWidth - 3 * theme::Gap;
    GameObject* row = ui::MakeObject(parent, "StakeRow", {theme::Margin, top, 984, theme::TouchMin});
    GameObject* box =
        ui::MakePanel(row, "FieldBox", {0, 0, fieldWidth, theme::TouchMin}, theme::Surface, 28)->gameObject();
    ui::MakePanel(box, "Underline", {28, theme::TouchMin - 20, fieldWidth - 56, 4}, theme::Accent, 2);
    ui::MakeLabel(box, "Unit", {fieldWidth - 84, 0, 60, theme::TouchMin}, "$", theme::Heading,
                  theme::TextSecondary, true);
    auto* field = ui::MakeObject(box, "Bet", {28, 0, fieldWidth - 120, theme::TouchMin})
                      ->AddComponent<engine::InputField>();
    field->contentType = engine::InputField::ContentType::DecimalNumber;
    field->characterLimit = 12;
    field->textLabel()->fontSize = theme::Heading;
    field->textLabel()->bold = true;
    field->textLabel()->hAlign = engine::HAlign::Left;
    field->placeholder()->SetText("Min " + NumberText::Format(Casino::MinBet));
    field->placeholder()->fontSize = theme::Body;
    field->placeholder()->color = theme::TextDisabled;
    field->placeholder()->hAlign = engine::HAlign::Left;
    game._bet = field;
    Casino* bound = &game;
    field->onEndEdit.AddListener([bound](const std::string& text) { bound->BetRound(text); });

    engine::Button* plus =
        ui::MakeButton(row, "PlusTenButton", {fieldWidth + theme::Gap, 0, buttonWidth, theme::TouchMin},
                       "+10", ui::ButtonStyle::Secondary, theme::Heading);
    plus->onClick.AddListener([bound] { bound->PlusTen(); });
    engine::Button* twice = ui::MakeButton(
        row, "XTwoButton", {fieldWidth + 2 * theme::Gap + buttonWidth, 0, buttonWidth, theme::TouchMin}, "x2",
        ui::ButtonStyle::Secondary, theme::Heading);
    twice->onClick.AddListener([bound] { bound->XTwo(); });
    engine::Button* last =
        ui::MakeButton(row, "LastStakeButton", {984 - lastWidth, 0, lastWidth, theme::TouchMin}, "Last stake",
                       ui::ButtonStyle::Secondary, theme::Small);
    last->onClick.AddListener([bound] { bound->LastStake(); });
    game._anyButtons.push_back(plus);
    game._anyButtons.push_back(twice);
    game._anyButtons.push_back(last);
    return row;
}

void MakeScreenHeading(GameObject* screen, const std::string& title, WindowBase* menu, Casino& game) {
    engine::Button* back = ui::MakeButton(screen, "MenuButton", {theme::Margin, 24, 264, theme::TouchMin},
                                          "Casino", ui::ButtonStyle::Secondary);
    back->onClick.AddListener([menu] {
        if (UIManager::Instance) UIManager::Instance->ChangeSubwindow(menu);
    });
    game._anyButtons.push_back(back);
    ui::MakeLabel(screen, "Title", {336, 24, 696, theme::TouchMin}, title, theme::Title, theme::Text, true,
                  engine::HAlign::Left);
}

}  // namespace casino_layout

namespace {

constexpr float kTop = theme::HeaderHeight;
constexpr float kCardWidth = 1080 - 2 * theme::Margin;

struct GameCard {
    const char* name;
    const char* title;
    const char* blurb;
};

// A menu card: title, what the game is, and its play button.
engine::Button* MakeGameCard(GameObject* menu, float top, const GameCard& card, float height) {
    GameObject* face =
        ui::MakePanel(menu, card.name, {theme::Margin, top, kCardWidth, height}, theme::Surface, 32)
            ->gameObject();
    ui::MakePanel(face, "Edge", {32, 0, kCardWidth - 64, 8}, theme::Accent, 4);
    ui::MakeLabel(face, "Title", {48, 40, kCardWidth - 96, 90}, card.title, theme::Title, theme::Text, true,
                  engine::HAlign::Left);
    engine::Label* blurb = ui::MakeLabel(face, "Blurb", {48, 140, kCardWidth - 96, 150}, card.blurb,
                                         theme::Small, theme::TextSecondary, false, engine::HAlign::Left);
    blurb->wrap = true;
    blurb->vAlign = engine::VAlign::Top;
    return ui::MakeButton(face, "PlayButton", {48, height - 48 - 160, kCardWidth - 96, 160}, "Play",
                          ui::ButtonStyle::Primary, theme::Heading);
}

}  // namespace

void BuildCasinoArea(SceneContext& ctx) {
    const Box full{0, 0, 1080, 1920};
    auto* window = ui::MakeWindow<CasinoWindow>(ctx.windows, "CasinoWindow", full);
    GameObject* area = window->gameObject();
    ui::MakePanel(area, "Surface", full, theme::WithAlpha(theme::Background, 225));
    GameObject* bar = ctx.MakeTopBar(area, "Casino");
    auto* home = bar->Find("BackButton")->GetComponent<engine::Button>();

    const Box below{0, kTop, 1080, casino_layout::kScreenHeight};
    auto* menu = ui::MakeWindow<CasinoMainWindow>(area, "CasinoMainWindow", below);
    GameObject* page = menu->gameObject();
    ui::MakeLabel(page, "Heading", {theme::Margin, 32, kCardWidth, 80}, "Choose a game", theme::Heading,
                  theme::Text, true, engine::HAlign::Left);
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
    engine::Label* profit = ui::MakeLabel(page, "CasinoProfit", {theme::Margin, 1240, kCardWidth, 80}, "",
                                          theme::Body, theme::TextSecondary, true);
    ui::OnOpen(page, [profit] {
        profit->SetText("Casino profit: " + NumberText::Money(PlayerData::Save.CasinoProfit));
    });

    const CasinoScreen rouletteWindow = BuildRouletteScreen(ctx, area, menu, home);
    const CasinoScreen crashWindow = BuildCrashScreen(ctx, area, menu, home);
    window->Subwindows = {menu, rouletteWindow.window, crashWindow.window};

    Casino* roulette = rouletteWindow.game;
    WindowBase* rouletteScreen = rouletteWindow.window;
    roulettePlay->onClick.AddListener([roulette, rouletteScreen] {
        if (UIManager::Instance) UIManager::Instance->ChangeSubwindow(rouletteScreen);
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
