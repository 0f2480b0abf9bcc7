/*
 * Assembles the case features in three steps: it creates the controllers, lets the layout builders
 * make the screens and fill in the controllers' fields, then links the results across features.
 * Controllers come first because the builders bind buttons to them. The links come last because
 * they copy pointers that the builders set, such as the opener's openPanel. The special case
 * window also gets a navigation button.
 */
#include "scene/CasesLayout.h"

#include "cases/CaseBattle.h"
#include "cases/CaseOpen.h"
#include "cases/CasesPanel.h"
#include "cases/DropList.h"
#include "cases/MultiOpen.h"
#include "cases/SpecialCaseController.h"
#include "cases/WeaponManager.h"
#include "data/Data.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "scene/BattleLayout.h"
#include "scene/CaseDropLayout.h"
#include "scene/CaseListLayout.h"
#include "scene/CaseOpeningLayout.h"
#include "scene/CaseSpecialLayout.h"
#include "scene/CaseViewLayout.h"
#include "scene/DropListLayout.h"
#include "scene/MultiOpenLayout.h"
#include "scene/kit/Theme.h"
#include "ui/UIManager.h"

using engine::GameObject;

void BuildCaseAreas(SceneContext& ctx) {
    // The controllers live on an object that is always shown, so their first frame and routines run.
    GameObject* controllers = GameObject::Create("CaseControllers", ctx.canvas);
    auto* opener = controllers->AddComponent<CaseOpen>();
    auto* panel = controllers->AddComponent<CasesPanel>();
    auto* manager = controllers->AddComponent<WeaponManager>();
    auto* special = controllers->AddComponent<SpecialCaseController>();
    auto* multi = controllers->AddComponent<MultiOpen>();
    auto* battle = controllers->AddComponent<CaseBattle>();
    auto* drops = controllers->AddComponent<DropList>();

    BuildCaseList(ctx, *panel);
    WindowBase* caseView = BuildCaseViewWindow(ctx, *panel, *opener);
    WindowBase* specialWindow = BuildSpecialCaseWindow(ctx, *special);
    BuildOpeningPanel(ctx, *opener);
    BuildDropView(ctx, *manager);
    BuildMultiOpenPanel(ctx, *multi);
    BuildBattlePanel(ctx, *battle);
    BuildDropList(ctx, *drops);
    // Under the tabs, in place of the case list.
    panel->battlePanel =
        BuildBattleBuilder(ctx.homeContent, theme::Gap + theme::TouchMin + theme::Gap, *battle);
    // Showing the battles refreshes the builder each time, as it is built just once here.
    panel->onShowBattles = [battle] { battle->RefreshBuilder(); };
    multi->back = caseView;
    battle->back = ctx.homeWindow;
    // The two panel pointers are copied as they stand now, so this has to stay after the calls
    // that build those panels.
    drops->closeOnLeave = {multi->panel, battle->panel};

    opener->homePanel = ctx.homePanel;
    manager->_caseOpenPanel = opener->openPanel;
    special->TOLLBROOK_URL = ctx.services.deployment.SponsorUrl;
    // A pointer is kept, not a copy, so the device service has to outlive the controller.
    special->_device = &ctx.services.device;

    const auto& specials = Data::CasesIn("SpecialCases");
    // front() on an empty list is undefined, so a stock icon stands in when there are no special
    // cases; otherwise the first one lends its sprite.
    const std::string icon =
        specials.empty() ? "sprites/ui/nav_special.svg" : specials.front()->CaseSprite.Path();
    ctx.AddNavButton("SpecialCaseNav", icon, "Special", [specialWindow] {
        if (UIManager::Instance) UIManager::Instance->ChangeWindow(specialWindow);
    });
}
