#pragma once
// Inventory: the inventory controller: the owned skins in three sort orders, the details panel, the sale.
#include <array>
#include <functional>
#include <vector>

#include "data/WeaponSave.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/SingleInstance.h"
#include "trade/SkinFilter.h"

class Inventory : public engine::Component, public engine::SingleInstance<Inventory> {
public:
    engine::GameObject* inventoryPanel = nullptr;
    engine::GameObject* emptyWarning = nullptr;
    engine::GameObject* noMatch = nullptr;       // shown when skins are owned but the filter leaves none
    engine::GameObject* parent = nullptr;        // one row per owned skin, in display order
    engine::Template rowTemplate;                // builds a row carrying an InventoryViewer
    std::array<engine::GameObject*, 3> lines{};  // sort markers: rarity, wear grade, price
    engine::GameObject* infoPanel = nullptr;
    engine::Label* title = nullptr;
    engine::Label* description = nullptr;
    engine::Label* price = nullptr;
    engine::Image* skin = nullptr;
    engine::Image* rarity = nullptr;
    engine::Image* collection = nullptr;
    engine::Button* sellButton = nullptr;
    // Optional: the layout's finishing touches on the details panel (rarity colours), run after filling it.
    std::function<void(const WeaponSave&)> OnInfoShown;

    // Sets the contract's eligible count, the empty warning, then the list by rarity.
    void ShowInventory();
    void SortByRarity();
    void SortByQuality();
    void SortByPrice();
    void ShowInfo(const WeaponSavePtr& weapon);
    // Pays the full price and removes that very object from the owned skins; a skin no longer owned
    // (sold already) is neither paid for nor removed.
    void SellWeapon(const WeaponSavePtr& weapon);
    // Back from the details panel to the list.
    void HideInfo();

    // Narrow the list by a typed part of a name, or by rarity chips; the last sort order stays.
    void Search(const std::string& typed);
    void ToggleRarity(WeaponRarity rarity);
    const SkinFilter& Filter() const { return _filter; }

    // The skin the details panel was last filled with.
    const WeaponSavePtr& ShownSkin() const { return _shown; }
    // The index of the marker shown by the last sort (-1 before any).
    int LastSort() const { return _lastSort; }

    void Awake() override;

    // The owned skins in the order a sort shows them: stable, higher keys first.
    static std::vector<WeaponSavePtr> Sorted(const std::vector<WeaponSavePtr>& skins, int sortIndex);

private:
    void ShowSorted(int sortIndex);
    void ShowEmptyWarning();

    WeaponSavePtr _shown;
    SkinFilter _filter;
    int _lastSort = -1;
};
