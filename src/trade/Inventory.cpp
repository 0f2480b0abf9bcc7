/*
 * Filters and sorts the owned skins into the list on screen, shows the details of one, and sells
 * them singly or in bulk. Sorting, searching, rarity toggles and completed sales go through
 * ShowSorted, which refills _shownSkins, the list BulkSaleSkins picks from. Sales take skins out
 * of PlayerData::WeaponsList, pay for them and list the rest again. _lastSort and _ascending let a
 * search, a toggle or a bulk sale keep the current order.
 */
#include "trade/Inventory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_set>

#include "data/Data.h"
#include "data/GameManager.h"
#include "data/NumberText.h"
#include "data/PlayerData.h"
#include "data/SkinTitle.h"
#include "data/WeaponQuality.h"
#include "data/WeaponRarity.h"
#include "engine/TextMarkup.h"
#include "trade/InventoryViewer.h"
#include "ui/GainFloat.h"
#include "ui/RarityLook.h"
#include "ui/SaleCheck.h"

namespace {

constexpr int kByRarity = 0, kByQuality = 1, kByPrice = 2;

// Rarity, quality and price all become a float, so one comparison serves the three orders.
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
    // The same test as Contract::IsEligible, so the counter agrees with the length of
    // Contract::EligibleList. It covers every owned skin, whatever the filter hides.
    Data::EligibleCounter = static_cast<int>(std::count_if(
        PlayerData::WeaponsList.begin(), PlayerData::WeaponsList.end(),
        [](const WeaponSavePtr& skin) { return skin->Weapon->Rarity < WeaponRarity::Ancient; }));
    ShowEmptyWarning();
    SortByRarity();
}

void Inventory::SortByRarity() { ShowSorted(kByRarity); }
void Inventory::SortByQuality() { ShowSorted(kByQuality); }
void Inventory::SortByPrice() { ShowSorted(kByPrice); }

void Inventory::TapSort(int sortIndex) {
    if (sortIndex < kByRarity || sortIndex > kByPrice) return;
    // The last argument is the ascending flag. Tapping another order starts it descending; tapping
    // the same one again flips it, so three taps on a new order give descending, ascending,
    // descending.
    ShowSorted(sortIndex, sortIndex == _lastSort && !_ascending);
}

// Equal keys keep their incoming order in both directions, because the sort is stable: prices 5,
// 9, 5 descending give 9, the first 5, the second 5. The keyed pointers refer into skins, which
// must not change until the result is copied out.
std::vector<WeaponSavePtr> Inventory::Sorted(const std::vector<WeaponSavePtr>& skins, int sortIndex,
                                             bool ascending) {
    // Keys computed once: the sort then compares plain numbers, which keeps ten thousand skins quick.
    std::vector<std::pair<float, const WeaponSavePtr*>> keyed;
    keyed.reserve(skins.size());
    for (const auto& skin : skins) keyed.emplace_back(SortKey(*skin, sortIndex), &skin);
    if (ascending)
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    else
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<WeaponSavePtr> sorted;
    sorted.reserve(keyed.size());
    for (const auto& entry : keyed) sorted.push_back(*entry.second);
    return sorted;
}

std::string Inventory::SummaryText(std::size_t count, double value) {
    return std::to_string(count) + (count == 1 ? " skin" : " skins") + "  \xC2\xB7  " +
           NumberText::Money(value);
}

void Inventory::ShowSorted(int sortIndex, bool ascending) {
    for (std::size_t i = 0; i < lines.size(); ++i) SetShown(lines[i], static_cast<int>(i) == sortIndex);
    _lastSort = sortIndex;
    _ascending = ascending;
    // The filter runs first, on the shared folded names, so only the skins it keeps are sorted.
    const auto& owned = PlayerData::WeaponsList;
    const bool filtering = _filter.IsActive();
    // Holds positions in owned instead of pointers; they stay right because owned is not changed
    // before they are read back below.
    std::vector<std::pair<float, std::uint32_t>> keyed;
    keyed.reserve(owned.size());
    for (std::size_t i = 0; i < owned.size(); ++i)
        if (!filtering || _filter.Matches(*owned[i]))
            keyed.emplace_back(SortKey(*owned[i], sortIndex), static_cast<std::uint32_t>(i));
    if (ascending)
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    else
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
    _shownSkins.clear();
    _shownSkins.reserve(keyed.size());
    _shownValue = 0;
    for (const auto& [key, index] : keyed) {
        const WeaponSavePtr& skin = owned[index];
        _shownSkins.push_back(skin);
        // A price that is infinite or not a number would spoil the whole total, so it is left out,
        // though its skin is still listed and counted.
        if (std::isfinite(skin->Price)) _shownValue += skin->Price;
    }
    if (summary) summary->SetText(SummaryText(_shownSkins.size(), _shownValue));
    // Meant for a filter that hides everything; an inventory with no skins at all gets
    // emptyWarning instead.
    SetShown(noMatch, _shownSkins.empty() && !owned.empty());
    // With the hook set, no rows are built here: it gets the count and takes over the display.
    if (ShowRows) return ShowRows(_shownSkins.size());
    if (parent) parent->DestroyChildren();
    if (!parent || !rowTemplate) return;
    for (const WeaponSavePtr& skin : _shownSkins) {
        engine::GameObject* row = rowTemplate(parent);
        auto* viewer = row ? row->GetComponent<InventoryViewer>() : nullptr;
        // The row's own skin, read back through the row: a capture small enough to need no allocation.
        if (viewer) viewer->InitializeWeapon(skin, [this, viewer] { ShowInfo(viewer->ws); });
    }
}

// Starts from _shownSkins, so a search or rarity filter also narrows what a bulk sale may take,
// and the result keeps the order on screen.
std::vector<WeaponSavePtr> Inventory::BulkSaleSkins(const BulkChoice& choice) const {
    const WeaponSave* best = PlayerData::Save.BestDrop.get();
    const auto isBest = [best](const WeaponSave& skin) {
        // A loaded best drop is a copy of the owned skin: the same values mark it.
        return best && !best->Id.empty() &&
               (&skin == best ||
                (skin.Id == best->Id && skin.SkinFloat == best->SkinFloat && skin.Price == best->Price &&
                 skin.IsStatTrack == best->IsStatTrack && skin.WeaponQuality == best->WeaponQuality));
    };
    std::vector<WeaponSavePtr> chosen;
    for (const WeaponSavePtr& skin : _shownSkins) {
        // The limit itself is excluded: at 1, a skin priced 0.99 goes and one priced 1 stays.
        if (!(skin->Price < choice.below)) continue;  // a price that is not a number is never sold here
        if (skin->IsStatTrack && !choice.statTrak) continue;
        if (skin->Weapon && skin->Weapon->Rarity >= WeaponRarity::Immortal && !choice.rarest) continue;
        if (!choice.bestDrop && isBest(*skin)) continue;
        chosen.push_back(skin);
    }
    return chosen;
}

int Inventory::SellAll(const std::vector<WeaponSavePtr>& skins, double& paid) {
    paid = 0;
    auto& owned = PlayerData::WeaponsList;
    // Looking skins up by address takes one pass over the owned list, instead of a search through
    // it for each skin sold. Null entries and repeats drop out here.
    std::unordered_set<const WeaponSave*> selling;
    for (const auto& skin : skins)
        if (skin) selling.insert(skin.get());
    // Only skins still owned are sold, each once, whatever the list passed in holds.
    std::vector<WeaponSavePtr> sold;
    // Stable, so the kept skins stay in acquisition order, which Contract::EligibleList depends on
    // for equal rarities.
    const auto kept = std::stable_partition(owned.begin(), owned.end(), [&](const WeaponSavePtr& skin) {
        return selling.count(skin.get()) == 0;
    });
    // The sold skins are moved out before the erase below destroys the tail they sit in.
    sold.assign(std::make_move_iterator(kept), std::make_move_iterator(owned.end()));
    owned.erase(kept, owned.end());
    // Nothing was owned any more: paid stays 0, and neither the balance nor the list is touched.
    if (sold.empty()) return 0;
    for (const auto& skin : sold) paid += skin->Price;
    // One payment covers the lot, and the skins are already out of the owned list when InvokeAll
    // runs.
    PlayerData::Pay(StatSource::CaseSales, paid);
    PlayerData::InvokeAll();
    // The details panel may be bound to one of the skins just sold, so its sell button goes dead.
    if (sellButton && _shown && selling.count(_shown.get())) sellButton->interactable = false;
    ShowEmptyWarning();
    // A negative _lastSort means no order has been shown yet, so rarity is used.
    ShowSorted(_lastSort < 0 ? kByRarity : _lastSort, _ascending);
    if (OnBulkSold) OnBulkSold();
    return static_cast<int>(sold.size());
}

void Inventory::Search(const std::string& typed) {
    _filter.SetQuery(typed);
    ShowSorted(_lastSort < 0 ? kByRarity : _lastSort, _ascending);
}

void Inventory::ToggleRarity(WeaponRarity rarity) {
    _filter.ToggleRarity(rarity);
    ShowSorted(_lastSort < 0 ? kByRarity : _lastSort, _ascending);
}

void Inventory::ShowInfo(const WeaponSavePtr& weapon) {
    if (!weapon) return;
    // Remembered so that SellWeapon and SellAll can tell whether the skin on the details panel is
    // the one sold.
    _shown = weapon;
    const Weapon& record = *weapon->Weapon;
    if (title) title->SetMarkup(SkinTitle(record, weapon->CollectionName));
    if (skin) {
        // An id without a picture blanks the image, so the previously opened skin's picture does
        // not linger.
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
        // The button is shared by every skin opened here; without this, one press would also run
        // the sales bound for earlier ones.
        sellButton->onClick.RemoveAllListeners();
        // The reference passed in may belong to a row that a later listing destroys, so the
        // handler captures its own pointer.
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
    PlayerData::Pay(StatSource::CaseSales, sold->Price);
    PlayerData::InvokeAll();
    GainFloat::Show(sold->Price);
    // Found again: the balance handlers ran in between.
    if (auto again = std::find(owned.begin(), owned.end(), sold); again != owned.end()) owned.erase(again);
    // The details panel stays on the sold skin; its button must not offer the sale twice.
    if (sellButton && sold == _shown) sellButton->interactable = false;
    ShowEmptyWarning();
    // Unlike a bulk sale, a single sale returns to the rarity order instead of keeping the last
    // one.
    SortByRarity();
}

void Inventory::HideInfo() {
    SetShown(infoPanel, false);
    SetShown(inventoryPanel, true);
}

// Looks at the owned list, not at _shownSkins, so a filter without matches does not raise this
// warning.
void Inventory::ShowEmptyWarning() { SetShown(emptyWarning, PlayerData::WeaponsList.empty()); }
