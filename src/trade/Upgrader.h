#pragma once
// Upgrader: risks one owned skin, the base, for a dearer target at a chance set by their prices: the two
// pickers, the chance circle, the arrow's spin, the result through the drop view and the short history.
#include <functional>
#include <string>
#include <vector>

#include "casino/Casino.h"
#include "data/GameStatus.h"
#include "data/Save.h"
#include "data/WeaponSave.h"
#include "engine/Button.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "trade/SkinFilter.h"
#include "trade/UpgraderOdds.h"

class WindowBase;

class Upgrader : public Casino {
public:
    static constexpr float MIN_PRICE = UpgraderOdds::MIN_PRICE;
    static constexpr float MAX_PRICE = UpgraderOdds::MAX_PRICE;
    static constexpr float MIN_CHANCE = UpgraderOdds::MIN_CHANCE;
    static constexpr float MAX_CHANCE = UpgraderOdds::MAX_CHANCE;
    static constexpr float ACTION_VALUE = 1;  // declared; the upgrader reports nothing to the adverts
    static constexpr float SPIN_DURATION = 3.5f;
    static constexpr float FILL_STEP = 0.02f;  // of the circle's fill per frame

    // Set by the scene.
    engine::GameObject* _parent = nullptr;  // rows of the skin picker
    engine::GameObject* _baseParent = nullptr;
    engine::GameObject* _targetParent = nullptr;
    engine::Template pickerRowTemplate;  // a row carrying an InventoryViewer
    engine::Template slotTemplate;       // a view carrying an UpgraderWeaponViewer
    float _endingDuration = 1.5f;
    int _lowChanceTargetCount = 4;
    int _mediumChanceTargetCount = 4;
    int _highChanceTargetCount = 4;
    engine::GameObject* _arrow = nullptr;
    engine::Image* _chanceCircle = nullptr;  // its object's Animator has "Win", "Lose" and "Default"
    engine::Label* _chanceText = nullptr;
    engine::Label* _chanceType = nullptr;
    engine::Button* _upgradeButton = nullptr;
    engine::Label* _emptyWarning = nullptr;
    engine::Button* _clearBase = nullptr;
    engine::Button* _clearTarget = nullptr;
    engine::GameObject* _noneMarkBase = nullptr;
    engine::GameObject* _noneMarkTarget = nullptr;
    engine::GameObject* _inArrows = nullptr;   // its Animator has "Arrows"
    engine::GameObject* _outArrows = nullptr;  // its Animator has "Arrows"
    engine::Template historyCellTemplate;      // a cell carrying a GameHistoryCellView
    engine::GameObject* _historyParent = nullptr;
    engine::Label* _noOnePlayedWarning = nullptr;
    int _historyLength = 10;
    // The weapon selection window the pickers open on top of the upgrader.
    WindowBase* _selectionWindow = nullptr;

    WeaponSavePtr _baseWeapon;
    WeaponSavePtr _targetWeapon;
    engine::GameObject* _base = nullptr;
    engine::GameObject* _target = nullptr;
    float _minTargetPrice = 0;
    float _maxTargetPrice = 0;
    float _gameChance = 0;

    void InitGame() override;
    void ShowAvailableForUpgrade();
    void ShowAvailableTarget();
    void ResetSelected();
    void ResetTarget();
    void StartGame();
    // The picker closed without a choice: the controls the picker locked come back.
    void ClosePicker();
    // The picker's search and rarity chips, as the inventory's, over the skins it was filled with.
    void PickerSearch(const std::string& typed);
    void PickerToggleRarity(WeaponRarity rarity);
    const SkinFilter& PickerFilter() const { return _pickerFilter; }
    // The price tab: cheapest first, a second tap dearest first; a new picker list starts in its own order.
    void PickerSortByPrice();
    // 0: the list's own order, 1: cheapest first, -1: dearest first.
    int PickerPriceOrder() const { return _pickerPriceOrder; }
    // Optional: a list that makes only the rows in view, told how many skins PickerShown() holds; without
    // it every skin gets a row from pickerRowTemplate under _parent.
    std::function<void(std::size_t count)> ShowRows;
    // A picker row's choice: the base or the target, as the picker was opened for.
    void ChoosePicked(WeaponSavePtr skin);
    // Optional: run when the picker is filled afresh (its price order starts over).
    std::function<void()> OnPickerFilled;
    // The skins the picker shows now, top to bottom.
    const std::vector<WeaponSavePtr>& PickerShown() const { return _pickerShown; }

    // A game runs from the spin's start to the end of its ending.
    bool IsPlaying() const { return _phase != Phase::Idle; }
    // The skins the base picker offers, in its order.
    static std::vector<WeaponSavePtr> Bases();
    // Fresh instances of the catalogue drawn into the three bands for a base price, in list order, StatTrak
    // cleared; a band without a candidate adds nothing.
    static std::vector<WeaponSavePtr> DrawTargets(float basePrice, int lowCount, int mediumCount,
                                                  int highCount);
    // Ascending by the skins' comparison, in a way that stays sound for its ties across rarities.
    static void SortAscending(std::vector<WeaponSavePtr>& skins);

    void Awake() override;
    void OnDestroy() override;
    ~Upgrader() override;

private:
    enum class Phase { Idle, Spinning, Ending };

    void OnBaseSelected(WeaponSavePtr selected);
    void OnTargetSelected(WeaponSavePtr selected);
    void CalculateChance();
    void OnSpinCompleted();
    engine::Routine Ending(bool isWin);
    engine::Routine FillChance();
    void UpdateUpgraderHistory(GameStatus gameStatus);
    void InitHistory();
    // Before the save at quit: a game in flight is booked as it would have ended (its stop is drawn), and
    // a won skin still in the drop view is kept.
    void Settle();
    // The same for a pause's copy of the save record: the won target (unless the drop view holds it)
    // and the game's history entry; the live game goes on.
    void SettleInto(Save& record) const;
    // Whether the game under way ends in a win: its stop was drawn when the spin began.
    bool PendingWin() const;
    // Appends a result, keeping at most `limit` entries (the oldest go first).
    static void BookHistory(std::vector<GameStatus>& history, GameStatus status, int limit);
    void OfferTarget();
    void ShowPicker(const std::vector<WeaponSavePtr>& skins, void (Upgrader::*choose)(WeaponSavePtr));
    void ShowPickerRows();
    engine::GameObject* MakeSlot(engine::GameObject* parent, const WeaponSavePtr& skin);

    Phase _phase = Phase::Idle;
    bool _isWin = false;
    bool _targetOffered = false;  // the drop view has been given the won target
    bool _historyBooked = false;
    float _spin = 0;  // degrees of the turn drawn for the running game
    engine::TweenHandle _spinTween;
    engine::RoutineHandle _fill;
    engine::RoutineHandle _ending;
    engine::Subscription _settle;
    engine::Subscription _copy;
    std::vector<WeaponSavePtr> _pickerSkins;  // what the picker was filled with, in its own order
    std::vector<WeaponSavePtr> _pickerShown;
    void (Upgrader::*_pickerChoose)(WeaponSavePtr) = nullptr;
    SkinFilter _pickerFilter;
    int _pickerPriceOrder = 0;
};
