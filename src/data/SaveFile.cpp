#include "data/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "data/Data.h"
#include "data/JsonReader.h"
#include "data/PlayerData.h"
#include "data/SaveCodec.h"

namespace fs = std::filesystem;

namespace {

bool ReadWhole(const fs::path& path, std::string& text, std::string& reason) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        reason = "not a regular file";
        return false;
    }
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        reason = std::strerror(errno);
        return false;
    }
    text.clear();
    char buffer[1 << 16];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    const bool failed = std::ferror(file);
    std::fclose(file);
    if (failed) reason = "read error";
    return !failed;
}

bool WriteAll(int fd, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

template <class T>
void Extend(std::vector<T>& values, std::size_t size, const T& fill) {
    if (values.size() < size) values.resize(size, fill);
}

bool Inside(std::int32_t index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

}  // namespace

SaveFile::SaveFile(fs::path path) : _path(std::move(path)) {}

bool SaveFile::Exists() const {
    std::error_code ec;
    return fs::symlink_status(_path, ec).type() != fs::file_type::not_found && !ec;
}

Save SaveFile::Load(std::string& alert, DateText::LocalSeconds now) {
    alert.clear();
    std::string text, reason;
    if (ReadWhole(_path, text, reason)) {
        try {
            Save save = SaveCodec::FromText(text, _path.filename().string());
            Mend(save);
            for (const auto& skin : save.Weapons) PlayerData::WeaponsList.push_back(skin);
            PlayerData::UpgraderGamesHistory = save.UpgraderHistory;
            return save;
        } catch (const DataError& error) {
            reason = error.what();
        }
    }
    alert = SetAside(now, reason);
    return Save();
}

std::string SaveFile::SetAside(DateText::LocalSeconds now, const std::string& reason) {
    const std::string base = _path.stem().string() + ".unreadable-" + DateText::FileStamp(now);
    const std::string extension = _path.extension().string();
    fs::path aside = _path.parent_path() / (base + extension);
    std::error_code ec;
    for (int n = 2; fs::symlink_status(aside, ec).type() != fs::file_type::not_found; ++n)
        aside = _path.parent_path() / (base + "-" + std::to_string(n) + extension);

    fs::rename(_path, aside, ec);
    if (ec) {
        ec.clear();
        fs::copy_file(_path, aside, ec);
    }
    if (ec) {
        _keepUnreadable = true;
        return "Your saved game could not be read (" + reason +
               "), so a new game has started. The old save " + "stays untouched at " + _path.string() +
               " and will not be overwritten, so this game " + "cannot be saved.";
    }
    return "Your saved game could not be read (" + reason + "), so a new game has started. The old save " +
           "was kept as " + aside.string() + ".";
}

bool SaveFile::Write(std::string& error) {
    if (_keepUnreadable) {
        error = "the unreadable save at " + _path.string() + " is kept and not overwritten";
        return false;
    }
    PlayerData::Save.Weapons = PlayerData::WeaponsList;
    PlayerData::Save.UpgraderHistory = PlayerData::UpgraderGamesHistory;
    return WriteText(_path, SaveCodec::ToText(PlayerData::Save), error);
}

bool SaveFile::WriteText(const fs::path& path, const std::string& text, std::string& error) {
    fs::path temporary = path;
    temporary += ".tmp";
    const auto fail = [&](const char* step) {
        error = std::string("could not ") + step + " " + temporary.string() + ": " + std::strerror(errno);
        return false;
    };
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("create");
    if (!WriteAll(fd, text) || ::fsync(fd) != 0) {
        const int saved = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        errno = saved;
        return fail("write");
    }
    if (::close(fd) != 0) {
        const int saved = errno;
        ::unlink(temporary.c_str());
        errno = saved;
        return fail("close");
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int saved = errno;
        ::unlink(temporary.c_str());
        errno = saved;
        error = "could not replace " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void SaveFile::Mend(Save& save) {
    const std::size_t achievements = Data::Achievements.size();
    Extend(save.AchieveProgress, achievements, std::int32_t{1});
    Extend(save.ComletedAchieves, achievements, false);
    Extend(save.NotifiedAchieves, achievements, false);
    // A level beyond an achievement's levels would read past its targets.
    for (const auto& achievement : Data::Achievements)
        if (Inside(achievement->Id, save.AchieveProgress.size())) {
            auto& level = save.AchieveProgress[achievement->Id];
            level = std::clamp(level, std::int32_t{1}, std::max(std::int32_t{1}, achievement->LevelsCount));
        }

    const std::size_t levels = std::max<std::size_t>(kBattlepassLevelCount, Data::BattlepassLevels.size());
    Extend(save.BPProgress, levels, BattlepassSave{});
    const bool levelKnown =
        std::any_of(Data::BattlepassLevels.begin(), Data::BattlepassLevels.end(),
                    [&](const auto& level) { return level->Id == save.BattlepassLevel - 1; });
    if (!levelKnown || !Inside(save.BattlepassLevel - 1, save.BPProgress.size())) save.BattlepassLevel = 1;

    const auto& config = Data::Config;
    if (save.AvatarIndex != -1 && !Inside(save.AvatarIndex, config.Avatars.size())) save.AvatarIndex = -1;
    if (!Inside(save.BackgroundId, config.Backgrounds.size())) save.BackgroundId = 0;
    if (!Inside(save.MusicId, config.MusicList.size())) save.MusicId = 0;
    const std::size_t ranks =
        std::min({config.RankIcons.size(), config.RankNames.size(), config.RanksMaxExp.size()});
    if (!Inside(save.Level, ranks)) save.Level = 0;
    if (!save.BestDrop) save.BestDrop = std::make_shared<WeaponSave>(std::string());
}
