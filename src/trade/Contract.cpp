/*
 * Trades the selected skins for one drawn from the next rarity up. ShowContractItems starts a
 * round; SelectSkin narrows the eligible list to the chosen rarity and takes the skin out of it,
 * and ClearSkin puts it back. The two lists, the counters in Data and the rows on screen have to
 * change together, after which OnSkinSelected tells the listeners. ConfirmContract draws the
 * result, books it, shows it and removes the traded skins; CloseResult then begins a new round.
 */
#include "trade/Contract.h"

#include <algorithm>
#include <array>

#include "ads/AdManager.h"
#include "data/Data.h"
#include "data/ItemAt.h"
#include "data/NumberText.h"
#include "data/PlayerData.h"
#include "data/SkinInstances.h"
#include "data/SkinTitle.h"
#include "data/WeaponQuality.h"
#include "engine/Random.h"
#include "progression/Battlepass.h"
#include "trade/ContractViewers.h"
#include "trade/Inventory.h"
#include "ui/AudioManager.h"
#include "ui/SaleCheck.h"

namespace {

// Compares pointers, so an equal skin held as a separate copy stays; a skin that is not in the
// list changes nothing.
void Erase(std::vector<WeaponSavePtr>& list, const WeaponSavePtr& skin) {
    if (const auto found = std::find(list.begin(), list.end(), skin); found != list.end()) list.erase(found);
}

}  // namespace

bool Contract::IsEligible(const WeaponSave& skin) { return skin.Weapon->Rarity < WeaponRarity::Ancient; }

std::vector<WeaponSavePtr> Contract::EligibleList() {
    // The contract order in two passes, without a comparison sort: count each eligible rarity, then place
    // every skin after the rarer ones, in acquisition order.
    constexpr auto kEligible = static_cast<std::size_t>(WeaponRarity::Ancient);
    std::array<std::size_t, kEligible> counts{};
    // Rank 0 is the highest eligible rarity: if kEligible were 5, rarity 4 would get rank 0 and
    // rarity 0 rank 4. The clamp keeps a value below 0 inside the arrays.
    const auto rank = [](const WeaponSave& skin) {
        const int rarity =
            std::clamp(static_cast<int>(skin.Weapon->Rarity), 0, static_cast<int>(kEligible) - 1);
        return kEligible - 1 - static_cast<std::size_t>(rarity);
    };
    for (const auto& skin : PlayerData::WeaponsList)
        if (IsEligible(*skin)) ++counts[rank(*skin)];
    // next holds where each rank's block begins: counts of 2, 0 and 3 give 0, 2 and 2, with a
    // total of 5.
    std::array<std::size_t, kEligible> next{};
    std::size_t total = 0;
    for (std::size_t r = 0; r < kEligible; ++r) {
        next[r] = total;
        total += counts[r];
    }
    std::vector<WeaponSavePtr> list(total);
    // Must pass the same skins as the counting loop, or slots would stay null or blocks overrun.
    // With a block beginning at 2, its first skin lands at 2 and its second at 3.
    for (const auto& skin : PlayerData::WeaponsList)
        if (IsEligible(*skin)) list[next[rank(*skin)]++] = skin;
    return list;
}

// The empty list is static because a reference is returned; a local one would be gone by the time
// the caller read it.
const std::vector<WeaponSavePtr>& Contract::EligibleShown() const {
    static const std::vector<WeaponSavePtr> kNone;
    return _heldBack ? kNone : eligibleSkins;
}

void Contract::DestroyAll(engine::GameObject* parent) {
    if (parent) parent->DestroyChildren();
}

std::vector<ContractViewers*> Contract::RowsOf(engine::GameObject* area) {
    std::vector<ContractViewers*> rows;
    if (!area) return rows;
    for (int i = 0; i < area->ChildCount(); ++i)
        if (auto* row = area->GetChild(i)->GetComponent<ContractViewers>()) rows.push_back(row);
    return rows;
}

void Contract::AddEligibleRow(const WeaponSavePtr& skin) {
    if (!eligibleScroll || !rowTemplate) return;
    engine::GameObject* row = rowTemplate(eligibleScroll);
    // The handler keeps its own copy of the pointer, since the reference passed in may point into
    // eligibleSkins, which selecting changes.
    if (auto* viewer = row ? row->GetComponent<ContractViewers>() : nullptr)
        viewer->InitializeWeapon(skin, [this, skin] { SelectSkin(skin); });
}

void Contract::AddSelectedRow(const WeaponSavePtr& skin) {
    if (!selectedScroll || !rowTemplate) return;
    engine::GameObject* row = rowTemplate(selectedScroll);
    if (auto* viewer = row ? row->GetComponent<ContractViewers>() : nullptr)
        viewer->InitializeWeapon(skin, [this, skin] { ClearSkin(skin); });
}

void Contract::ShowEligible() {
    if (ShowRows) return ShowRows(EligibleShown().size());
    DestroyAll(eligibleScroll);
    for (const auto& skin : EligibleShown()) AddEligibleRow(skin);
}

void Contract::ShowContractItems() {
    eligibleSkins = EligibleList();
    Data::EligibleCounter = static_cast<int>(eligibleSkins.size());
    Data::SelectedCounter = 0;
    // Listeners can rely on the counters here, but selectedSkins and the rows are reset only after
    // they have run.
    OnSkinSelected.Invoke();
    selectedSkins.clear();
    _heldBack = false;
    DestroyAll(selectedScroll);
    ShowEligible();
}

void Contract::SelectSkin(WeaponSavePtr weapon) {
    if (!weapon) return;
    // The listed skins of every other rarity leave with the chosen one, in one pass.
    const WeaponRarity rarity = weapon->Weapon->Rarity;
    bool listed = false;
    if (!_heldBack) {
        const auto left =
            std::remove_if(eligibleSkins.begin(), eligibleSkins.end(), [&](const WeaponSavePtr& shown) {
                if (shown == weapon) listed = true;
                return shown == weapon || shown->Weapon->Rarity != rarity;
            });
        // Counts everything that leaves, not just the chosen skin: with 12 listed, 4 of them of
        // its rarity, choosing one leaves 3 and takes 9 off. Later choices find one rarity left
        // and take off 1.
        Data::EligibleCounter -= static_cast<int>(eligibleSkins.end() - left);
        eligibleSkins.erase(left, eligibleSkins.end());
    }
    if (listed) selectedSkins.push_back(weapon);
    Data::SelectedCounter += 1;
    AddSelectedRow(weapon);
    if (Data::SelectedCounter == CONTRACT_SIZE) {
        // The other skins of the rarity are held back in eligibleSkins until one is un-selected.
        _heldBack = true;
        Data::EligibleCounter = 0;
    }
    ShowEligible();
    OnSkinSelected.Invoke();
}

void Contract::ClearSkin(WeaponSavePtr weapon) {
    if (!weapon) return;
    // SelectedRows returns a separate vector, so destroying a row does not disturb the loop. The
    // rows decide what is un-selected: the counter drops once per row bound to this skin.
    for (ContractViewers* row : SelectedRows()) {
        if (row->ws != weapon) continue;
        engine::GameObject::Destroy(row->gameObject());
        Data::SelectedCounter -= 1;
        Erase(selectedSkins, weapon);
    }
    // With nothing selected the rarity is open again, so the list is rebuilt from the owned skins
    // instead of being extended.
    if (Data::SelectedCounter <= 0) {
        eligibleSkins = EligibleList();
        Data::EligibleCounter = static_cast<int>(eligibleSkins.size());
    } else {
        Data::EligibleCounter += 1;
        // The counter was set to 0 at ten while eligibleSkins kept its entries. With 13 skins of
        // the rarity, 3 are held back, so un-selecting one gives 0 + 1 + 3 = 4, matching the list
        // once the skin is appended below.
        if (_heldBack) {
            // The eligible area was emptied at ten: the held-back skins come back first.
            Data::EligibleCounter += static_cast<int>(eligibleSkins.size());
        }
        // Goes to the end of the list, not back to its place in acquisition order; the next full
        // rebuild restores that.
        eligibleSkins.push_back(weapon);
    }
    _heldBack = false;
    ShowEligible();
    OnSkinSelected.Invoke();
}

void Contract::ClearAllSelected() {
    if (eligibleScroll) eligibleScroll->SetActive(true);
    DestroyAll(selectedScroll);
    Data::SelectedCounter = 0;
    eligibleSkins = EligibleList();
    _heldBack = false;
    ShowEligible();
    Data::EligibleCounter = static_cast<int>(eligibleSkins.size());
    // As in ShowContractItems, the listeners run before selectedSkins is emptied.
    OnSkinSelected.Invoke();
    selectedSkins.clear();
}

std::vector<WeaponPtr> Contract::Candidates(const std::vector<WeaponSavePtr>& skins) {
    std::vector<WeaponPtr> candidates;
    if (skins.empty()) return candidates;
    // Reads the rarity of the first skin alone, so the caller must pass skins of one rarity, as
    // SelectSkin's narrowing provides.
    const WeaponRarity next = static_cast<WeaponRarity>(static_cast<int>(skins.front()->Weapon->Rarity) + 1);
    std::vector<const Case*> cases;
    for (const auto& skin : skins) {
        const auto found = Data::CasesDictionary.find(skin->CollectionName);
        // A skin of a collection the catalogue no longer has (an old save) brings no case.
        if (found == Data::CasesDictionary.end() || !found->second) continue;
        // A case counts once however many of the skins come from it: ten skins of one collection
        // add its weapons once, not ten times.
        if (std::find(cases.begin(), cases.end(), found->second) == cases.end())
            cases.push_back(found->second);
    }
    for (const Case* involved : cases)
        for (const auto& entry : involved->Weapons)
            if (entry->Rarity == next) candidates.push_back(entry);
    return candidates;
}

void Contract::ConfirmContract() {
    if (selectedSkins.empty()) return;
    const int r = static_cast<int>(selectedSkins.front()->Weapon->Rarity);
    const std::vector<WeaponPtr> candidates = Candidates(selectedSkins);
    // Leaves before anything is booked or removed, so a selection with no possible result stays as
    // it was.
    if (candidates.empty()) return;
    auto& random = engine::Random::Shared();
    const WeaponPtr& drawn =
        candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
    const WeaponSavePtr received = SkinInstances::InitWeaponSave(drawn, false, true);
    double given = 0;
    for (const auto& skin : selectedSkins) given += skin->Price;
    // Books the net change: skins worth 15 in total traded for one worth 22 give +7, for one worth
    // 9 give -6.
    PlayerData::BookValue(StatSource::Contract, static_cast<double>(received->Price) - given);

    PlayerData::WeaponsList.push_back(received);
    auto& collected = PlayerData::Save.CollectorWeapons;
    if (std::find(collected.begin(), collected.end(), received->Weapon->Id) == collected.end())
        collected.push_back(received->Weapon->Id);

    ShowResult(received, r + 1);
    if (sellButton) {
        sellButton->interactable = true;
        // The button is reused from trade to trade; without this, it would still carry the sale of
        // an earlier result.
        sellButton->onClick.RemoveAllListeners();
        sellButton->onClick.AddListener([this, received] {
            SaleCheck::Sell(*received, [this, received] {
                if (Inventory::Instance) Inventory::Instance->SellWeapon(received);
                CloseResult();
            });
        });
    }
    if (viewPanel) viewPanel->SetActive(true);
    // r + 1 is the rarity Candidates looked for, so the sound and the icon in ShowResult belong to
    // the received skin.
    const engine::SoundClip* sound = ItemAt(Data::Config.RaritySounds, r + 1);
    if (AudioManager::Instance && sound) AudioManager::Instance->PlaySound(*sound);

    // The traded skins leave the owned list before ShowInventory below, so the inventory shows the
    // received skin without them. selectedSkins is read by this loop and can be cleared only
    // afterwards.
    for (const auto& traded : selectedSkins) Erase(PlayerData::WeaponsList, traded);
    selectedSkins.clear();
    PlayerData::GainExp(random, MIN_EXP, MAX_EXP);
    if (PlayerData::IsOperationRunning()) BattlepassOnContract(received->Weapon);
    if (Inventory::Instance) Inventory::Instance->ShowInventory();
    CountInterstitial();
}

void Contract::ShowResult(const WeaponSavePtr& received, int resultRarity) {
    const Weapon& record = *received->Weapon;
    if (title) title->SetMarkup(SkinTitle(record, received->CollectionName));
    if (weapon) weapon->sprite = record.SkinSprite;
    const engine::Sprite* icon = ItemAt(Data::Config.RarityIcons, resultRarity);
    if (rarity) rarity->sprite = icon ? *icon : engine::Sprite{};
    if (collection) {
        // An unknown collection blanks the picture, which would otherwise still show that of an
        // earlier result.
        const auto found = Data::CollectionsSprites.find(received->CollectionName);
        collection->sprite = found != Data::CollectionsSprites.end() ? found->second : engine::Sprite();
    }
    if (description)
        description->SetText("Quality: " + QualityName(received->WeaponQuality) +
                             " \nFloat: " + NumberText::Format(received->SkinFloat));
    if (price) price->SetText(NumberText::Format(received->Price) + "$");
    if (OnResultShown) OnResultShown(*received);
}

void Contract::CloseResult() {
    if (viewPanel) viewPanel->SetActive(false);
    ShowContractItems();
}

void Contract::BattlepassOnContract(const WeaponPtr& received) {
    // The report is made even without a Battlepass instance; only the notification needs one.
    Battlepass::ReportThird(received.get(), ThirdQuestType::Contract);
    if (Battlepass::Instance) Battlepass::Instance->Notify();
}

void Contract::CountInterstitial() {
    if (AdManager::Instance) AdManager::Instance->CheckForInterstitial(ACTION_VALUE);
}
