/*
 * Gives each inventory test a clean player and catalogue and a small scene in which the
 * controller's panels, labels and row template are set by hand. A test adds skins with Own, calls
 * a sort, show or sell method of the controller, then reads the outcome through Rows, Shown,
 * Markers and Sounds. Own changes only the data, so the list shows a new skin once one of those
 * calls has rebuilt it. PlayerData and Data are static and outlive the fixture, which is why they
 * are reset both before and after the test.
 */
#pragma once
// InventoryFixture: an inventory controller wired to bare panels and a plain row template, a small
// catalogue of skins made on the spot, and a sound player that records what it plays.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Data.h"
#include "data/PlayerData.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/services/RecordingAudio.h"
#include "trade/Inventory.h"
#include "trade/InventoryViewer.h"
#include "ui/AudioManager.h"

class InventoryFixture : public ::testing::Test {
protected:
    using GameObject = engine::GameObject;

    // Runs the resets first, since the catalogue is then filled by appending. A derived fixture
    // that overrides this must call it before using Own or the controller.
    void SetUp() override {
        Reset();
        // The names run from the lowest rarity to the highest and must keep that order: tests
        // expect a Legendary skin, the fifth name, to show legendary.svg.
        for (const char* name :
             {"common", "uncommon", "rare", "mythically", "legendary", "ancient", "exceedingly", "immortal"})
            Data::Config.RarityIcons.push_back(
                engine::Sprite::FromPath(std::string("sprites/rarity/") + name + ".svg"));
        Data::Config.InspectWeapon = engine::SoundClip::FromPath("sounds/inspect.wav");
        // The key must equal the CollectionName that Own gives its skins, or the details panel
        // would find no picture for them.
        Data::CollectionsSprites["Harbour"] = engine::Sprite::FromPath("sprites/collections/harbour.svg");

        GameObject* audioObject = GameObject::Create("Audio", engine.Root());
        player = audioObject->AddComponent<AudioManager>();
        // Points the player at the recorder, so a sound played through it can be read back by
        // Sounds.
        player->_audioSource = &audio;

        GameObject* window = GameObject::Create("Inventory", engine.Root());
        inventory = window->AddComponent<Inventory>();
        inventory->inventoryPanel = GameObject::Create("List", window);
        inventory->emptyWarning = GameObject::Create("Empty", inventory->inventoryPanel);
        inventory->parent = GameObject::Create("Rows", inventory->inventoryPanel);
        // Taken by reference so that the controller's own slots are filled. Slot 0 marks the
        // rarity sort, 1 the quality sort and 2 the price sort.
        for (auto& line : inventory->lines) line = GameObject::Create("Marker", inventory->inventoryPanel);
        GameObject* info = GameObject::Create("Info", window);
        inventory->infoPanel = info;
        inventory->title = GameObject::Create("Title", info)->AddComponent<engine::Label>();
        inventory->description = GameObject::Create("Description", info)->AddComponent<engine::Label>();
        inventory->price = GameObject::Create("Price", info)->AddComponent<engine::Label>();
        inventory->skin = GameObject::Create("Skin", info)->AddComponent<engine::Image>();
        inventory->rarity = GameObject::Create("Rarity", info)->AddComponent<engine::Image>();
        inventory->collection = GameObject::Create("Collection", info)->AddComponent<engine::Image>();
        inventory->sellButton = GameObject::Create("Sell", info)->AddComponent<engine::Button>();
        // Starts with the details hidden and the list up, the same state HideInfo returns to.
        info->SetActive(false);
        // Captures nothing, so the controller can call it at any time. The button is what a test
        // clicks, and the viewer is what Rows looks up on each child.
        inventory->rowTemplate = [](GameObject* parent) {
            GameObject* row = GameObject::Create("Row", parent);
            row->AddComponent<engine::Button>();
            auto* viewer = row->AddComponent<InventoryViewer>();
            viewer->rarity = GameObject::Create("Rarity", row)->AddComponent<engine::Image>();
            viewer->skin = GameObject::Create("Skin", row)->AddComponent<engine::Image>();
            viewer->weaponName = GameObject::Create("WeaponName", row)->AddComponent<engine::Label>();
            viewer->skinName = GameObject::Create("SkinName", row)->AddComponent<engine::Label>();
            return row;
        };
        // The frame runs after the wiring, so work the components do in it finds the panels set.
        engine.RunFrames(1);
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        PlayerData::Reset();
        Data::Reset();
    }

    // A new owned skin of its own catalogue record, appended as a drop would be.
    WeaponSavePtr Own(const std::string& name, WeaponRarity rarity = WeaponRarity::Rare,
                      WeaponQuality quality = WeaponQuality::FieldTested, float price = 1,
                      bool statTrak = false) {
        // Two calls with the same name give equal values in separate objects. The sale tests need
        // such twins to tell a match by object from a match by value.
        auto weapon = std::make_shared<Weapon>();
        weapon->WeaponName = name;
        weapon->SkinName = name + " Skin";
        weapon->Rarity = rarity;
        weapon->Id = "id-" + name;
        weapon->CollectionName = "Harbour";
        weapon->SkinSprite = engine::Sprite::FromPath("sprites/skins/" + name + ".svg");
        Data::WeaponsSprites[weapon->Id] = weapon->SkinSprite;
        auto skin = std::make_shared<WeaponSave>(weapon);
        skin->WeaponQuality = quality;
        skin->Price = price;
        skin->IsStatTrack = statTrak;
        // The end of the list is the newest skin, the order that ties in a sort are checked
        // against. The caller gets the same object, so a field set on it later, such as SkinFloat,
        // changes the owned skin.
        PlayerData::WeaponsList.push_back(skin);
        return skin;
    }

    // Reads the children afresh on each call; call it again after a sort or sale, because those
    // rebuild the rows.
    std::vector<InventoryViewer*> Rows() const {
        std::vector<InventoryViewer*> rows;
        for (int i = 0; i < inventory->parent->ChildCount(); ++i)
            rows.push_back(inventory->parent->GetChild(i)->GetComponent<InventoryViewer>());
        return rows;
    }
    // The shown rows' weapon names, top to bottom.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (InventoryViewer* row : Rows()) names.push_back(row->ws->Weapon->WeaponName);
        return names;
    }
    // Reads each marker's own flag, so the answer holds even while the list panel around it is
    // hidden, as after a sale from the details panel.
    std::vector<bool> Markers() const {
        std::vector<bool> shown;
        for (GameObject* line : inventory->lines) shown.push_back(line->activeSelf());
        return shown;
    }
    // Keeps only the PlaySound calls, oldest first. Clear the recorder before the action under
    // test to leave out earlier sounds.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> played;
        for (const auto& call : audio.Calls())
            if (call.op == engine::RecordingAudio::Op::PlaySound) played.push_back(call.clip.Path());
        return played;
    }

    // The test framework builds a new fixture for each test, so engine and recorder start fresh;
    // the pointers below are null until SetUp fills them.
    engine::Engine engine;
    engine::RecordingAudio audio;
    AudioManager* player = nullptr;
    Inventory* inventory = nullptr;
};
