/*
 * Builds a small scene in which a contract can be filled and its result sold, without the game's
 * own window layout. SetUp clears the static state, puts made-up cases into the shared catalogue,
 * wires the controllers by hand and runs one frame. Tests then add skins with Own, tap rows
 * through their real buttons and read back the rows and the recorded sounds. The catalogue, the
 * player's data and the selection event are static, so they are cleared again in TearDown.
 */
#pragma once
// ContractFixture: a contract controller wired to bare areas and a plain row template, two small cases
// made on the spot ("Alpha" and "Beta", each with skins of every rarity up to Ancient), an inventory
// controller for the sale, and a sound player that records what it plays.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Case.h"
#include "data/Data.h"
#include "data/PlayerData.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/services/RecordingAudio.h"
#include "trade/Contract.h"
#include "trade/ContractViewers.h"
#include "trade/Inventory.h"
#include "ui/AudioManager.h"

class ContractFixture : public ::testing::Test {
protected:
    using GameObject = engine::GameObject;
    static constexpr int kSkinsPerRarity = 2;

    void SetUp() override {
        Reset();
        // Pushed in rarity order, so a rarity's number is also its index in both lists; this
        // relies on the lists starting empty.
        for (int i = 0; i < kRarityCount; ++i) {
            Data::Config.RarityIcons.push_back(
                engine::Sprite::FromPath("sprites/rarity/" + std::to_string(i) + ".svg"));
            Data::Config.RaritySounds.push_back(
                engine::SoundClip::FromPath("sounds/rarity_" + std::to_string(i) + ".wav"));
        }
        Data::Config.SympleClick = engine::SoundClip::FromPath("sounds/click.wav");
        for (const char* name : {"Alpha", "Beta"}) AddCase(name);

        GameObject* audioObject = GameObject::Create("Audio", engine.Root());
        audioObject->AddComponent<AudioManager>()->_audioSource = &audio;
        inventory = GameObject::Create("Inventory", engine.Root())->AddComponent<Inventory>();

        GameObject* window = GameObject::Create("Contract", engine.Root());
        contract = window->AddComponent<Contract>();
        // The references a scene would supply are set here, before the frame at the end of SetUp,
        // because that frame is where Start runs.
        contract->eligibleScroll = GameObject::Create("Eligible", window);
        contract->selectedScroll = GameObject::Create("Selected", window);
        contract->viewPanel = GameObject::Create("Result", window);
        contract->title = GameObject::Create("Title", contract->viewPanel)->AddComponent<engine::Label>();
        contract->description =
            GameObject::Create("Description", contract->viewPanel)->AddComponent<engine::Label>();
        contract->price = GameObject::Create("Price", contract->viewPanel)->AddComponent<engine::Label>();
        contract->weapon = GameObject::Create("Skin", contract->viewPanel)->AddComponent<engine::Image>();
        contract->rarity = GameObject::Create("Rarity", contract->viewPanel)->AddComponent<engine::Image>();
        contract->collection =
            GameObject::Create("Collection", contract->viewPanel)->AddComponent<engine::Image>();
        contract->sellButton =
            GameObject::Create("Sell", contract->viewPanel)->AddComponent<engine::Button>();
        contract->viewPanel->SetActive(false);
        // Captures nothing, so the contract can keep calling it after SetUp has returned. The
        // button sits on the row object itself, where TapEligible and TapSelected look for it.
        contract->rowTemplate = [](GameObject* parent) {
            GameObject* row = GameObject::Create("Row", parent);
            row->AddComponent<engine::Button>();
            auto* viewer = row->AddComponent<ContractViewers>();
            viewer->weaponName = GameObject::Create("WeaponName", row)->AddComponent<engine::Label>();
            viewer->skinName = GameObject::Create("SkinName", row)->AddComponent<engine::Label>();
            viewer->rarityIcon = GameObject::Create("Rarity", row)->AddComponent<engine::Image>();
            viewer->skin = GameObject::Create("Skin", row)->AddComponent<engine::Image>();
            return row;
        };
        engine.RunFrames(1);
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        Contract::OnSkinSelected.Clear();
        PlayerData::Reset();
        Data::Reset();
    }

    // A case of the collection "<name> Collection" with kSkinsPerRarity skins of each rarity Common to
    // Ancient, named "<name> <rarity> <i>".
    void AddCase(const std::string& name) {
        auto made = std::make_shared<Case>();
        made->CaseName = name;
        made->CollectionName = name + " Collection";
        made->CollectionIcon = engine::Sprite::FromPath("sprites/collections/" + name + ".svg");
        // Goes up to and including Ancient, so with two skins per rarity the names run from "Alpha
        // 0 0", "Alpha 0 1" upward and no two Ids are the same.
        for (int r = 0; r <= static_cast<int>(WeaponRarity::Ancient); ++r)
            for (int i = 0; i < kSkinsPerRarity; ++i) {
                auto skin = std::make_shared<Weapon>();
                skin->WeaponName = name + " " + std::to_string(r) + " " + std::to_string(i);
                skin->SkinName = "Skin " + std::to_string(i);
                skin->Rarity = static_cast<WeaponRarity>(r);
                // The interval moves up by one with each rarity: rarity 0 costs 1 to 2, rarity 3
                // costs 4 to 5.
                skin->PriceInterval = {1.0f + r, 2.0f + r};
                skin->Id = "id-" + skin->WeaponName;
                skin->CollectionName = made->CollectionName;
                skin->SkinSprite = engine::Sprite::FromPath("sprites/skins/" + skin->Id + ".svg");
                Data::WeaponsById[skin->Id] = skin;
                Data::WeaponsSprites[skin->Id] = skin->SkinSprite;
                made->Weapons.push_back(skin);
            }
        // The dictionary is given a raw pointer, so the cases member must hold on to the case for
        // as long as the catalogue is used. The key is the collection's name, not the case's.
        Data::CasesDictionary[made->CollectionName] = made.get();
        Data::CollectionsSprites[made->CollectionName] = made->CollectionIcon;
        cases.push_back(made);
    }
    std::shared_ptr<Case> CaseNamed(const std::string& name) const {
        for (const auto& c : cases)
            if (c->CaseName == name) return c;
        return nullptr;
    }

    // Owns `count` new instances of the case's skins of that rarity, appended as drops would be.
    std::vector<WeaponSavePtr> Own(const std::string& caseName, WeaponRarity rarity, int count = 1,
                                   float price = 1) {
        std::vector<WeaponSavePtr> owned;
        // The name has to be one passed to AddCase, since CaseNamed gives null for others and this
        // line follows the pointer.
        for (const auto& skin : CaseNamed(caseName)->Weapons) {
            if (skin->Rarity != rarity) continue;
            for (int i = 0; i < count; ++i) {
                // Each copy is an instance of its own, so tests can tell equal skins apart by
                // pointer.
                auto instance = std::make_shared<WeaponSave>(skin);
                instance->Price = price;
                PlayerData::WeaponsList.push_back(instance);
                owned.push_back(instance);
            }
            // Stops at the first skin of that rarity, so a count of 3 gives three instances of the
            // same skin, not of both; with a rarity above Ancient the result is empty.
            break;
        }
        return owned;
    }

    static std::vector<WeaponSavePtr> SkinsOf(const std::vector<ContractViewers*>& rows) {
        std::vector<WeaponSavePtr> skins;
        for (ContractViewers* row : rows) skins.push_back(row->ws);
        return skins;
    }
    std::vector<WeaponSavePtr> EligibleShown() const { return SkinsOf(contract->EligibleRows()); }
    std::vector<WeaponSavePtr> SelectedShown() const { return SkinsOf(contract->SelectedRows()); }

    // Taps a shown row of the eligible area as the player would.
    void TapEligible(const WeaponSavePtr& skin) {
        for (ContractViewers* row : contract->EligibleRows())
            if (row->ws == skin) {
                row->GetComponent<engine::Button>()->Click();
                // Returning after the click keeps one call to one tap and does not walk on over
                // rows the click may have changed.
                return;
            }
        ADD_FAILURE() << "no eligible row shows " << skin->Weapon->WeaponName;
    }
    void TapSelected(const WeaponSavePtr& skin) {
        for (ContractViewers* row : contract->SelectedRows())
            if (row->ws == skin) {
                row->GetComponent<engine::Button>()->Click();
                return;
            }
        ADD_FAILURE() << "no selected row shows " << skin->Weapon->WeaponName;
    }

    std::vector<std::string> Sounds() const {
        std::vector<std::string> played;
        // Other recorded calls are left out, so the result is the clip paths in the order they
        // were played.
        for (const auto& call : audio.Calls())
            if (call.op == engine::RecordingAudio::Op::PlaySound) played.push_back(call.clip.Path());
        return played;
    }

    engine::Engine engine;
    engine::RecordingAudio audio;
    // Owned by their scene objects under the engine's root, so these are plain pointers, valid
    // while that scene lives.
    Inventory* inventory = nullptr;
    Contract* contract = nullptr;
    std::vector<std::shared_ptr<Case>> cases;
};
