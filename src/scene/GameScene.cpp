/*
 * Assembles the whole game scene: it starts the data layer, lays down the drawing layers and calls
 * one builder per area. A SceneContext travels through the builders, each reading what earlier
 * ones stored and adding its own, and the collected widgets go to GameManager at the end. The
 * order of the calls therefore matters. The context dies when building ends, so callbacks made
 * here hold copies of pointers and never the context.
 */
#include "scene/GameScene.h"

#include <chrono>

#include "data/Data.h"
#include "data/GameManager.h"
#include "data/PlayerData.h"
#include "engine/services/AdPanel.h"
#include "progression/Achievements.h"
#include "progression/Battlepass.h"
#include "progression/CatalogueKinds.h"
#include "scene/AdsLayout.h"
#include "scene/BackupsLayout.h"
#include "scene/CasesLayout.h"
#include "scene/CasinoLayout.h"
#include "scene/CollectionLayout.h"
#include "scene/ConfirmPanelLayout.h"
#include "scene/ContractLayout.h"
#include "scene/HomeLayout.h"
#include "scene/InventoryLayout.h"
#include "scene/MarketLayout.h"
#include "scene/MessagesLayout.h"
#include "scene/PreferencesLayout.h"
#include "scene/ProfileLayout.h"
#include "scene/ProgressionLayout.h"
#include "scene/SceneContext.h"
#include "scene/SettingsLayout.h"
#include "scene/UpgraderLayout.h"
#include "scene/kit/Kit.h"
#include "scene/kit/Theme.h"
#include "shop/MarketData.h"
#include "stats/Statistics.h"
#include "trade/Contract.h"
#include "ui/Alert.h"
#include "ui/AudioManager.h"
#include "ui/UIManager.h"

using engine::GameObject;

namespace {

// Supplies GameManager with functions for what lies outside the data layer. The lambdas keep
// pointers into services, which must therefore outlive the manager.
GameManager::Hooks MakeGameManagerHooks(engine::Services& services) {
    GameManager::Hooks hooks;
    hooks.dataFolder = services.device.DataFolder();
    hooks.catalogueKinds = CatalogueKinds();
    engine::Device* device = &services.device;
    // Rounds down to whole seconds, so 12.9 s becomes 12 s.
    hooks.now = [device] { return std::chrono::floor<std::chrono::seconds>(device->Now()); };
    engine::AdsSdk* ads = &services.ads;
    hooks.initializeAds = [ads] { ads->Initialize([] {}); };
    // The start-up and save messages name files: the larger card holds them.
    hooks.showAlert = [](const std::string& text) { Alert::ShowMessage(text); };
    hooks.skinSelected = &Contract::OnSkinSelected;
    hooks.marketDataInitialize = [] { MarketData::Initialize(); };
    hooks.battlepassHomeInit = [] {
        // The instance is looked up at call time, because the progression areas are built after
        // GameManager and the hook may fire before they exist.
        if (Battlepass::Instance) Battlepass::Instance->HomeInit();
    };
    hooks.achievementsNotify = [] {
        if (Achievements::Instance) Achievements::Instance->Notify();
    };
    return hooks;
}

// Must run after the areas are built: they fill these fields, and each top bar adds another label
// to moneyTexts.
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

// Adds the common header to an area's window. Needs homeWindow to be set, so the home window has
// to be built before any area that calls this.
engine::GameObject* SceneContext::MakeTopBar(GameObject* window, const std::string& title) {
    GameObject* bar = kit::MakeBar(window, "TopBar", 0, theme::HeaderHeight, kit::EdgeSide::Bottom);
    engine::Button* back =
        kit::MakeButton(bar, "BackButton", {24, 16, 144, 144}, "", kit::ButtonStyle::Ghost);
    back->cancel = true;  // Escape goes home from every area
    kit::MakeImage(back->gameObject(), "Icon", {36, 36, 72, 72},
                   engine::Sprite::FromPath("sprites/ui/back.svg"));
    // Copied to a local so that the click handler does not capture this; the context no longer
    // exists when the button is pressed.
    WindowBase* home = homeWindow;
    back->onClick.AddListener([home] {
        if (UIManager::Instance) UIManager::Instance->ChangeWindow(home);
    });
    kit::ShrinkToFit(kit::MakeLabel(bar, "Title", {184, 28, 392, 120}, title, theme::Heading, theme::Text,
                                    true, engine::HAlign::Left));
    // Registers each bar's balance label, so that a change of money can reach every area. It
    // begins at x = 576, where the title's box ends.
    moneyTexts.push_back(kit::ShrinkToFit(kit::MakeLabel(bar, "Money", {576, 28, 468, 120}, "", theme::Body,
                                                         theme::Accent, true, engine::HAlign::Right),
                                          0.7f));
    return bar;
}

// Runs once over an empty root. Services and engine must stay alive as long as the scene does.
void BuildGameScene(engine::Engine& engine, engine::Services& services) {
    SceneContext ctx{engine, services};
    ctx.canvas = kit::MakeObject(engine.Root(), "Game", kit::FullCanvas);
    BuildPreferences(ctx);

    // Start-up comes first, so that every layout below may read the catalogue and the save.
    GameObject* managers = kit::MakeObject(ctx.canvas, "Managers", {0, 0, 0, 0});
    auto* gameManager = managers->AddComponent<GameManager>(MakeGameManagerHooks(services));

    // From here on creation order is drawing order: background, veil, windows, overlay, messages.
    // Swapping two of these lines would put one layer behind the other.
    ctx.background = kit::MakeImage(ctx.canvas, "Background", kit::FullCanvas, {});
    // Lets the picture stretch over the full canvas instead of leaving bars at its sides.
    ctx.background->preserveAspect = false;
    kit::MakePanel(ctx.canvas, "Veil", kit::FullCanvas, theme::Veil);
    ctx.windows = kit::MakeObject(ctx.canvas, "Windows", kit::FullCanvas);
    ctx.overlay = kit::MakeObject(ctx.canvas, "Overlay", kit::FullCanvas);
    ctx.messages = kit::MakeObject(ctx.canvas, "Messages", kit::FullCanvas);

    managers->AddComponent<Statistics>(services.device.DataFolder() / "stats.json");
    auto* uiManager = managers->AddComponent<UIManager>();
    // The first area built, since the back buttons of the others copy the pointer it stores in
    // ctx.
    BuildHomeWindow(ctx);
    uiManager->_homeWindow = ctx.homeWindow;
    // Set before the progression areas exist, so it checks for the instance each time home is
    // shown.
    uiManager->_onHomeShown = [] {
        if (Battlepass::Instance) Battlepass::Instance->HomeInit();
    };
    BuildMessagePanels(ctx);
    BuildConfirmPanel(ctx);
    BuildCaseAreas(ctx);
    BuildCollectionArea(ctx);
    BuildInventoryArea(ctx, *gameManager);
    BuildContractArea(ctx, *gameManager);
    BuildUpgraderArea(ctx);
    BuildSettingsArea(ctx);
    BuildBackupsArea(ctx, *gameManager);
    BuildProfileArea(ctx);
    BuildCasinoArea(ctx);
    BuildProgressionAreas(ctx);
    BuildMarketArea(ctx);
    BuildAdsArea(ctx);
    // Last, when every top bar has added its money label.
    WireGameManager(*gameManager, ctx);
}

// Copies the game's colours and text sizes into the panel's own look, so the engine side needs no
// knowledge of the theme.
void AttachAdPanel(engine::Engine& engine, engine::LocalAdNetwork& ads) {
    engine::AdPanel::Look look;
    look.cover = theme::Cover;
    look.surface = theme::Surface;
    look.edge = theme::Edge;
    look.band = theme::Promo;
    look.accent = theme::Accent;
    look.text = theme::Text;
    look.textSecondary = theme::TextSecondary;
    look.title = theme::Title;
    look.body = theme::Body;
    look.small = theme::Small;
    look.display = theme::Display;
    engine::AdPanel::Attach(engine, ads, look);
}

// Clears the static stores that outlast a scene, so that one test does not see another's data. It
// does not remove scene objects.
void ResetGameForTests() {
    Data::Reset();
    PlayerData::Reset();
    MarketData::Reset();
}
