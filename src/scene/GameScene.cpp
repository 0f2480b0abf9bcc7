#include "scene/GameScene.h"

#include <chrono>

#include "cases/CaseOpen.h"
#include "cases/CasesPanel.h"
#include "cases/SpecialCaseController.h"
#include "cases/WeaponManager.h"
#include "data/Data.h"
#include "data/GameManager.h"
#include "data/PlayerData.h"
#include "scene/CasesLayout.h"
#include "scene/ComingAreasLayout.h"
#include "scene/HomeLayout.h"
#include "scene/InventoryLayout.h"
#include "scene/MessagesLayout.h"
#include "scene/ProfileLayout.h"
#include "scene/SceneContext.h"
#include "scene/SettingsLayout.h"
#include "scene/Theme.h"
#include "scene/UiKit.h"
#include "trade/Inventory.h"
#include "ui/Alert.h"
#include "ui/AudioManager.h"
#include "ui/UIManager.h"

using engine::GameObject;

namespace {

GameManager::Hooks MakeGameManagerHooks(engine::Services& services) {
    GameManager::Hooks hooks;
    hooks.dataFolder = services.device.DataFolder();
    engine::Device* device = &services.device;
    hooks.now = [device] { return std::chrono::floor<std::chrono::seconds>(device->Now()); };
    engine::AdsSdk* ads = &services.ads;
    hooks.initializeAds = [ads] { ads->Initialize([] {}); };
    // The start-up and save messages name files: in the small type they fit the alert card.
    hooks.showAlert = [](const std::string& text) {
        Alert::Show("<size=" + std::to_string(static_cast<int>(theme::Small)) + ">" + text + "</size>");
    };
    return hooks;
}

void WireGameManager(GameManager& gameManager, SceneContext& ctx) {
    gameManager._avatar = ctx.avatar;
    gameManager._profileAvatar = ctx.profileAvatar;
    gameManager._rank = ctx.rank;
    gameManager._profileRank = ctx.profileRank;
    gameManager._moneyTexts = ctx.moneyTexts;
    gameManager._homeMoney = ctx.homeMoney;
    gameManager._background = ctx.background;
}

}  // namespace

engine::GameObject* SceneContext::MakeTopBar(GameObject* window, const std::string& title) {
    GameObject* bar =
        ui::MakePanel(window, "TopBar", {0, 0, 1080, theme::HeaderHeight}, theme::Surface)->gameObject();
    ui::MakePanel(bar, "Edge", {0, theme::HeaderHeight - 2, 1080, 2}, theme::Edge);
    engine::Button* back = ui::MakeButton(bar, "BackButton", {24, 16, 144, 144}, "", ui::ButtonStyle::Ghost);
    ui::MakeImage(back->gameObject(), "Icon", {36, 36, 72, 72},
                  engine::Sprite::FromPath("sprites/ui/back.svg"));
    WindowBase* home = homeWindow;
    back->onClick.AddListener([home] {
        if (UIManager::Instance) UIManager::Instance->ChangeWindow(home);
    });
    ui::MakeLabel(bar, "Title", {184, 28, 456, 120}, title, theme::Heading, theme::Text, true,
                  engine::HAlign::Left);
    moneyTexts.push_back(ui::MakeLabel(bar, "Money", {640, 28, 404, 120}, "", theme::Body, theme::Accent,
                                       true, engine::HAlign::Right));
    return bar;
}

void BuildGameScene(engine::Engine& engine, engine::Services& services) {
    SceneContext ctx{engine, services};
    const ui::Box full{0, 0, 1080, 1920};
    ctx.canvas = ui::MakeObject(engine.Root(), "Game", full);

    // Start-up comes first, so that every layout below may read the catalogue and the save.
    GameObject* managers = ui::MakeObject(ctx.canvas, "Managers", {0, 0, 0, 0});
    auto* gameManager = managers->AddComponent<GameManager>(MakeGameManagerHooks(services));

    ctx.background = ui::MakeImage(ctx.canvas, "Background", full, {});
    ctx.background->preserveAspect = false;
    ui::MakePanel(ctx.canvas, "Veil", full, theme::Veil);
    ctx.windows = ui::MakeObject(ctx.canvas, "Windows", full);
    ctx.overlay = ui::MakeObject(ctx.canvas, "Overlay", full);
    ctx.messages = ui::MakeObject(ctx.canvas, "Messages", full);

    auto* uiManager = managers->AddComponent<UIManager>();
    BuildHomeWindow(ctx);
    uiManager->_homeWindow = ctx.homeWindow;
    BuildMessagePanels(ctx);
    BuildCaseAreas(ctx);
    BuildInventoryArea(ctx);
    BuildSettingsArea(ctx);
    BuildProfileArea(ctx);
    BuildComingAreas(ctx);
    WireGameManager(*gameManager, ctx);
}

void ResetGameForTests() {
    Data::Reset();
    PlayerData::Reset();
    UIManager::ResetForTests();
    Alert::ResetForTests();
    CaseOpen::ResetForTests();
    WeaponManager::ResetForTests();
    Inventory::ResetForTests();
    CasesPanel::ResetForTests();
    SpecialCaseController::ResetForTests();
}
