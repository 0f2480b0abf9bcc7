/*
 * Builds the catalogue's static tables from the asset store and computes the hashed skin Ids that
 * key several of them. Initialize reads achievements and battlepass levels, then the case folders,
 * and finally the configuration with Howl. AddCase fills the tables one case at a time;
 * _casesByFolder keeps the cases alive, while CasesDictionary holds plain pointers to them. Tables
 * of WeaponPtr share the same records, so a change made to a skin through one shows in the others.
 */
#include "data/Data.h"

// The digest's own functions: the general interface (EVP) sets up OpenSSL's providers on its first
// use, about 1.5 ms of every start; these need no set-up and give the same digest as fast.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

#include <stdexcept>
#include <unordered_set>

#include "data/CatalogueReader.h"
#include "engine/Assets.h"
#include "engine/JsonReader.h"

namespace {
constexpr const char* kCaseFolders[] = {"Cases", "NewCases", "SpecialCases"};
}

std::string Data::ComputeSha256Hash(const std::string& rawData) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256_CTX context;
    if (SHA256_Init(&context) != 1 || SHA256_Update(&context, rawData.data(), rawData.size()) != 1 ||
        SHA256_Final(digest, &context) != 1)
        throw std::runtime_error("SHA-256 digest failed");
    static const char kHex[] = "0123456789abcdef";
    std::string text(2 * SHA256_DIGEST_LENGTH, '0');
    for (unsigned int i = 0; i < SHA256_DIGEST_LENGTH; ++i) {
        // The high half of the byte comes first: 0xaf becomes "af".
        text[2 * i] = kHex[digest[i] >> 4];
        text[2 * i + 1] = kHex[digest[i] & 0x0f];
    }
    return text;
}

void Data::Initialize() { Initialize(Kinds{}); }

void Data::Initialize(const Kinds& kinds) {
    Achievements.clear();
    if (kinds.achievement)
        for (const auto& file : engine::Assets::LoadAll("Achievements"))
            Achievements.push_back(kinds.achievement(file.json.Root()));
    BattlepassLevels.clear();
    BPCurrentLevel = nullptr;  // it pointed into the list just replaced; start-up selects it again
    if (kinds.level)
        for (const auto& file : engine::Assets::LoadAll("Battlepass"))
            BattlepassLevels.push_back(kinds.level(file.json.Root()));

    // Clears the tables and the old walk error before loading, so a second run does not pile up
    // skins or find its own Howl already listed.
    ClearSkinTables();

    // A bad case stops the walk where it stands; what was taken in so far stays.
    try {
        LoadCaseFolders();
    } catch (const std::exception& error) {
        _caseWalkError = error.what();
    }

    const auto root = engine::Assets::LoadAll("");
    if (root.empty())
        throw engine::AssetError("no configuration asset in " + (engine::Assets::Root() / "data").string());
    const std::string configFile = root.front().path.string();
    Config = CatalogueReader::ReadConfig(root.front().json.Root());
    // Howl goes in after the cases because its Id and picture are checked for clashes against
    // theirs.
    AddHowl(configFile);
}

void Data::LoadCaseFolders() {
    // Remembers record addresses across the folders, so a record reached twice enters AllWeapons
    // once; two separate records with equal names both enter.
    std::unordered_set<const Weapon*> listed;
    for (const char* folder : kCaseFolders) {
        int position = 0;
        for (const auto& file : engine::Assets::LoadAll(folder)) {
            auto loaded = std::make_shared<Case>(CatalogueReader::ReadCase(file.json.Root()));
            AddCase(folder, position++, std::move(loaded), file.path.string(), listed);
        }
    }
}

void Data::AddCase(const std::string& folder, int position, std::shared_ptr<Case> loaded,
                   const std::string& file, std::unordered_set<const Weapon*>& listed) {
    // The reference is taken before loaded is moved from; the Case itself stays where it is, as
    // only its shared_ptr changes hands.
    Case& current = *loaded;
    _casesByFolder[folder].push_back(std::move(loaded));
    CollectionsSprites[current.CollectionName] = current.CollectionIcon;
    // A later case with the same CollectionName replaces the earlier one here, though both stay in
    // _casesByFolder.
    CasesDictionary[current.CollectionName] = &current;

    // In "Cases" the prefix is the load position, so the third file hashes with "2". Inserting a
    // file ahead of others there shifts their Ids, and the save's CollectorWeapons stores such
    // Ids.
    const std::string prefix = folder == "Cases" ? std::to_string(position) : std::to_string(current.Id);
    for (std::size_t i = 0; i < current.Weapons.size(); ++i) {
        const WeaponPtr& skin = current.Weapons[i];
        skin->CollectionName = current.CollectionName;
        skin->Id = ComputeSha256Hash(prefix + skin->WeaponName + skin->SkinName);
        if (listed.insert(skin.get()).second) AllWeapons.push_back(skin);
        // These entries are made before the picture check, so a skin without a picture is already
        // listed when the error ends the walk.
        WeaponsById[skin->Id] = skin;
        WeaponsSprites[skin->Id] = skin->SkinSprite;
        // The picture table takes no empty key.
        if (skin->SkinSprite.IsEmpty())
            throw engine::DataError(file + ": Weapons[" + std::to_string(i) +
                                    "].SkinSprite: a skin needs a picture");
        WeaponsBySprites[skin->SkinSprite] = skin;
    }
}

void Data::AddHowl(const std::string& file) {
    Weapon& howl = *Config.Howl;
    howl.Id = ComputeSha256Hash(howl.WeaponName + howl.SkinName);
    // emplace leaves an existing entry untouched and reports it, where an assignment as in AddCase
    // would overwrite the skin.
    if (!WeaponsById.emplace(howl.Id, Config.Howl).second)
        throw engine::DataError(file + ": Howl: its Id " + howl.Id + " is already a catalogue skin's");
    if (howl.SkinSprite.IsEmpty()) throw engine::DataError(file + ": Howl.SkinSprite: Howl needs a picture");
    if (!WeaponsBySprites.emplace(howl.SkinSprite, Config.Howl).second)
        throw engine::DataError(file + ": Howl.SkinSprite: " + howl.SkinSprite.Path() +
                                " is already a catalogue skin's");
    WeaponsSprites[howl.Id] = howl.SkinSprite;
}

const std::vector<std::shared_ptr<Case>>& Data::CasesIn(const std::string& folder) {
    // A lasting empty list lets an unknown folder be answered by reference.
    static const std::vector<std::shared_ptr<Case>> none;
    auto it = _casesByFolder.find(folder);
    return it == _casesByFolder.end() ? none : it->second;
}

void Data::Reset() {
    Config = ::Config{};
    Achievements.clear();
    BattlepassLevels.clear();
    ClearSkinTables();
    BPCurrentLevel = nullptr;
    EligibleCounter = 0;
    SelectedCounter = 0;
}

void Data::ClearSkinTables() {
    AllWeapons.clear();
    WeaponsBySprites.clear();
    WeaponsById.clear();
    CollectionsSprites.clear();
    WeaponsSprites.clear();
    CasesDictionary.clear();
    _casesByFolder.clear();
    _caseWalkError.clear();
}
