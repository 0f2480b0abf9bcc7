#include "scene/AdsLayout.h"

#include <vector>

#include "ads/AdManager.h"
#include "cases/CaseOpen.h"
#include "cases/WeaponManager.h"
#include "data/Data.h"
#include "scene/kit/Kit.h"

using engine::GameObject;

namespace {
// An interstitial after three case openings (or six contracts), announced for three seconds.
constexpr float kShowTarget = 3;
constexpr int kStartDelay = 3;
}  // namespace

void BuildAdsArea(SceneContext& ctx) {
    GameObject* controllers = GameObject::Create("AdControllers", ctx.canvas);
    auto* ads = controllers->AddComponent<AdManager>();
    ads->_sdk = &ctx.services.ads;
    ads->_device = &ctx.services.device;
    ads->REWARDED_ID = ctx.services.deployment.RewardedId;
    ads->INTERSTITIAL_ID = ctx.services.deployment.InterstitialId;
    ads->_showTarget = kShowTarget;
    ads->_startDelay = kStartDelay;
    ads->_openRewardCase = [](const std::string& caseKey, const PreparedOpening& opening) {
        const auto found = Data::CasesDictionary.find(caseKey);
        if (found != Data::CasesDictionary.end() && CaseOpen::Instance)
            CaseOpen::Instance->OpenCase(found->second, true, &opening);
    };
    ads->_prepareRewardCase = [](const std::string& caseKey) {
        const auto found = Data::CasesDictionary.find(caseKey);
        if (found == Data::CasesDictionary.end() || !found->second) return PreparedOpening{};
        return CaseOpen::Prepare(*found->second, true);
    };
    ads->_finishRewardCase = [] {
        if (CaseOpen::Instance) CaseOpen::Instance->SkipToEnd();
    };
    ads->_showRewardSkin = [](const WeaponSavePtr& skin) {
        if (WeaponManager::Instance) WeaponManager::Instance->ShowWeaponOnTop(skin);
    };
    // The drops are seen and closed, kept or sold, before a break starts: the drop view (a case's, a
    // contract's or a reward's), the strips of several cases or of a battle, and their drop list.
    std::vector<GameObject*> holding;
    for (const char* name : {"DropViewWindow", "DropListWindow", "MultiOpenPanel", "BattlePanel"})
        if (GameObject* screen = ctx.overlay->Find(name)) holding.push_back(screen);
    ads->_breakHeld = [holding] {
        for (GameObject* screen : holding)
            if (screen->ActiveInHierarchy()) return true;
        return false;
    };

    // Covers the game while it counts down, so nothing is started under the coming advert.
    engine::Image* veil = kit::MakePanel(ctx.messages, "AdBreakPanel", kit::FullCanvas,
                                         theme::WithAlpha(theme::Background, 235));
    GameObject* panel = veil->gameObject();
    panel->blocksInput = true;
    GameObject* card =
        kit::MakePanel(panel, "Card", {theme::Margin, 560, kit::ContentWidth, 720}, theme::Surface, 32)
            ->gameObject();
    const float width = kit::ContentWidth;
    kit::MakeLabel(card, "Title", {48, 56, width - 96, 80}, "Advert break", theme::Title, theme::Text, true);
    engine::Label* hint = kit::MakeLabel(card, "Hint", {48, 150, width - 96, 120},
                                         "A short demo advert for Lootline itself follows in", theme::Body,
                                         theme::TextSecondary);
    hint->wrap = true;
    ads->_breakStartTimer =
        kit::MakeLabel(card, "Countdown", {48, 300, width - 96, 300}, "", 240, theme::Accent, true);
    ads->_breakPanel = panel;
    panel->SetActive(false);
}
