#include "data/SaveCodec.h"

#include "data/JsonReader.h"

namespace {

using Object = SaveJson;

// ---- writing ----

Object WriteWeapon(const Weapon& weapon) {
    Object json = Object::object();
    json["WeaponName"] = weapon.WeaponName;
    json["SkinName"] = weapon.SkinName;
    json["SkinSprite"] = weapon.SkinSprite.Path();
    json["Rarity"] = static_cast<std::int32_t>(weapon.Rarity);
    Object interval = Object::object();
    interval["MinPrice"] = weapon.PriceInterval.MinPrice;
    interval["MaxPrice"] = weapon.PriceInterval.MaxPrice;
    json["PriceInterval"] = std::move(interval);
    json["Id"] = weapon.Id;
    json["CollectionName"] = weapon.CollectionName;
    json["CollectionIcon"] = weapon.CollectionIcon.Path();
    return json;
}

Object WriteWeaponSave(const WeaponSave& skin) {
    Object json = Object::object();
    json["Weapon"] = skin.Weapon ? WriteWeapon(*skin.Weapon) : WriteWeapon(Weapon{});
    json["Id"] = skin.Id;
    json["CollectionName"] = skin.CollectionName;
    json["IsStatTrack"] = skin.IsStatTrack;
    json["SkinFloat"] = skin.SkinFloat;
    json["Price"] = skin.Price;
    json["WeaponQuality"] = static_cast<std::int32_t>(skin.WeaponQuality);
    return json;
}

Object WriteOffer(const OfferSave& offer) {
    Object json = Object::object();
    json["Id"] = offer.Id;
    json["RewardType"] = static_cast<std::int32_t>(offer.RewardType);
    json["Value"] = offer.Value;
    // A money offer has no skin; the member is left out.
    if (offer.Weapon) json["Weapon"] = WriteWeaponSave(*offer.Weapon);
    json["IsClaimed"] = offer.IsClaimed;
    json["ClaimTime"] = offer.ClaimTime;
    return json;
}

Object WriteBlock(const ShopBlockSave& block) {
    Object json = Object::object();
    json["ShopBlockId"] = block.ShopBlockId;
    Object offers = Object::array();
    for (const auto& offer : block.OffersValues) offers.push_back(offer ? WriteOffer(*offer) : WriteOffer({}));
    json["OffersValues"] = std::move(offers);
    return json;
}

template <class T, class Write>
Object WriteList(const std::vector<T>& values, Write write) {
    Object json = Object::array();
    for (const auto& value : values) json.push_back(write(value));
    return json;
}

// ---- reading ----

using Reader = SaveJsonReader;

void Take(const Reader& json, const char* name, bool& target) {
    if (json.Has(name)) target = json.Bool(name);
}
void Take(const Reader& json, const char* name, std::int32_t& target) {
    if (json.Has(name)) target = json.Int(name);
}
void Take(const Reader& json, const char* name, float& target) {
    if (json.Has(name)) target = json.Float(name);
}
void Take(const Reader& json, const char* name, std::string& target) {
    if (json.Has(name)) target = json.Text(name);
}
template <class Enum>
void TakeEnum(const Reader& json, const char* name, int count, Enum& target) {
    if (json.Has(name)) target = json.template EnumValue<Enum>(name, count);
}
// Pictures of saved skins mean nothing after a load (views resolve them through the Id), so any value
// other than a path text is simply dropped.
engine::Sprite LenientSprite(const Reader& json, const char* name) {
    if (!json.Has(name) || !json.Any(name).Value().is_string()) return {};
    return json.Sprite(name);
}

Weapon ReadWeapon(const Reader& json) {
    Weapon weapon;
    if (!json.Value().is_object()) json.Fail("expected an object");
    Take(json, "WeaponName", weapon.WeaponName);
    Take(json, "SkinName", weapon.SkinName);
    weapon.SkinSprite = LenientSprite(json, "SkinSprite");
    TakeEnum(json, "Rarity", kRarityCount, weapon.Rarity);
    if (json.Has("PriceInterval")) {
        const auto interval = json.Member("PriceInterval");
        Take(interval, "MinPrice", weapon.PriceInterval.MinPrice);
        Take(interval, "MaxPrice", weapon.PriceInterval.MaxPrice);
    }
    Take(json, "Id", weapon.Id);
    Take(json, "CollectionName", weapon.CollectionName);
    weapon.CollectionIcon = LenientSprite(json, "CollectionIcon");
    return weapon;
}

WeaponSavePtr ReadWeaponSave(const Reader& json) {
    if (!json.Value().is_object()) json.Fail("expected an object");
    auto skin = std::make_shared<WeaponSave>();
    if (json.Has("Weapon")) skin->Weapon = std::make_shared<Weapon>(ReadWeapon(json.Member("Weapon")));
    Take(json, "Id", skin->Id);
    Take(json, "CollectionName", skin->CollectionName);
    Take(json, "IsStatTrack", skin->IsStatTrack);
    Take(json, "SkinFloat", skin->SkinFloat);
    Take(json, "Price", skin->Price);
    TakeEnum(json, "WeaponQuality", kQualityCount, skin->WeaponQuality);
    return skin;
}

std::shared_ptr<OfferSave> ReadOffer(const Reader& json) {
    if (!json.Value().is_object()) json.Fail("expected an object");
    auto offer = std::make_shared<OfferSave>();
    Take(json, "Id", offer->Id);
    TakeEnum(json, "RewardType", 2, offer->RewardType);
    Take(json, "Value", offer->Value);
    // A money offer's skin is never read, whether it was written as defaults or left out.
    if (json.Has("Weapon") && offer->RewardType == RewardType::Skin)
        offer->Weapon = ReadWeaponSave(json.Member("Weapon"));
    Take(json, "IsClaimed", offer->IsClaimed);
    Take(json, "ClaimTime", offer->ClaimTime);
    return offer;
}

std::shared_ptr<ShopBlockSave> ReadBlock(const Reader& json) {
    if (!json.Value().is_object()) json.Fail("expected an object");
    auto block = std::make_shared<ShopBlockSave>();
    Take(json, "ShopBlockId", block->ShopBlockId);
    if (json.Has("OffersValues"))
        for (const auto& element : json.Elements("OffersValues")) block->OffersValues.push_back(ReadOffer(element));
    return block;
}

}  // namespace

std::string SaveCodec::ToText(const Save& save) {
    Object json = Object::object();
    json["IsOperationUnlocked"] = save.IsOperationUnlocked;
    json["IsOperationComplete"] = save.IsOperationComplete;
    json["IsCurrentNotified"] = save.IsCurrentNotified;
    json["BattlepassLevel"] = save.BattlepassLevel;
    json["BPProgress"] = WriteList(save.BPProgress, [](const BattlepassSave& progress) {
        Object entry = Object::object();
        entry["FirstProgress"] = progress.FirstProgress;
        entry["SecondProgress"] = progress.SecondProgress;
        entry["ThirdProgress"] = progress.ThirdProgress;
        return entry;
    });
    json["Weapons"] = WriteList(save.Weapons, [](const WeaponSavePtr& skin) {
        return skin ? WriteWeaponSave(*skin) : WriteWeaponSave(WeaponSave{});
    });
    json["CollectorWeapons"] = save.CollectorWeapons;
    json["AchieveProgress"] = save.AchieveProgress;
    json["ComletedAchieves"] = save.ComletedAchieves;
    json["NotifiedAchieves"] = save.NotifiedAchieves;
    json["BestDrop"] = save.BestDrop ? WriteWeaponSave(*save.BestDrop) : WriteWeaponSave(WeaponSave(""));
    json["Money"] = save.Money;
    json["Exp"] = save.Exp;
    json["CasinoProfit"] = save.CasinoProfit;
    json["TotalOpened"] = save.TotalOpened;
    json["AvatarIndex"] = save.AvatarIndex;
    json["Level"] = save.Level;
    json["Nickname"] = save.Nickname;
    json["FirstIn"] = save.FirstIn;
    json["BackgroundId"] = save.BackgroundId;
    json["MusicId"] = save.MusicId;
    json["RewardedLockedTime"] = save.RewardedLockedTime;
    json["UpgraderHistory"] =
        WriteList(save.UpgraderHistory, [](GameStatus status) { return static_cast<std::int32_t>(status); });
    json["ShopBlocks"] = WriteList(save.ShopBlocks, [](const std::shared_ptr<ShopBlockSave>& block) {
        return block ? WriteBlock(*block) : WriteBlock({});
    });
    json["OffersLockedTime"] = save.OffersLockedTime;
    json["LastOffersDay"] = save.LastOffersDay;
    // Texts typed by the player never make the write fail: bad UTF-8 is replaced.
    return json.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

Save SaveCodec::FromText(const std::string& text, const std::string& file) {
    Object root;
    try {
        root = Object::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw DataError(file + ": not valid JSON (" + error.what() + ")");
    } catch (const nlohmann::json::exception& error) {
        throw DataError(file + ": cannot be read (" + error.what() + ")");  // e.g. a number beyond a float
    }
    const Reader json(root, file);
    if (!root.is_object()) json.Fail("expected an object");

    Save save;
    Take(json, "IsOperationUnlocked", save.IsOperationUnlocked);
    Take(json, "IsOperationComplete", save.IsOperationComplete);
    Take(json, "IsCurrentNotified", save.IsCurrentNotified);
    Take(json, "BattlepassLevel", save.BattlepassLevel);
    if (json.Has("BPProgress")) {
        save.BPProgress.clear();
        for (const auto& element : json.Elements("BPProgress")) {
            if (!element.Value().is_object()) element.Fail("expected an object");
            BattlepassSave progress;
            Take(element, "FirstProgress", progress.FirstProgress);
            Take(element, "SecondProgress", progress.SecondProgress);
            Take(element, "ThirdProgress", progress.ThirdProgress);
            save.BPProgress.push_back(progress);
        }
    }
    if (json.Has("Weapons"))
        for (const auto& element : json.Elements("Weapons")) save.Weapons.push_back(ReadWeaponSave(element));
    if (json.Has("CollectorWeapons")) save.CollectorWeapons = json.Texts("CollectorWeapons");
    if (json.Has("AchieveProgress")) save.AchieveProgress = json.Ints("AchieveProgress");
    if (json.Has("ComletedAchieves")) save.ComletedAchieves = json.Bools("ComletedAchieves");
    if (json.Has("NotifiedAchieves")) save.NotifiedAchieves = json.Bools("NotifiedAchieves");
    if (json.Has("BestDrop")) save.BestDrop = ReadWeaponSave(json.Any("BestDrop"));
    Take(json, "Money", save.Money);
    Take(json, "Exp", save.Exp);
    Take(json, "CasinoProfit", save.CasinoProfit);
    Take(json, "TotalOpened", save.TotalOpened);
    Take(json, "AvatarIndex", save.AvatarIndex);
    Take(json, "Level", save.Level);
    Take(json, "Nickname", save.Nickname);
    Take(json, "FirstIn", save.FirstIn);
    Take(json, "BackgroundId", save.BackgroundId);
    Take(json, "MusicId", save.MusicId);
    Take(json, "RewardedLockedTime", save.RewardedLockedTime);
    if (json.Has("UpgraderHistory"))
        for (const auto& element : json.Elements("UpgraderHistory"))
            save.UpgraderHistory.push_back(static_cast<GameStatus>(element.AsInt(0, 2)));
    if (json.Has("ShopBlocks"))
        for (const auto& element : json.Elements("ShopBlocks")) save.ShopBlocks.push_back(ReadBlock(element));
    if (json.Has("OffersLockedTime"))
        for (const auto& element : json.Elements("OffersLockedTime")) {
            std::vector<std::string> texts;
            for (const auto& text : element.Elements()) texts.push_back(text.AsText());
            save.OffersLockedTime.push_back(std::move(texts));
        }
    Take(json, "LastOffersDay", save.LastOffersDay);
    return save;
}
