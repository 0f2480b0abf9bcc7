#pragma once
// Data: the static holder of the catalogue: configuration, achievements, battlepass levels and skin tables.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "data/Achievement.h"
#include "data/BattlepassLevel.h"
#include "data/Case.h"
#include "data/Config.h"
#include "data/Weapon.h"
#include "engine/AssetRef.h"

class Data {
public:
    static inline ::Config Config;
    static inline std::vector<std::unique_ptr<Achievement>> Achievements;
    static inline std::vector<std::unique_ptr<BattlepassLevel>> BattlepassLevels;
    static inline std::vector<WeaponPtr> AllWeapons;  // every case skin in load order, Howl excluded
    static inline std::unordered_map<engine::Sprite, WeaponPtr> WeaponsBySprites;
    static inline std::unordered_map<std::string, WeaponPtr> WeaponsById;
    static inline std::unordered_map<std::string, engine::Sprite> CollectionsSprites;
    static inline std::unordered_map<std::string, engine::Sprite> WeaponsSprites;
    static inline std::unordered_map<std::string, Case*> CasesDictionary;
    static inline BattlepassLevel* BPCurrentLevel = nullptr;
    static inline int EligibleCounter = 0;
    static inline int SelectedCounter = 0;

    // How the kinds of achievements and battlepass levels are read; they are built by the progression,
    // which the catalogue sits below. A reader left empty leaves its list empty.
    struct Kinds {
        std::unique_ptr<Achievement> (*achievement)(const JsonReader&) = nullptr;
        std::unique_ptr<BattlepassLevel> (*level)(const JsonReader&) = nullptr;
    };
    // Builds everything above but the last three, from the asset store. Throws when the configuration or
    // Howl cannot be set up; an error among the case folders only stops the walk there.
    static void Initialize(const Kinds& kinds);
    static void Initialize();  // no achievements, no levels
    // SHA-256 of the text's UTF-8 bytes as 64 lowercase hexadecimal digits.
    static std::string ComputeSha256Hash(const std::string& rawData);

    // The cases loaded from one folder ("Cases", "NewCases", "SpecialCases"), in load order: the very
    // records the tables point to, for the screens that list a folder.
    static const std::vector<std::shared_ptr<Case>>& CasesIn(const std::string& folder);
    // Why the walk of the case folders stopped early; empty when every case was taken in.
    static const std::string& CaseWalkError() { return _caseWalkError; }

    // Tests only: back to the state before Initialize.
    static void Reset();

private:
    // The skin and case tables with the folders they came from, emptied.
    static void ClearSkinTables();
    static void LoadCaseFolders();
    static void AddCase(const std::string& folder, int position, std::shared_ptr<Case> loaded,
                        const std::string& file, std::unordered_set<const Weapon*>& listed);
    static void AddHowl(const std::string& file);

    static inline std::map<std::string, std::vector<std::shared_ptr<Case>>> _casesByFolder;
    static inline std::string _caseWalkError;
};
