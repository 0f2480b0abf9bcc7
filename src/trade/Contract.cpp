#include "trade/Contract.h"

#include <algorithm>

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

void Erase(std::vector<WeaponSavePtr>& list, const WeaponSavePtr& skin) {
    if (const auto found = std::find(list.begin(), list.end(), skin); found != list.end()) list.erase(found);
}

}  // namespace

bool Contract::IsEligible(const WeaponSave& skin) { return skin.Weapon->Rarity < WeaponRarity::Ancient; }

void Contract::Sort(std::vector<WeaponSavePtr>& weaponSaves) {
    std::stable_sort(
        weaponSaves.begin(), weaponSaves.end(),
        [](const WeaponSavePtr& a, const WeaponSavePtr& b) { return a->Weapon->Rarity > b->Weapon->Rarity; });
}

std::vector<WeaponSavePtr> Contract::EligibleList() {
    std::vector<WeaponSavePtr> list;
    for (const auto& skin : PlayerData::WeaponsList)
        if (IsEligible(*skin)) list.push_back(skin);
    Sort(list);
    return list;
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
    if (auto* viewer = row ? row->GetComponent<ContractViewers>() : nullptr)
        viewer->InitializeWeapon(skin, [this, skin] { SelectSkin(skin); });
}

void Contract::AddSelectedRow(const WeaponSavePtr& skin) {
    if (!selectedScroll || !rowTemplate) return;
    engine::GameObject* row = rowTemplate(selectedScroll);
    if (auto* viewer = row ? row->GetComponent<ContractViewers>() : nullptr)
        viewer->InitializeWeapon(skin, [this, skin] { ClearSkin(skin); });
}

void Contract::ShowEligible(const std::vector<WeaponSavePtr>& skins) {
    DestroyAll(eligibleScroll);
    for (const auto& skin : skins) AddEligibleRow(skin);
}

void Contract::ShowContractItems() {
    const std::vector<WeaponSavePtr> list = EligibleList();
    Data::EligibleCounter = static_cast<int>(list.size());
    Data::SelectedCounter = 0;
    OnSkinSelected.Invoke();
    eligibleSkins = list;
    selectedSkins.clear();
    DestroyAll(selectedScroll);
    ShowEligible(list);
}

void Contract::SelectSkin(WeaponSavePtr weapon) {
    if (!weapon) return;
    // From the end: a row is found and taken out of its list at once there, so dropping every other
    // rarity from thousands of rows stays quick. The order does not change what is removed.
    const std::vector<ContractViewers*> rows = EligibleRows();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        ContractViewers* row = *it;
        const WeaponSavePtr shown = row->ws;
        if (shown->Weapon->Rarity == weapon->Weapon->Rarity && shown != weapon) continue;
        engine::GameObject::Destroy(row->gameObject());
        Data::EligibleCounter -= 1;
        Erase(eligibleSkins, shown);
        if (shown == weapon) selectedSkins.push_back(weapon);
    }
    Data::SelectedCounter += 1;
    AddSelectedRow(weapon);
    if (Data::SelectedCounter == CONTRACT_SIZE) {
        // The other skins of the rarity are held back in eligibleSkins until one is un-selected.
        DestroyAll(eligibleScroll);
        Data::EligibleCounter = 0;
    }
    OnSkinSelected.Invoke();
}

void Contract::ClearSkin(WeaponSavePtr weapon) {
    if (!weapon) return;
    const std::vector<WeaponSavePtr> list = EligibleList();
    for (ContractViewers* row : SelectedRows()) {
        if (row->ws != weapon) continue;
        engine::GameObject::Destroy(row->gameObject());
        Data::SelectedCounter -= 1;
        Erase(selectedSkins, weapon);
    }
    if (Data::SelectedCounter <= 0) {
        ShowEligible(list);
        Data::EligibleCounter = static_cast<int>(list.size());
        eligibleSkins = list;
    } else {
        Data::EligibleCounter += 1;
        if (Data::SelectedCounter == CONTRACT_SIZE - 1) {
            // The eligible area was emptied at ten: the held-back skins come back first.
            for (const auto& skin : eligibleSkins) AddEligibleRow(skin);
            Data::EligibleCounter += static_cast<int>(eligibleSkins.size());
        }
        AddEligibleRow(weapon);
        eligibleSkins.push_back(weapon);
    }
    OnSkinSelected.Invoke();
}

void Contract::ClearAllSelected() {
    if (eligibleScroll) eligibleScroll->SetActive(true);
    const std::vector<WeaponSavePtr> list = EligibleList();
    DestroyAll(selectedScroll);
    Data::SelectedCounter = 0;
    ShowEligible(list);
    eligibleSkins = list;
    Data::EligibleCounter = static_cast<int>(list.size());
    OnSkinSelected.Invoke();
    selectedSkins.clear();
}

std::vector<WeaponPtr> Contract::Candidates(const std::vector<WeaponSavePtr>& skins) {
    std::vector<WeaponPtr> candidates;
    if (skins.empty()) return candidates;
    const WeaponRarity next = static_cast<WeaponRarity>(static_cast<int>(skins.front()->Weapon->Rarity) + 1);
    std::vector<const Case*> cases;
    for (const auto& skin : skins) {
        const auto found = Data::CasesDictionary.find(skin->CollectionName);
        // A skin of a collection the catalogue no longer has (an old save) brings no case.
        if (found == Data::CasesDictionary.end() || !found->second) continue;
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
    if (candidates.empty()) return;
    auto& random = engine::Random::Shared();
    const WeaponPtr& drawn =
        candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
    const WeaponSavePtr received = SkinInstances::InitWeaponSave(drawn, false, true);
    double given = 0;
    for (const auto& skin : selectedSkins) given += skin->Price;
    PlayerData::BookValue(StatSource::Contract, static_cast<double>(received->Price) - given);

    PlayerData::WeaponsList.push_back(received);
    auto& collected = PlayerData::Save.CollectorWeapons;
    if (std::find(collected.begin(), collected.end(), received->Weapon->Id) == collected.end())
        collected.push_back(received->Weapon->Id);

    ShowResult(received, r + 1);
    if (sellButton) {
        sellButton->interactable = true;
        sellButton->onClick.RemoveAllListeners();
        sellButton->onClick.AddListener([this, received] {
            SaleCheck::Sell(*received, [this, received] {
                if (Inventory::Instance) Inventory::Instance->SellWeapon(received);
                CloseResult();
            });
        });
    }
    if (viewPanel) viewPanel->SetActive(true);
    const engine::SoundClip* sound = ItemAt(Data::Config.RaritySounds, r + 1);
    if (AudioManager::Instance && sound) AudioManager::Instance->PlaySound(*sound);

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
    Battlepass::ReportThird(received.get(), ThirdQuestType::Contract);
    if (Battlepass::Instance) Battlepass::Instance->Notify();
}

void Contract::CountInterstitial() {
    if (AdManager::Instance) AdManager::Instance->CheckForInterstitial(ACTION_VALUE);
}
