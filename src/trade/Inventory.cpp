#include "trade/Inventory.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/Data.h"
#include "data/NumberText.h"
#include "data/PlayerData.h"
#include "data/SkinTitle.h"
#include "data/WeaponQuality.h"
#include "data/WeaponRarity.h"
#include "engine/TextMarkup.h"
#include "stats/Statistics.h"
#include "trade/InventoryViewer.h"
#include "ui/GainFloat.h"
#include "ui/RarityLook.h"
#include "ui/SaleCheck.h"

namespace {

constexpr int kByRarity = 0, kByQuality = 1, kByPrice = 2;

float SortKey(const WeaponSave& skin, int sortIndex) {
    switch (sortIndex) {
        case kByRarity:
            return static_cast<float>(skin.Weapon->Rarity);
        case kByQuality:
            return static_cast<float>(skin.WeaponQuality);
        default:
            // A price that is not a number (a damaged save) sinks to the end instead of breaking the order.
            return std::isnan(skin.Price) ? -std::numeric_limits<float>::infinity() : skin.Price;
    }
}

void SetShown(engine::GameObject* obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

}  // namespace

void Inventory::Awake() { RegisterInstance(this); }

void Inventory::ShowInventory() {
    Data::EligibleCounter = static_cast<int>(std::count_if(
        PlayerData::WeaponsList.begin(), PlayerData::WeaponsList.end(),
        [](const WeaponSavePtr& skin) { return skin->Weapon->Rarity < WeaponRarity::Ancient; }));
    ShowEmptyWarning();
    SortByRarity();
}

void Inventory::SortByRarity() { ShowSorted(kByRarity); }
void Inventory::SortByQuality() { ShowSorted(kByQuality); }
void Inventory::SortByPrice() { ShowSorted(kByPrice); }

std::vector<WeaponSavePtr> Inventory::Sorted(const std::vector<WeaponSavePtr>& skins, int sortIndex) {
    // Keys computed once: the sort then compares plain numbers, which keeps ten thousand skins quick.
    std::vector<std::pair<float, const WeaponSavePtr*>> keyed;
    keyed.reserve(skins.size());
    for (const auto& skin : skins) keyed.emplace_back(SortKey(*skin, sortIndex), &skin);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<WeaponSavePtr> sorted;
    sorted.reserve(keyed.size());
    for (const auto& entry : keyed) sorted.push_back(*entry.second);
    return sorted;
}

void Inventory::ShowSorted(int sortIndex) {
    if (parent) parent->DestroyChildren();
    for (std::size_t i = 0; i < lines.size(); ++i) SetShown(lines[i], static_cast<int>(i) == sortIndex);
    _lastSort = sortIndex;
    const bool filtering = _filter.IsActive();
    int shown = 0;
    if (parent && rowTemplate)
        for (const WeaponSavePtr& skin : Sorted(PlayerData::WeaponsList, sortIndex)) {
            if (filtering && !_filter.Matches(*skin)) continue;
            ++shown;
            engine::GameObject* row = rowTemplate(parent);
            auto* viewer = row ? row->GetComponent<InventoryViewer>() : nullptr;
            // The row's own skin, read back through the row: a capture small enough to need no allocation.
            if (viewer) viewer->InitializeWeapon(skin, [this, viewer] { ShowInfo(viewer->ws); });
        }
    SetShown(noMatch, shown == 0 && !PlayerData::WeaponsList.empty());
}

void Inventory::Search(const std::string& typed) {
    _filter.SetQuery(typed);
    ShowSorted(_lastSort < 0 ? kByRarity : _lastSort);
}

void Inventory::ToggleRarity(WeaponRarity rarity) {
    _filter.ToggleRarity(rarity);
    ShowSorted(_lastSort < 0 ? kByRarity : _lastSort);
}

void Inventory::ShowInfo(const WeaponSavePtr& weapon) {
    if (!weapon) return;
    _shown = weapon;
    const Weapon& record = *weapon->Weapon;
    if (title) title->SetText(SkinTitle(record, weapon->CollectionName));
    if (skin) {
        const auto found = Data::WeaponsSprites.find(weapon->Id);
        skin->sprite = found != Data::WeaponsSprites.end() ? found->second : engine::Sprite();
    }
    if (rarity) rarity->sprite = RarityLook::PictureOf(Data::Config.RarityIcons, record.Rarity);
    if (collection) {
        const auto found = Data::CollectionsSprites.find(weapon->CollectionName);
        collection->sprite = found != Data::CollectionsSprites.end() ? found->second : engine::Sprite();
    }
    if (description)
        description->SetText("Quality: " + QualityName(weapon->WeaponQuality) +
                             " \nFloat: " + NumberText::Format(weapon->SkinFloat));
    if (price) price->SetText(NumberText::Format(weapon->Price) + "$");
    SetShown(inventoryPanel, false);
    SetShown(infoPanel, true);
    if (OnInfoShown) OnInfoShown(*weapon);
    if (sellButton) {
        sellButton->interactable = true;
        sellButton->onClick.RemoveAllListeners();
        WeaponSavePtr bound = weapon;
        sellButton->onClick.AddListener(
            [this, bound] { SaleCheck::Sell(*bound, [this, bound] { SellWeapon(bound); }); });
    }
}

void Inventory::SellWeapon(const WeaponSavePtr& weapon) {
    if (!weapon) return;
    auto& owned = PlayerData::WeaponsList;
    const auto found = std::find(owned.begin(), owned.end(), weapon);
    // A second tap on the same sell button finds the skin gone: paying again would mint money.
    if (found == owned.end()) return;
    const WeaponSavePtr sold = weapon;  // the caller's reference may live in the list being changed
    if (Statistics::Instance) Statistics::Instance->Money(StatSource::CaseSales, sold->Price);
    PlayerData::SetMoney(PlayerData::Money() + sold->Price);
    PlayerData::InvokeAll();
    GainFloat::Show(sold->Price);
    // Found again: the balance handlers ran in between.
    if (auto again = std::find(owned.begin(), owned.end(), sold); again != owned.end()) owned.erase(again);
    // The details panel stays on the sold skin; its button must not offer the sale twice.
    if (sellButton && sold == _shown) sellButton->interactable = false;
    ShowEmptyWarning();
    SortByRarity();
}

void Inventory::HideInfo() {
    SetShown(infoPanel, false);
    SetShown(inventoryPanel, true);
}

void Inventory::ShowEmptyWarning() { SetShown(emptyWarning, PlayerData::WeaponsList.empty()); }
