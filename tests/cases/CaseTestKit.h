#pragma once
// CaseTestKit: paths of the case screens in the booted game and helpers to pick, show and open cases.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cases/CaseOpen.h"
#include "cases/CasesPanel.h"
#include "cases/MenuCaseViewer.h"
#include "cases/RouletteWeaponViewer.h"
#include "data/Data.h"
#include "data/PlayerData.h"
#include "engine/services/RecordingAudio.h"
#include "scene/GameScene.h"
#include "support/TestGame.h"
#include "ui/AudioManager.h"
#include "ui/UIManager.h"

namespace casekit {

inline const std::string kHome = "Game/Windows/HomeWindow";
inline const std::string kTabs = kHome + "/Content/CaseTabs";
inline const std::string kList = kHome + "/Content/CaseList/Content";
inline const std::string kCaseView = "Game/Windows/CaseViewWindow";
inline const std::string kInfo = kCaseView + "/Info";
inline const std::string kSkins = kInfo + "/Skins/Content";
inline const std::string kOpenPanel = "Game/Overlay/CaseOpenPanel";
inline const std::string kDrop = "Game/Overlay/DropViewWindow";
inline const std::string kSpecial = "Game/Windows/SpecialCaseWindow";
inline const std::string kAlertText = "Game/Messages/AlertPanel/Face/Text";

// A catalogue case by its name, from the folders the browser lists and the special one.
inline Case* FindCase(const std::string& name) {
    for (const char* folder : {"NewCases", "Cases", "SpecialCases"})
        for (const auto& loaded : Data::CasesIn(folder))
            if (loaded->CaseName == name) return loaded.get();
    ADD_FAILURE() << "no case named " << name;
    return nullptr;
}

// The first catalogue skin of a rarity.
inline WeaponPtr SkinOfRarity(WeaponRarity rarity) {
    for (const WeaponPtr& skin : Data::AllWeapons)
        if (skin->Rarity == rarity) return skin;
    ADD_FAILURE() << "no skin of rarity " << static_cast<int>(rarity);
    return nullptr;
}

// The path of the list tile showing `name` in the current tab; empty when it is not listed.
inline std::string TilePath(TestGame& game, const std::string& name) {
    engine::GameObject* list = game.Find(kList);
    for (int i = 0; list && i < list->ChildCount(); ++i) {
        auto* view = list->GetChild(i)->GetComponent<MenuCaseViewer>();
        if (view && view->ShownCase() && view->ShownCase()->CaseName == name)
            return kList + "/" + list->GetChild(i)->name;
    }
    return "";
}

// Taps the case's tab and its tile, as a player reaches its info screen.
inline void ShowCase(TestGame& game, const std::string& name) {
    Case* shown = FindCase(name);
    ASSERT_NE(shown, nullptr);
    game.Tap(kTabs + (shown->CasePrice <= 0 ? "/FreeTab" : "/PaidTab"));
    const std::string tile = TilePath(game, name);
    ASSERT_FALSE(tile.empty()) << name << " is not listed";
    // Scrolls the list so that the tile's top row stands at the top of the view.
    const engine::GameObject* row = game.Find(tile);
    engine::ScrollView* scroll = CasesPanel::Instance->menuScroll;
    scroll->SetScrollOffset(
        {0, row->LocalPosition().y - row->Size().y / 2 + scroll->gameObject()->Size().y / 2});
    game.Tap(tile);
    game.Advance(0.5);
}

// Frames until the strip has stopped (at most 6 s), then half a second to look at the drop, as a
// player does; returns the seconds the strip ran.
inline double RunUntilStopped(TestGame& game) {
    const double start = game.Engine().Time();
    while (CaseOpen::Instance->IsScrolling && game.Engine().Time() - start < 6) game.Frames(1);
    const double ran = game.Engine().Time() - start;
    game.Advance(0.5);
    return ran;
}

// The cell that stands under the marker: the one whose centre is nearest to the line.
inline RouletteWeaponViewer* CellAtMarker() {
    RouletteWeaponViewer* nearest = nullptr;
    float best = 0;
    const float x = CaseOpen::Instance->line->WorldPosition().x;
    for (RouletteWeaponViewer* cell : CaseOpen::Instance->Cells()) {
        const float distance = std::abs(cell->gameObject()->WorldPosition().x - x);
        if (!nearest || distance < best) nearest = cell, best = distance;
    }
    return nearest;
}

// An audio output that also lets a test look at the scene the moment a sound is played.
class WatchingAudio : public engine::RecordingAudio {
public:
    std::function<void(const engine::SoundClip&)> onSound;
    void PlaySound(const engine::SoundClip& clip) override {
        RecordingAudio::PlaySound(clip);
        if (onSound) onSound(clip);
    }
    int Plays(const engine::SoundClip& clip) const {
        int n = 0;
        for (const auto& call : Calls()) n += call.op == Op::PlaySound && call.clip == clip;
        return n;
    }
};

// Puts `audio` in place of the game's output for the rest of the test.
inline void Listen(WatchingAudio& audio) { AudioManager::Instance->_audioSource = &audio; }

// A case of the catalogue's own skins (the very records), for openings whose drop a test must know.
inline std::unique_ptr<Case> MakeCase(const std::string& name, float price, std::vector<WeaponPtr> skins) {
    auto made = std::make_unique<Case>();
    made->CaseName = name;
    made->CollectionName = skins.empty() ? name : skins.front()->CollectionName;
    made->CasePrice = price;
    made->Weapons = std::move(skins);
    return made;
}

// Loads the interstitial advert, its network delivering after every frame, so that play actions count
// towards it.
inline void LoadInterstitial(TestGame& game) {
    AttachAdPanel(game.Engine(), game.Ads());
    for (int i = 0; i < 61; ++i) {
        game.Frames(1);
        game.Ads().Flush();
    }
    game.Frames(1);
}

}  // namespace casekit
