#include "data/SaveBackups.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "data/SaveCodec.h"
#include "data/SaveFile.h"
#include "engine/FileRead.h"
#include "engine/JsonReader.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrefix = "save-";
constexpr const char* kExtension = ".json";

bool ReadText(const fs::path& path, std::string& text, std::string& error) {
    std::string reason;
    if (engine::ReadFile(path, engine::FileLimit::kSave, text, reason) == engine::FileReadStatus::Read)
        return true;
    error = "could not read " + path.string() + ": " + reason;
    return false;
}

// The game's own reader decides: a text it would not load is never put in the save's place.
bool Loads(const std::string& text, const fs::path& path, std::string& error) {
    try {
        (void)SaveCodec::FromText(text, path.filename().string());
        return true;
    } catch (const engine::DataError& fault) {
        error = path.string() + " is not a save this game can load (" + fault.what() + ")";
        return false;
    }
}

}  // namespace

SaveBackups::SaveBackups(fs::path savePath)
    : _savePath(std::move(savePath)), _folder(_savePath.parent_path() / "backups") {}

std::optional<SaveBackups::Name> SaveBackups::NameOf(const fs::path& file) {
    // save-YYYYMMDD-HHMMSS[-nW].json: W is the write's serial; older copies have none (or "-N" for a
    // second copy in one second). The year has five digits past 9999.
    const std::string name = file.filename().string();
    if (!name.starts_with(kPrefix) || !name.ends_with(kExtension)) return std::nullopt;
    const std::string core = name.substr(5, name.size() - 5 - 5);
    const auto dash = core.find('-');
    if (dash != 8 && dash != 9) return std::nullopt;
    const std::size_t y = dash - 4;
    if (core.size() < dash + 7) return std::nullopt;
    const std::string text = core.substr(0, y) + "-" + core.substr(y, 2) + "-" + core.substr(y + 2, 2) + " " +
                             core.substr(dash + 1, 2) + ":" + core.substr(dash + 3, 2) + ":" +
                             core.substr(dash + 5, 2);
    const auto made = DateText::Parse(text);
    if (!made) return std::nullopt;
    Name parsed{*made, 0};
    const std::string rest = core.substr(dash + 7);
    if (rest.empty()) return parsed;
    const bool serial = rest.starts_with("-n");
    const std::string digits = rest.substr(serial ? 2 : 1);
    if (rest[0] != '-' || digits.empty() || digits.size() > 18 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    if (serial) parsed.serial = std::stoll(digits);
    return parsed;
}

std::optional<DateText::LocalSeconds> SaveBackups::TimeOf(const fs::path& file) {
    const auto name = NameOf(file);
    return name ? std::optional(name->made) : std::nullopt;
}

std::vector<SaveBackups::Backup> SaveBackups::List() const {
    std::vector<Backup> backups;
    std::error_code ec;
    for (fs::directory_iterator it(_folder, ec), end; !ec && it != end; it.increment(ec))
        if (const auto name = NameOf(it->path()); name && it->is_regular_file(ec))
            backups.push_back({it->path(), name->made, name->serial});
    // By the order of writing, never by the dates in the names: a clock set ahead or back must not
    // make today's copy look old. Copies from before serials come after, by their dates.
    std::sort(backups.begin(), backups.end(), [](const Backup& a, const Backup& b) {
        if (a.serial != b.serial) return a.serial > b.serial;
        return a.made != b.made ? a.made > b.made : a.path.filename() > b.path.filename();
    });
    return backups;
}

bool SaveBackups::KeepDaily(DateText::LocalSeconds now, std::string& error) {
    const auto today = std::chrono::floor<std::chrono::days>(now);
    for (const Backup& backup : List())
        if (std::chrono::floor<std::chrono::days>(backup.made) == today) return true;
    std::error_code ec;
    if (!fs::is_regular_file(_savePath, ec)) return true;  // a new player has nothing to keep yet
    return Copy(now, false, error);
}

bool SaveBackups::KeepNow(DateText::LocalSeconds now, std::string& error) {
    std::error_code ec;
    if (!fs::is_regular_file(_savePath, ec)) return true;  // a new player has nothing to keep yet
    return Copy(now, true, error);
}

bool SaveBackups::Copy(DateText::LocalSeconds now, bool unlessNewest, std::string& error) {
    std::string text;
    if (!ReadText(_savePath, text, error)) return false;
    const auto backups = List();
    // The newest copy already holds this very save (a restore right after the day's copy): one is enough.
    if (unlessNewest && !backups.empty()) {
        std::string newest, ignored;
        if (ReadText(backups.front().path, newest, ignored) && newest == text) return true;
    }
    std::error_code ec;
    fs::create_directories(_folder, ec);
    if (ec) {
        error = "could not make " + _folder.string() + ": " + ec.message();
        return false;
    }
    const std::int64_t serial = backups.empty() ? 1 : backups.front().serial + 1;
    const fs::path target =
        _folder / (kPrefix + DateText::FileStamp(now) + "-n" + std::to_string(serial) + kExtension);
    if (!SaveFile::WriteText(target, text, error)) return false;
    Prune();
    return true;
}

void SaveBackups::Prune() const {
    const auto backups = List();
    std::error_code ec;
    for (std::size_t i = kKept; i < backups.size(); ++i) fs::remove(backups[i].path, ec);
}

bool SaveBackups::Install(const fs::path& source, DateText::LocalSeconds now, std::string& error) {
    std::string text;
    if (!ReadText(source, text, error) || !Loads(text, source, error)) return false;
    if (!KeepNow(now, error)) {
        error = "the current save could not be kept as a backup first, so nothing was changed: " + error;
        return false;
    }
    return SaveFile::WriteText(_savePath, text, error);
}

bool SaveBackups::Export(const fs::path& target, std::string& error) const {
    std::string text;
    if (!ReadText(_savePath, text, error) || !Loads(text, _savePath, error)) return false;
    return SaveFile::WriteText(target, text, error);
}
