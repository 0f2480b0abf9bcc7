#pragma once
// CaseOpen: opens a case: money check, the strip of ten cells scrolling under the marker, the drop.
#include <memory>
#include <vector>

#include "data/Case.h"
#include "data/PreparedOpening.h"
#include "data/Save.h"
#include "data/Weapon.h"
#include "data/WeaponRarity.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputEvent.h"
#include "engine/SingleInstance.h"
#include "engine/Tween.h"
#include "engine/Vec2.h"
#include "ui/TickStrip.h"

class RouletteWeaponViewer;
struct RarityLook;

class CaseOpen : public engine::Component, public TickStrip, public engine::SingleInstance<CaseOpen> {
public:
    static constexpr float ACTION_VALUE = 1;
    static constexpr float CELL_SPACING = 630;  // 10 cells make the 6300-unit belt
    static constexpr int CELL_COUNT = 10;
    static constexpr float BELT_LENGTH = CELL_SPACING * CELL_COUNT;
    static constexpr float RECYCLE_MARGIN = 300;  // how far past leftSide a cell goes before it moves
    static constexpr float MIN_TARGET = -25000, MAX_TARGET = -15000;
    static constexpr float MIN_DURATION = 3, MAX_DURATION = 5;

    bool IsScrolling = false;
    int LastDetected = -1;

    // Set by the scene.
    engine::Image* bgCaseImage = nullptr;
    engine::GameObject* openPanel = nullptr;
    engine::GameObject* caseViewPanel = nullptr;
    engine::GameObject* homePanel = nullptr;
    engine::GameObject* parent = nullptr;  // the strip, parent of the cells
    engine::GameObject* line = nullptr;    // the marker line
    // Builds one cell (a RouletteWeaponViewer and a BoxCollider) under the strip, placed by its index
    // among the strip's children, CELL_SPACING apart.
    engine::Template cellTemplate;
    engine::GameObject* leftSide = nullptr;  // left edge used for recycling cells
    engine::Vec2 startPosition;              // the strip's world position when the opening began
    // Optional: a flash over the band in the drop's colour for drops from FLASH_RARITY up.
    engine::Image* _winFlash = nullptr;
    const RarityLook* _look = nullptr;
    static constexpr WeaponRarity FLASH_RARITY = WeaponRarity::Ancient;

    // Refused while the strip still scrolls: a second tap would charge again and strand the first tween.
    // With `prepared` (and its drop), the strip stops on that very instance and the opening earns its
    // experience.
    void OpenCase(Case* currentCase, bool highChances, const PreparedOpening* prepared = nullptr);
    // Draws an opening's outcome before it runs, with the odds the strip would use.
    static PreparedOpening Prepare(const Case& currentCase, bool highChances);
    WeaponRarity GetRarity(const Case& currentCase, bool highChances);
    // Thin wrapper of the pure rule in DropOdds.
    static void ComputeChances(std::vector<int>& chances, int otherChances);
    // One of Candidates, chosen uniformly; nothing for a case without skins.
    static WeaponPtr GetWeaponByRarity(WeaponRarity rarity, const Case& currentCase);
    // The skins a cell of this rarity picks from: the case's skins of that rarity, in array order.
    static std::vector<WeaponPtr> Candidates(WeaponRarity rarity, const Case& currentCase);
    void OnScrollUpdate(Case* opened, bool highChances);
    void OnScrollComplete(Case* opened);
    // Hurries the running opening: the strip jumps to the end it was moving to and the opening ends
    // there as it would have (the same drop, the same draws); the ticks stop. Nothing when idle.
    void SkipToEnd();
    // The skin the running strip will stop on, found by moving the strip to its end and back; the belt
    // slots drawn on the way stay drawn, so the strip reaches that very skin. Nothing when idle.
    WeaponPtr PendingDrop();
    // A pause's copy of the save record gets the running opening's drop, as the hurry would make it
    // (the same instance the strip then gives).
    void SettleInto(Save& record);

    // The cells of the strip in child order.
    std::vector<RouletteWeaponViewer*> Cells() const;

    bool IsStripScrolling() const override { return IsScrolling; }
    int& StripLastDetected() override { return LastDetected; }

    // The game is closing: a strip still moving ends where it was going, so the paid drop is made.

    void Awake() override;
    void OnDestroy() override;

private:
    // The cell that ends under the marker, its local x there and its skin, found by moving the strip to
    // its end and back (the belt slots drawn on the way stay drawn). No cell when idle.
    struct StripEnd {
        RouletteWeaponViewer* cell = nullptr;
        float x = 0;
        WeaponPtr skin;
    };
    StripEnd FindEnd();
    // The running strip is made to stop on `drop`, which it then gives.
    void FixDrop(const WeaponSavePtr& drop);
    RouletteWeaponViewer* CellUnderLine() const;
    // The skin of the belt slot a recycled cell moves to. Slots are drawn in their order along the
    // belt, whichever cell asks first, so a jump to the end fills the strip as the full motion does.
    WeaponPtr SlotSkin(float cellX, Case* opened, bool highChances);
    void CountInterstitial();

    engine::TweenHandle _scroll;
    bool _advertPaid = false;           // the opening under way was a rewarded advert's reward
    std::vector<WeaponPtr> _slotSkins;  // belt slots past the first ten cells, in belt order
    float _firstCellX = 0;              // the first cell's local x when the opening began
    engine::Subscription _keys;
    engine::Subscription _settle;
    engine::Subscription _copy;
    Case* _opened = nullptr;  // the case of the running opening
    bool _highChances = false;
    float _scrollTarget = 0;
    WeaponSavePtr _preparedDrop;  // the drop a pause's copy holds, kept for the strip's end
};
