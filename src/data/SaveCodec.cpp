/*
 * Turns a Save into JSON text and back. Writing walks the record in a fixed order and puts a
 * default record where a pointer is null. Reading starts from a new player's Save and lets the
 * members found in the text overwrite its values, so their order does not matter and unknown ones
 * are skipped. One Records pool serves a whole reading, so skins in the inventory, the offers and
 * the best drop share equal weapon records. A reader must consume exactly one value for each key
 * or element, or the cursor falls out of step with the text.
 */
#include "data/SaveCodec.h"

#include <unordered_map>

#include "data/JsonCursor.h"
#include "engine/JsonWriter.h"

namespace {

// ---- writing ----

void WriteWeapon(engine::JsonWriter& out, const Weapon& weapon) {
    out.BeginObject();
    out.Key("WeaponName");
    out.String(weapon.WeaponName);
    out.Key("SkinName");
    out.String(weapon.SkinName);
    out.Key("SkinSprite");
    out.String(weapon.SkinSprite.Path());
    out.Key("Rarity");
    // Enumerations are stored as their numbers, so renumbering the enumerators would change the
    // meaning of saves already written.
    out.Int(static_cast<std::int32_t>(weapon.Rarity));
    out.Key("PriceInterval");
    out.BeginObject();
    out.Key("MinPrice");
    out.Float(weapon.PriceInterval.MinPrice);
    out.Key("MaxPrice");
    out.Float(weapon.PriceInterval.MaxPrice);
    out.EndObject();
    out.Key("Id");
    out.String(weapon.Id);
    out.Key("CollectionName");
    out.String(weapon.CollectionName);
    out.Key("CollectionIcon");
    out.String(weapon.CollectionIcon.Path());
    out.EndObject();
}

// A skin without a weapon record still gets a complete Weapon object of default values. The null
// does not survive a round trip: reading the text back gives a record holding those defaults.
void WriteWeaponSave(engine::JsonWriter& out, const WeaponSave& skin) {
    out.BeginObject();
    out.Key("Weapon");
    WriteWeapon(out, skin.Weapon ? *skin.Weapon : Weapon{});
    out.Key("Id");
    out.String(skin.Id);
    out.Key("CollectionName");
    out.String(skin.CollectionName);
    out.Key("IsStatTrack");
    out.Bool(skin.IsStatTrack);
    out.Key("SkinFloat");
    out.Float(skin.SkinFloat);
    out.Key("Price");
    out.Float(skin.Price);
    out.Key("WeaponQuality");
    out.Int(static_cast<std::int32_t>(skin.WeaponQuality));
    out.EndObject();
}

void WriteOffer(engine::JsonWriter& out, const OfferSave& offer) {
    out.BeginObject();
    out.Key("Id");
    out.Int(offer.Id);
    out.Key("RewardType");
    out.Int(static_cast<std::int32_t>(offer.RewardType));
    out.Key("Value");
    out.String(offer.Value);
    // A money offer has no skin; the member is left out.
    if (offer.Weapon) {
        out.Key("Weapon");
        WriteWeaponSave(out, *offer.Weapon);
    }
    out.Key("IsClaimed");
    out.Bool(offer.IsClaimed);
    out.Key("ClaimTime");
    out.String(offer.ClaimTime);
    out.EndObject();
}

void WriteBlock(engine::JsonWriter& out, const ShopBlockSave& block) {
    out.BeginObject();
    out.Key("ShopBlockId");
    out.Int(block.ShopBlockId);
    out.Key("OffersValues");
    out.BeginArray();
    // A null offer becomes a default one instead of being dropped, so the offers after it keep
    // their positions.
    for (const auto& offer : block.OffersValues) WriteOffer(out, offer ? *offer : OfferSave{});
    out.EndArray();
    out.EndObject();
}

// Writes one named array member. The callback must write exactly one JSON value for the element it
// is given; an empty list still leaves an empty array under its name.
template <class List, class Write>
void WriteList(engine::JsonWriter& out, const char* name, const List& values, Write write) {
    out.Key(name);
    out.BeginArray();
    for (const auto& value : values) write(value);
    out.EndArray();
}

// ---- reading: a member that is null keeps the new player's value ----

void Take(JsonCursor& in, bool& target) {
    // The null has to be consumed as well as recognised: left in place, it would be what
    // TakeObject meets when it looks for the next key.
    if (in.PeekNull()) return in.Skip();
    target = in.ReadBool();
}
// No range is given here, because the limits of these numbers depend on the loaded catalogues.
// SaveFile::Mend applies them after the reading.
void Take(JsonCursor& in, std::int32_t& target) {
    if (in.PeekNull()) return in.Skip();
    target = in.ReadInt();
}
void Take(JsonCursor& in, float& target) {
    if (in.PeekNull()) return in.Skip();
    target = in.ReadFloat();
}
void Take(JsonCursor& in, std::string& target) {
    if (in.PeekNull()) return in.Skip();
    in.ReadString(target);
}
// Relies on the enumerators being numbered from 0 without gaps. With a count of 3 the range is 0
// to 2, so a stored 7 is held to 2 before the cast and is reported as a mend.
template <class Enum>
void TakeEnum(JsonCursor& in, int count, Enum& target) {
    if (in.PeekNull()) return in.Skip();
    target = static_cast<Enum>(in.ReadInt(0, count - 1));
}
// Pictures of saved skins mean nothing after a load (views resolve them through the Id), so anything
// other than a path text is passed over.
void TakeSprite(JsonCursor& in, engine::Sprite& target, std::string& path) {
    // This test covers null too, so a null sprite leaves the target as it was. The path buffer
    // belongs to the caller and is used again for the next sprite.
    if (in.Peek() != JsonCursor::Kind::String) return in.Skip();
    in.ReadString(path);
    target = engine::Sprite::FromPath(path);
}
// Elements of an array; a null array keeps the default.
template <class Read>
void TakeArray(JsonCursor& in, Read read) {
    // An absent and a null array look the same to the caller, since the callback does not run in
    // either case. Otherwise it runs once per element, with the cursor standing on that element.
    if (in.PeekNull()) return in.Skip();
    in.BeginArray();
    while (in.NextElement()) read();
}
// Unlike the other helpers this one has no null case, so a member that may be null has to be
// tested before the call.
template <class Read>
void TakeObject(JsonCursor& in, Read read) {
    std::string_view key;
    in.BeginObject();
    while (in.NextKey(key)) read(key);
}

// Into `weapon` as a new record stands (see Records::Read).
void ReadWeapon(JsonCursor& in, Weapon& weapon, std::string& path) {
    // A null PriceInterval fails its combined test, runs down the rest of the chain and is passed
    // over by the last branch, so the interval keeps its default.
    TakeObject(in, [&](std::string_view key) {
        if (key == "WeaponName")
            Take(in, weapon.WeaponName);
        else if (key == "SkinName")
            Take(in, weapon.SkinName);
        else if (key == "SkinSprite")
            TakeSprite(in, weapon.SkinSprite, path);
        else if (key == "Rarity")
            TakeEnum(in, kRarityCount, weapon.Rarity);
        else if (key == "PriceInterval" && !in.PeekNull())
            TakeObject(in, [&](std::string_view price) {
                if (price == "MinPrice")
                    Take(in, weapon.PriceInterval.MinPrice);
                else if (price == "MaxPrice")
                    Take(in, weapon.PriceInterval.MaxPrice);
                else
                    in.Skip();
            });
        else if (key == "Id")
            Take(in, weapon.Id);
        else if (key == "CollectionName")
            Take(in, weapon.CollectionName);
        else if (key == "CollectionIcon")
            TakeSprite(in, weapon.CollectionIcon, path);
        else
            in.Skip();
    });
}

// The skin records of one file: a big inventory holds a few hundred different skins many times over, so
// each record is read into one scratch record (its texts' room reused) and equal ones become one.
class Records {
public:
    // Fills the scratch record, then returns an equal record met earlier or a new copy. The
    // scratch still holds the previous record at the start, so a member added to Weapon must also
    // be reset here, or a text that omits it would inherit the value of the skin read before. The
    // result is shared: a change made through one skin shows in the others that hold it.
    WeaponPtr Read(JsonCursor& in) {
        // A record's members that are missing keep a new record's values; the texts keep their room.
        _scratch.WeaponName.clear();
        _scratch.SkinName.clear();
        _scratch.SkinSprite = {};
        _scratch.Rarity = Weapon{}.Rarity;
        _scratch.PriceInterval = {};
        _scratch.Id.clear();
        _scratch.CollectionName.clear();
        _scratch.CollectionIcon = {};
        ReadWeapon(in, _scratch, _path);
        // An equal Id does not prove equal records, as names or prices may differ within one file.
        // Each Id therefore keeps a list, and SameRecord decides. Records without an Id meet under
        // the empty text.
        auto& same = _byId[_scratch.Id];
        for (const auto& record : same)
            if (record->SameRecord(_scratch)) return record;
        // A copy is stored because the next Read overwrites the scratch record.
        same.push_back(std::make_shared<Weapon>(_scratch));
        return same.back();
    }

private:
    Weapon _scratch;
    std::string _path;
    std::unordered_map<std::string, std::vector<WeaponPtr>> _byId;
};

// Makes a new instance for each saved skin, since float, price and quality are its own; just the
// weapon record behind it comes from the pool.
WeaponSavePtr ReadWeaponSave(JsonCursor& in, Records& records) {
    auto skin = std::make_shared<WeaponSave>();
    TakeObject(in, [&](std::string_view key) {
        if (key == "Weapon") {
            // Tested here because Read goes straight to TakeObject. A null leaves the pointer as
            // the WeaponSave constructor set it.
            if (in.PeekNull()) return in.Skip();
            skin->Weapon = records.Read(in);
        } else if (key == "Id")
            Take(in, skin->Id);
        else if (key == "CollectionName")
            Take(in, skin->CollectionName);
        else if (key == "IsStatTrack")
            Take(in, skin->IsStatTrack);
        else if (key == "SkinFloat")
            Take(in, skin->SkinFloat);
        else if (key == "Price")
            Take(in, skin->Price);
        else if (key == "WeaponQuality")
            TakeEnum(in, kQualityCount, skin->WeaponQuality);
        else
            in.Skip();
    });
    return skin;
}

// The skin is read whatever the reward type is, because RewardType may come later in the text than
// Weapon. The choice to keep or drop it has to wait until the whole object has been read.
std::shared_ptr<OfferSave> ReadOffer(JsonCursor& in, Records& records) {
    auto offer = std::make_shared<OfferSave>();
    TakeObject(in, [&](std::string_view key) {
        if (key == "Id")
            Take(in, offer->Id);
        else if (key == "RewardType")
            TakeEnum(in, 2, offer->RewardType);
        else if (key == "Value")
            Take(in, offer->Value);
        else if (key == "Weapon") {
            if (in.PeekNull()) return in.Skip();
            offer->Weapon = ReadWeaponSave(in, records);
        } else if (key == "IsClaimed")
            Take(in, offer->IsClaimed);
        else if (key == "ClaimTime")
            Take(in, offer->ClaimTime);
        else
            in.Skip();
    });
    // A money offer's skin is never read, whether it was written as defaults or left out.
    if (offer->RewardType != RewardType::Skin) offer->Weapon = nullptr;
    return offer;
}

std::shared_ptr<ShopBlockSave> ReadBlock(JsonCursor& in, Records& records) {
    auto block = std::make_shared<ShopBlockSave>();
    TakeObject(in, [&](std::string_view key) {
        if (key == "ShopBlockId")
            Take(in, block->ShopBlockId);
        else if (key == "OffersValues")
            TakeArray(in, [&] { block->OffersValues.push_back(ReadOffer(in, records)); });
        else
            in.Skip();
    });
    return block;
}

// An empty object still yields an entry, with default progress, so the levels after it keep their
// places in the list.
BattlepassSave ReadProgress(JsonCursor& in) {
    BattlepassSave progress;
    TakeObject(in, [&](std::string_view key) {
        if (key == "FirstProgress")
            Take(in, progress.FirstProgress);
        else if (key == "SecondProgress")
            Take(in, progress.SecondProgress);
        else if (key == "ThirdProgress")
            Take(in, progress.ThirdProgress);
        else
            in.Skip();
    });
    return progress;
}

}  // namespace

// The names written here are the file format: each must match the text compared in FromText. A
// name changed on one side alone raises no error; the member goes to the skipping branch and the
// player silently gets the default back.
std::string SaveCodec::ToText(const Save& save) {
    // The size passed grows with the inventory: 100 skins give 4096 + 100 * 640 = 68096.
    engine::JsonWriter out(4096 + save.Weapons.size() * 640);
    out.BeginObject();
    out.Key("IsOperationUnlocked");
    out.Bool(save.IsOperationUnlocked);
    out.Key("IsOperationComplete");
    out.Bool(save.IsOperationComplete);
    out.Key("IsCurrentNotified");
    out.Bool(save.IsCurrentNotified);
    out.Key("BattlepassLevel");
    out.Int(save.BattlepassLevel);
    WriteList(out, "BPProgress", save.BPProgress, [&](const BattlepassSave& progress) {
        out.BeginObject();
        out.Key("FirstProgress");
        out.Float(progress.FirstProgress);
        out.Key("SecondProgress");
        out.Float(progress.SecondProgress);
        out.Key("ThirdProgress");
        out.Float(progress.ThirdProgress);
        out.EndObject();
    });
    // Null entries are written as default skins, so the array has as many elements as the list.
    WriteList(out, "Weapons", save.Weapons,
              [&](const WeaponSavePtr& skin) { WriteWeaponSave(out, skin ? *skin : WeaponSave{}); });
    WriteList(out, "CollectorWeapons", save.CollectorWeapons, [&](const std::string& id) { out.String(id); });
    WriteList(out, "AchieveProgress", save.AchieveProgress, [&](std::int32_t level) { out.Int(level); });
    WriteList(out, "ComletedAchieves", save.ComletedAchieves, [&](bool done) { out.Bool(done); });
    WriteList(out, "NotifiedAchieves", save.NotifiedAchieves, [&](bool told) { out.Bool(told); });
    out.Key("BestDrop");
    // Built from an empty text, as in Save's constructor, because an empty Id is what marks that
    // there is no best drop yet.
    WriteWeaponSave(out, save.BestDrop ? *save.BestDrop : WeaponSave(std::string()));
    out.Key("Money");
    out.Float(save.Money);
    out.Key("Exp");
    out.Float(save.Exp);
    out.Key("CasinoProfit");
    out.Float(save.CasinoProfit);
    out.Key("TotalOpened");
    out.Int(save.TotalOpened);
    out.Key("AvatarIndex");
    out.Int(save.AvatarIndex);
    out.Key("Level");
    out.Int(save.Level);
    out.Key("Nickname");
    out.String(save.Nickname);
    out.Key("FirstIn");
    out.Bool(save.FirstIn);
    out.Key("BackgroundId");
    out.Int(save.BackgroundId);
    out.Key("MusicId");
    out.Int(save.MusicId);
    out.Key("RewardedLockedTime");
    out.String(save.RewardedLockedTime);
    // The numbers must stay within 0 to 2, the range FromText accepts for them.
    WriteList(out, "UpgraderHistory", save.UpgraderHistory,
              [&](GameStatus status) { out.Int(static_cast<std::int32_t>(status)); });
    WriteList(out, "ShopBlocks", save.ShopBlocks, [&](const std::shared_ptr<ShopBlockSave>& block) {
        WriteBlock(out, block ? *block : ShopBlockSave{});
    });
    // A list of lists: an empty inner list is written as an empty array, which keeps the outer
    // positions.
    WriteList(out, "OffersLockedTime", save.OffersLockedTime, [&](const std::vector<std::string>& texts) {
        out.BeginArray();
        for (const auto& text : texts) out.String(text);
        out.EndArray();
    });
    out.Key("LastOffersDay");
    out.String(save.LastOffersDay);
    out.EndObject();
    return out.Take();
}

Save SaveCodec::FromText(const std::string& text, const std::string& file,
                         std::vector<JsonCursor::Mend>* mends) {
    // Some editors put a byte-order mark first; it is not part of the JSON and is not written back.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // The view refers to the caller's text without copying it, so that text has to stay unchanged
    // while the cursor is in use.
    std::string_view body(text);
    // A text shorter than the mark needs no separate test: substr gives what there is, and the
    // comparison fails.
    if (body.substr(0, kByteOrderMark.size()) == kByteOrderMark) body.remove_prefix(kByteOrderMark.size());
    JsonCursor in(body, file);
    Records records;
    // Starting from the constructor's values is what gives missing members their defaults,
    // including achievement arrays of the catalogue's size.
    Save save;
    TakeObject(in, [&](std::string_view key) {
        if (key == "IsOperationUnlocked")
            Take(in, save.IsOperationUnlocked);
        else if (key == "IsOperationComplete")
            Take(in, save.IsOperationComplete);
        else if (key == "IsCurrentNotified")
            Take(in, save.IsCurrentNotified);
        else if (key == "BattlepassLevel")
            Take(in, save.BattlepassLevel);
        else if (key == "BPProgress") {
            // The null test must come before the clear. TakeArray has its own, but by then the
            // fifteen default entries would be gone.
            if (in.PeekNull()) return in.Skip();
            save.BPProgress.clear();
            TakeArray(in, [&] { save.BPProgress.push_back(ReadProgress(in)); });
        } else if (key == "Weapons") {
            // No null test is needed for a list that starts empty. Clearing it matters when the
            // key appears twice: the second array replaces the first instead of being added to it.
            save.Weapons.clear();
            TakeArray(in, [&] { save.Weapons.push_back(ReadWeaponSave(in, records)); });
        } else if (key == "CollectorWeapons") {
            save.CollectorWeapons.clear();
            // Elements are read directly and not through Take, so a null inside the array is not
            // passed over the way a null member is.
            TakeArray(in, [&] { save.CollectorWeapons.push_back(in.ReadString()); });
        } else if (key == "AchieveProgress") {
            if (in.PeekNull()) return in.Skip();
            // The saved array replaces the default one whole and may be shorter than the
            // catalogue. With 10 saved entries and 12 achievements it leaves here with 10, and
            // SaveFile::Mend adds the other two.
            save.AchieveProgress.clear();
            TakeArray(in, [&] { save.AchieveProgress.push_back(in.ReadInt()); });
        } else if (key == "ComletedAchieves") {
            if (in.PeekNull()) return in.Skip();
            save.ComletedAchieves.clear();
            TakeArray(in, [&] { save.ComletedAchieves.push_back(in.ReadBool()); });
        } else if (key == "NotifiedAchieves") {
            if (in.PeekNull()) return in.Skip();
            save.NotifiedAchieves.clear();
            TakeArray(in, [&] { save.NotifiedAchieves.push_back(in.ReadBool()); });
        } else if (key == "BestDrop") {
            // Keeping the constructor's record on null is what holds BestDrop to its rule of never
            // being null.
            if (in.PeekNull()) return in.Skip();
            save.BestDrop = ReadWeaponSave(in, records);
        } else if (key == "Money")
            Take(in, save.Money);
        else if (key == "Exp")
            Take(in, save.Exp);
        else if (key == "CasinoProfit")
            Take(in, save.CasinoProfit);
        else if (key == "TotalOpened")
            Take(in, save.TotalOpened);
        else if (key == "AvatarIndex")
            Take(in, save.AvatarIndex);
        else if (key == "Level")
            Take(in, save.Level);
        else if (key == "Nickname")
            Take(in, save.Nickname);
        else if (key == "FirstIn")
            Take(in, save.FirstIn);
        else if (key == "BackgroundId")
            Take(in, save.BackgroundId);
        else if (key == "MusicId")
            Take(in, save.MusicId);
        else if (key == "RewardedLockedTime")
            Take(in, save.RewardedLockedTime);
        else if (key == "UpgraderHistory") {
            save.UpgraderHistory.clear();
            TakeArray(in, [&] { save.UpgraderHistory.push_back(static_cast<GameStatus>(in.ReadInt(0, 2))); });
        } else if (key == "ShopBlocks") {
            save.ShopBlocks.clear();
            TakeArray(in, [&] { save.ShopBlocks.push_back(ReadBlock(in, records)); });
        } else if (key == "OffersLockedTime") {
            save.OffersLockedTime.clear();
            // A null inner array still adds an empty list, so the lists after it do not move up.
            TakeArray(in, [&] {
                std::vector<std::string> texts;
                TakeArray(in, [&] { texts.push_back(in.ReadString()); });
                save.OffersLockedTime.push_back(std::move(texts));
            });
        } else if (key == "LastOffersDay")
            Take(in, save.LastOffersDay);
        else
            in.Skip();
    });
    in.End();
    // Taken at the end, so that it covers the whole text. The caller's list is replaced, not added
    // to, and stays untouched when the reading throws.
    if (mends) *mends = in.Mends();
    return save;
}
