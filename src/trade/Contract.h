#pragma once
// Contract: the ten-for-one trade: the eligible and selected areas, the counters, the trade and its result.
#include <cstddef>
#include <functional>
#include <vector>

#include "data/Weapon.h"
#include "data/WeaponSave.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"

class ContractViewers;

class Contract : public engine::Component {
public:
    // Raised after every change of the two counters by the selection operations.
    static inline engine::Event<> OnSkinSelected;

    static constexpr float ACTION_VALUE = 0.5f;
    static constexpr int CONTRACT_SIZE = 10;
    static constexpr int MIN_EXP = 30, MAX_EXP = 39;

    // Set by the scene.
    engine::Template rowTemplate;                  // builds a row carrying a ContractViewers, in either area
    engine::GameObject* eligibleScroll = nullptr;  // rows of the eligible area
    engine::GameObject* selectedScroll = nullptr;  // rows of the selected area, in order of selection
    engine::GameObject* viewPanel = nullptr;
    engine::Label* description = nullptr;
    engine::Label* price = nullptr;
    engine::Label* title = nullptr;
    engine::Image* collection = nullptr;
    engine::Image* weapon = nullptr;
    engine::Image* rarity = nullptr;
    engine::Button* sellButton = nullptr;
    // Optional: the layout's finishing touches on the result panel (rarity colours), run after filling it.
    std::function<void(const WeaponSave&)> OnResultShown;
    // Optional: a list that makes only the rows in view, told how many skins EligibleShown() holds; without
    // it every listed skin gets a row from rowTemplate under eligibleScroll.
    std::function<void(std::size_t count)> ShowRows;

    // The eligible skins in the area's order; while ten are selected, those of their rarity held back.
    std::vector<WeaponSavePtr> eligibleSkins;
    std::vector<WeaponSavePtr> selectedSkins;
    // What the eligible area lists, in its order: eligibleSkins, or nothing while ten are selected.
    const std::vector<WeaponSavePtr>& EligibleShown() const;

    void ShowContractItems();
    void SelectSkin(WeaponSavePtr weapon);
    void ClearSkin(WeaponSavePtr weapon);
    void ClearAllSelected();
    void ConfirmContract();
    // Hides the result panel and starts afresh: the trade leaves its selected rows behind.
    void CloseResult();

    static void DestroyAll(engine::GameObject* parent);
    // Below Ancient: the rarities a contract takes.
    static bool IsEligible(const WeaponSave& skin);
    // The owned eligible skins in contract order: rarity highest first, equal rarities in acquisition order.
    static std::vector<WeaponSavePtr> EligibleList();
    // Every skin of rarity r + 1 in the cases of the skins' collections: case after case in order of first
    // appearance, each case once, each case's skins in their order.
    static std::vector<WeaponPtr> Candidates(const std::vector<WeaponSavePtr>& skins);

    // The rows of an area, top to bottom.
    std::vector<ContractViewers*> EligibleRows() const { return RowsOf(eligibleScroll); }
    std::vector<ContractViewers*> SelectedRows() const { return RowsOf(selectedScroll); }

private:
    static std::vector<ContractViewers*> RowsOf(engine::GameObject* area);
    void AddEligibleRow(const WeaponSavePtr& skin);
    void AddSelectedRow(const WeaponSavePtr& skin);
    // Lists EligibleShown() in the eligible area.
    void ShowEligible();
    void ShowResult(const WeaponSavePtr& received, int resultRarity);

    // Calls into other areas, each at its place in the order of a trade.
    void BattlepassOnContract(const WeaponPtr& received);
    void CountInterstitial();

    bool _heldBack = false;  // ten are selected: the eligible area lists nothing
};
