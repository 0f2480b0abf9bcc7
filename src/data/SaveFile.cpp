/*
 * Loads the save file, fits its values to the loaded catalogues and writes the player's state
 * back. Load decodes the text, mends it, shares equal weapon records and fills PlayerData's
 * working lists; a text that does not decode is moved aside and a new game starts. Write copies
 * those lists into PlayerData::Save before encoding it. Once _keepUnreadable is set, because the
 * old file was denied or could not be preserved elsewhere, WriteRecord refuses to write. Data must
 * be loaded before Load, since Mend takes its limits from it.
 */
#include "data/SaveFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <unordered_map>

#include "data/Data.h"
#include "data/OfferSave.h"
#include "data/PlayerData.h"
#include "data/SafeText.h"
#include "data/SaveCodec.h"
#include "engine/FileRead.h"
#include "engine/JsonReader.h"
#include "engine/platform/Files.h"
#include "engine/platform/PathText.h"
#include "engine/platform/SafeWrite.h"

namespace fs = std::filesystem;

namespace {

// Grows a list but never shortens it, so saved entries beyond the loaded catalogue are kept and
// written back.
template <class T>
void Extend(std::vector<T>& values, std::size_t size, const T& fill) {
    if (values.size() < size) values.resize(size, fill);
}

// A file's name as a message shows it: valid UTF-8 (the message label shows it literally).
std::string Shown(const fs::path& path) {
    return SafeText::Printable(engine::platform::Utf8Of(path.filename()));
}

bool Inside(std::int32_t index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

}  // namespace

SaveFile::SaveFile(fs::path path) : _path(std::move(path)) {}

// Asks about the link itself, so a link whose target is missing still counts as an existing save.
// When the question itself fails, the answer is false.
bool SaveFile::Exists() const {
    std::error_code ec;
    return fs::symlink_status(_path, ec).type() != fs::file_type::not_found && !ec;
}

// Expects the file to exist: a missing one is handled as unreadable, not as a fresh start. An
// empty alert means the save loaded unchanged; a text in it may be mere news of mended values, so
// it does not by itself mean that loading failed.
Save SaveFile::Load(std::string& alert, DateText::LocalSeconds now) {
    alert.clear();
    std::string text, reason;
    const engine::FileReadStatus status = engine::ReadFile(_path, engine::FileLimit::kSave, text, reason);
    if (status == engine::FileReadStatus::Denied) {
        // Not a broken save: setting it aside or writing a new game over it would lose it.
        _keepUnreadable = true;
        _denied = true;
        std::cerr << "lootline: " << SafeText::Printable(_path.string())
                  << " could not be read: " << SafeText::Printable(reason)
                  << "; the game ends without writing anything" << std::endl;
        alert = DeniedAlert(_path);
        return Save();
    }
    if (status == engine::FileReadStatus::Read) {
        try {
            std::vector<JsonCursor::Mend> mends;
            Save save = SaveCodec::FromText(text, _path.filename().string(), &mends);
            // The reader and Mend add to the same list, so one alert covers both numbers that did
            // not fit their type and numbers that do not fit the catalogues.
            Mend(save, &mends);
            ShareRecords(save.Weapons);
            // Skins are appended while the history is assigned, so WeaponsList has to be empty
            // before this point. The pointers are shared, not the skins copied.
            for (const auto& skin : save.Weapons) PlayerData::WeaponsList.push_back(skin);
            PlayerData::UpgraderGamesHistory = save.UpgraderHistory;
            if (!mends.empty()) alert = MendedAlert(mends);
            return save;
        } catch (const engine::DataError& error) {
            reason = error.what();
        }
    }
    // Reached when the file could not be read for a reason other than permission and when its text
    // did not decode. In both cases reason holds the cause for the log.
    alert = SetAside(now, reason);
    return Save();
}

std::string SaveFile::DeniedAlert(const fs::path& path) {
    return "Your saved game " + Shown(path) +
           " may not be read (permission denied). The game closes without writing anything, so that "
           "nothing is lost; give the file back its read and write permission and start again.";
}

// With Level changed from 99 to 20 and two prices mended, the list shows Level with both numbers
// and Price with a count of 2. Five different members give the first three followed by "and 2
// more".
std::string SaveFile::MendedAlert(const std::vector<JsonCursor::Mend>& mends) {
    // Grouped by member, in the order met; the card has room for three.
    std::vector<std::pair<const JsonCursor::Mend*, int>> groups;
    // The groups point into mends instead of copying from it, so that list must not change while
    // they are in use.
    for (const auto& mend : mends) {
        auto found = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& group) { return group.first->member == mend.member; });
        if (found == groups.end())
            groups.emplace_back(&mend, 1);
        else
            ++found->second;
    }
    constexpr std::size_t kShown = 3;
    std::string list;
    for (std::size_t i = 0; i < groups.size() && i < kShown; ++i) {
        const auto& [mend, count] = groups[i];
        if (i > 0) list += ", ";
        list += mend->member.empty() ? std::string("a value") : mend->member;
        // A single change can show its old and new value; several under one name have no common
        // pair, so their number is shown.
        list += count == 1 ? " " + mend->from + " \u2192 " + mend->to : " \u00D7" + std::to_string(count);
    }
    if (groups.size() > kShown) list += " and " + std::to_string(groups.size() - kShown) + " more";
    return "Values out of range in your save were mended: " + SafeText::Printable(list) + ".";
}

// Gets the unreadable file out of the way so that a new game can be saved under its name. For
// save.json the new name is save.unreadable-STAMP.json, with -2, -3 and so on before the extension
// while the name is taken.
std::string SaveFile::SetAside(DateText::LocalSeconds now, const std::string& reason) {
    const std::string base = _path.stem().string() + ".unreadable-" + DateText::FileStamp(now);
    const std::string extension = _path.extension().string();
    fs::path aside = _path.parent_path() / (base + extension);
    std::error_code ec;
    for (int n = 2; fs::symlink_status(aside, ec).type() != fs::file_type::not_found; ++n)
        aside = _path.parent_path() / (base + "-" + std::to_string(n) + extension);

    // The player reads the outcome on the card; the cause goes to the log for whoever looks into it.
    std::cerr << "lootline: " << SafeText::Printable(_path.string())
              << " could not be read: " << SafeText::Printable(reason) << std::endl;
    // The search above must finish first, because a rename may replace a file that already has the
    // target name.
    fs::rename(_path, aside, ec);
    if (ec) {
        // A folder or file that refuses a rename may still allow a copy. The original then stays
        // in place and may be overwritten later, as its content is kept in the copy.
        ec.clear();
        fs::copy_file(_path, aside, ec);
    }
    // Neither way worked, so the original is the sole copy left, and writing is blocked to
    // preserve it.
    if (ec) {
        _keepUnreadable = true;
        return "Your saved game could not be read, so a new game has started. It will not be saved, "
               "so that the old file " +
               Shown(_path) + " stays as it is.";
    }
    return "Your saved game could not be read, so a new game has started. The old save is kept as " +
           Shown(aside) + ".";
}

void SaveFile::ShareRecords(std::vector<WeaponSavePtr>& skins) {
    // Each saved skin carries its own copy of its record; the equal ones become one shared record, the
    // catalogue's where it is the same, so a big inventory costs the instances and not their names.
    std::unordered_map<std::string, std::vector<WeaponPtr>> seen;
    // The catalogue goes in first, so the search finds its record before an equal one from the
    // file.
    for (const auto& [id, record] : Data::WeaponsById) seen[id].push_back(record);
    // The reader already made equal records of one file one; each is looked up once.
    std::unordered_map<const Weapon*, WeaponPtr> settled;
    for (const auto& skin : skins) {
        if (!skin || !skin->Weapon) continue;
        // Keyed by address, so a record used by hundreds of skins is compared once. An old record
        // may be freed when its last skin lets go of it, but no Weapon is created in this loop, so
        // its address cannot come back as a different record.
        auto& shared = settled[skin->Weapon.get()];
        if (!shared) {
            auto& same = seen[skin->Weapon->Id];
            const auto found = std::find_if(same.begin(), same.end(), [&](const WeaponPtr& record) {
                return record->SameRecord(*skin->Weapon);
            });
            shared = found != same.end() ? *found : skin->Weapon;
            // A record the catalogue lacks joins the list, so that a later equal one finds it.
            if (found == same.end()) same.push_back(skin->Weapon);
        }
        skin->Weapon = shared;
    }
}

bool SaveFile::Writable(std::string& error) const {
    if (!_keepUnreadable) return true;
    error = "the unreadable save " + Shown(_path) + " is kept and not overwritten";
    return false;
}

// PlayerData's lists are the live ones and the copies inside Save go stale between writes, so both
// must be refreshed before encoding.
bool SaveFile::Write(std::string& error) {
    PlayerData::Save.Weapons = PlayerData::WeaponsList;
    PlayerData::Save.UpgraderHistory = PlayerData::UpgraderGamesHistory;
    return WriteRecord(PlayerData::Save, error);
}

// Uses nothing of PlayerData, so a Snapshot can be written through it while play goes on changing
// the live record. The block is tested first, before any text is made.
bool SaveFile::WriteRecord(const Save& record, std::string& error) {
    if (!Writable(error)) return false;
    return WriteText(_path, SaveCodec::ToText(record), error);
}

// Makes a record that later changes to the live shop blocks, offers and best drop do not reach.
// The skins in Weapons and those inside offers are still shared with the live state, so they must
// not be altered in place while the snapshot is in use.
Save SaveFile::Snapshot() {
    PlayerData::Save.Weapons = PlayerData::WeaponsList;
    PlayerData::Save.UpgraderHistory = PlayerData::UpgraderGamesHistory;
    Save copy = PlayerData::Save;
    for (auto& block : copy.ShopBlocks) {
        if (!block) continue;
        // Copying a block copies its offer pointers, not the offers, which is why the inner loop
        // replaces each of them too.
        block = std::make_shared<ShopBlockSave>(*block);
        for (auto& offer : block->OffersValues)
            if (offer) offer = std::make_shared<OfferSave>(*offer);
    }
    if (copy.BestDrop) copy.BestDrop = std::make_shared<WeaponSave>(*copy.BestDrop);
    return copy;
}

bool SaveFile::WriteText(const fs::path& path, const std::string& text, std::string& error) {
    using Step = engine::platform::SafeWriteResult::Step;
    // The first three failures concern the temporary file and name it; a failed replacement names
    // the target. On success error is left as the caller passed it.
    const auto written = engine::platform::WriteFileSafely(path, text, kTemporaryMark);
    // Named by file, not by path: the message goes on a card, and the folder is the game's own.
    switch (written.failed) {
        case Step::Done:
            return true;
        case Step::Create:
            error = "could not create " + Shown(written.temporary);
            break;
        case Step::Write:
            error = "could not write " + Shown(written.temporary);
            break;
        case Step::Close:
            error = "could not close " + Shown(written.temporary);
            break;
        case Step::Replace:
            error = "could not replace " + Shown(path);
            break;
    }
    error += ": " + written.reason;
    return false;
}

// For "save.json.tmp-812-3" the tail is "812-3" and both sides of its dash are digits, so it
// matches. A tail of "812" has no dash, and "812-3-4" leaves "3-4" as the second part; both are
// refused.
bool SaveFile::IsTemporary(const std::string& name) {
    // "<name>.tmp-<pid>-<n>", as WriteText makes them
    const auto mark = name.rfind(kTemporaryMark);
    // The last mark counts, as the name before it may contain the same text. A mark at the very
    // start is refused because no file name precedes it.
    if (mark == std::string::npos || mark == 0) return false;
    const std::string tail = name.substr(mark + std::char_traits<char>::length(kTemporaryMark));
    const auto dash = tail.find('-');
    const auto digits = [](const std::string& part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string::npos;
    };
    return dash != std::string::npos && digits(tail.substr(0, dash)) && digits(tail.substr(dash + 1));
}

// Matches by name and does not ask which process made the file. A temporary still being written
// would match too, so this has to run while no write is under way.
void SaveFile::RemoveStaleTemporaries() const {
    // Every file the game writes safely lives in the save's folder or its backups: the save, the
    // statistics, the preferences and the backup copies.
    const fs::path folder = _path.parent_path();
    // Errors are dropped on purpose: a backups folder that does not exist yet simply ends its
    // loop.
    std::error_code ec;
    for (const fs::path& where : {folder, folder / "backups"})
        for (fs::directory_iterator it(where, ec), end; !ec && it != end; it.increment(ec))
            if (IsTemporary(it->path().filename().string()) && it->is_regular_file(ec))
                fs::remove(it->path(), ec);
}

namespace {

using Mends = std::vector<JsonCursor::Mend>;

// Holds value to the nearest of [low, high], noting a change; 64-bit arithmetic, so no bound or value
// can overflow.
void Hold(std::int32_t& value, std::int64_t low, std::int64_t high, const std::string& path,
          const std::string& member, Mends* mends) {
    // An empty catalogue gives a last index of -1, below a lower bound of 0. The range then
    // shrinks to 0 alone, which also keeps clamp's condition that low is not above high.
    if (high < low) high = low;
    const std::int64_t wide = value;
    const std::int64_t held = std::clamp(wide, low, high);
    if (held == wide) return;
    // Noted before the assignment, while value still holds the old number.
    if (mends) mends->push_back({path, member, std::to_string(value), std::to_string(held)});
    value = static_cast<std::int32_t>(held);
}

std::string FloatText(float value) {
    char buffer[32];
    // Gives the shortest text that reads back as the same float. No terminating zero is written,
    // so the length comes from the returned pointer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Holds value to [low, high]; a value that is not a number becomes `low`.
void HoldFloat(float& value, float low, float high, const std::string& path, const std::string& member,
               Mends* mends) {
    // Tested first because comparisons with NaN are false, so clamp would return it unchanged. An
    // infinity needs no such case and goes to the nearer bound.
    const float held = std::isnan(value) ? low : std::clamp(value, low, high);
    if (held == value) return;
    if (mends) mends->push_back({path, member, FloatText(value), FloatText(held)});
    value = held;
}

// Signed, so that an empty list gives -1 instead of wrapping round to a huge index.
std::int64_t LastIndex(std::size_t size) { return static_cast<std::int64_t>(size) - 1; }

}  // namespace

// Changes the record in place; mends may be null when nobody needs the list. The arrays are
// extended before their entries are held, so an achievement added since the save was written
// already has one.
void SaveFile::Mend(Save& save, std::vector<JsonCursor::Mend>* mends) {
    const std::size_t achievements = Data::Achievements.size();
    Extend(save.AchieveProgress, achievements, std::int32_t{1});
    Extend(save.ComletedAchieves, achievements, false);
    Extend(save.NotifiedAchieves, achievements, false);
    // A level beyond an achievement's levels would read past its targets.
    for (const auto& achievement : Data::Achievements)
        if (Inside(achievement->Id, save.AchieveProgress.size()))
            Hold(save.AchieveProgress[static_cast<std::size_t>(achievement->Id)], 1,
                 std::max<std::int64_t>(1, achievement->LevelsCount),
                 "AchieveProgress[" + std::to_string(achievement->Id) + "]", "AchieveProgress", mends);

    // Progress has at least fifteen entries even when fewer levels are loaded, and more when the
    // catalogue has more.
    const std::size_t levels = std::max<std::size_t>(kBattlepassLevelCount, Data::BattlepassLevels.size());
    Extend(save.BPProgress, levels, BattlepassSave{});
    // The level in play must be a loaded level with its progress entry: the nearest such one.
    const std::int64_t wanted = save.BattlepassLevel;
    std::int64_t nearest = 0;
    bool any = false;
    for (const auto& level : Data::BattlepassLevels) {
        // Widened before adding 1, so the largest 32-bit Id cannot overflow.
        const std::int64_t number = static_cast<std::int64_t>(level->Id) + 1;
        if (level->Id < 0 || !Inside(level->Id, save.BPProgress.size())) continue;
        const auto distance = [&](std::int64_t n) { return n > wanted ? n - wanted : wanted - n; };
        // The first usable level is taken whatever its distance, as the starting 0 is no level.
        // With levels 2 and 4 loaded, a wanted 3 is equally far from both and the lower one, 2,
        // wins; a wanted 9 gives 4.
        if (!any || distance(number) < distance(nearest) ||
            (distance(number) == distance(nearest) && number < nearest))
            nearest = number;
        any = true;
    }
    // Equal bounds force the value to that level. A level that is already valid has distance 0, so
    // it stays and no mend is noted.
    if (any) Hold(save.BattlepassLevel, nearest, nearest, "BattlepassLevel", "BattlepassLevel", mends);
    if (!any) Hold(save.BattlepassLevel, 1, 1, "BattlepassLevel", "BattlepassLevel", mends);

    const auto& config = Data::Config;
    // Here -1 is a valid value, the one a new player starts with; with no avatars loaded it is the
    // one value allowed.
    Hold(save.AvatarIndex, -1, LastIndex(config.Avatars.size()), "AvatarIndex", "AvatarIndex", mends);
    Hold(save.BackgroundId, 0, LastIndex(config.Backgrounds.size()), "BackgroundId", "BackgroundId", mends);
    Hold(save.MusicId, 0, LastIndex(config.MusicList.size()), "MusicId", "MusicId", mends);
    // A rank needs its icon, name and experience limit, so the shortest list decides: sizes 10, 10
    // and 9 allow levels 0 to 8.
    const std::size_t ranks =
        std::min({config.RankIcons.size(), config.RankNames.size(), config.RanksMaxExp.size()});
    Hold(save.Level, 0, LastIndex(ranks), "Level", "Level", mends);
    Hold(save.TotalOpened, 0, INT32_MAX, "TotalOpened", "TotalOpened", mends);

    HoldFloat(save.Money, 0, kMaxMoney, "Money", "Money", mends);
    HoldFloat(save.Exp, 0, kMaxMoney, "Exp", "Exp", mends);
    // Profit may be negative, so its range reaches as far below zero as above.
    HoldFloat(save.CasinoProfit, -kMaxMoney, kMaxMoney, "CasinoProfit", "CasinoProfit", mends);
    for (std::size_t i = 0; i < save.Weapons.size(); ++i) {
        const auto& skin = save.Weapons[i];
        if (!skin) continue;
        const std::string at = "Weapons[" + std::to_string(i) + "]";
        // The path names the exact skin, while the member is plain "Price", so that MendedAlert
        // counts the mended prices as one group.
        HoldFloat(skin->Price, 0, kMaxPrice, at + ".Price", "Price", mends);
        HoldFloat(skin->SkinFloat, 0, 1, at + ".SkinFloat", "SkinFloat", mends);
    }
    // Must come before the next line, which uses the pointer.
    if (!save.BestDrop) save.BestDrop = std::make_shared<WeaponSave>(std::string());
    HoldFloat(save.BestDrop->Price, 0, kMaxPrice, "BestDrop.Price", "Price", mends);
}
