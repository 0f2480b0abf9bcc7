#pragma once
// Inventory: the inventory controller: the owned skins in three sort orders either way, the count and value
// of what is shown, the details panel, the sale of one skin and of every shown skin below a price.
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
    engine::Label* summary = nullptr;  // optional: the count and total value of the shown skins
    // Optional: a list that makes only the rows in view, told how many skins ShownSkins() holds; without
    // it every shown skin gets a row from rowTemplate under parent.
    std::function<void(std::size_t count)> ShowRows;
    // Optional: the layout's finishing touches on the details panel (rarity colours), run after filling it.
    std::function<void(const WeaponSave&)> OnInfoShown;

    // Sets the contract's eligible count, the empty warning, then the list by rarity.
    void ShowInventory();
    void SortByRarity();
    void SortByQuality();
    void SortByPrice();
    // A sort tab's tap: another order shows the higher keys first, the order already shown reverses.
    void TapSort(int sortIndex);
    bool Ascending() const { return _ascending; }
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

    // What the bulk sale leaves out unless the player ticks it in, and the price it sells below.
    struct BulkChoice {
        float below = 1;
        bool statTrak = false;  // StatTrak skins
        bool rarest = false;    // Immortal and up
        bool bestDrop = false;  // the skin that is the player's best drop
    };
    // The shown skins (after search and chips, in list order) that a bulk sale with `choice` sells.
    std::vector<WeaponSavePtr> BulkSaleSkins(const BulkChoice& choice) const;
    // Sells every skin of `skins` still owned: each booked as a single sale is, the balance paid once,
    // the list rebuilt once and one save write (`OnBulkSold`). Returns the count sold and `paid`.
    int SellAll(const std::vector<WeaponSavePtr>& skins, double& paid);
    // Run once after a bulk sale; the scene writes the save here.
    std::function<void()> OnBulkSold;

    // The skins the list shows, in its order, and their count and summed price.
    const std::vector<WeaponSavePtr>& ShownSkins() const { return _shownSkins; }
    double ShownValue() const { return _shownValue; }
    // "1,234 skins · 56.78 $" (one skin: "1 skin · ...").
    static std::string SummaryText(std::size_t count, double value);

    // The skin the details panel was last filled with.
    const WeaponSavePtr& ShownSkin() const { return _shown; }
    // The index of the marker shown by the last sort (-1 before any).
    int LastSort() const { return _lastSort; }

    void Awake() override;

    // The owned skins in the order a sort shows them: stable, higher keys first (lower first when
    // `ascending`); skins with equal keys keep their order either way.
    static std::vector<WeaponSavePtr> Sorted(const std::vector<WeaponSavePtr>& skins, int sortIndex,
                                             bool ascending = false);

private:
    void ShowSorted(int sortIndex, bool ascending = false);
    void ShowEmptyWarning();

    WeaponSavePtr _shown;
    SkinFilter _filter;
    int _lastSort = -1;
    bool _ascending = false;
    std::vector<WeaponSavePtr> _shownSkins;
    double _shownValue = 0;
};
