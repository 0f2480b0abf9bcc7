#include "data/SaveBackups.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "data/JsonReader.h"
#include "data/SaveCodec.h"
#include "data/SaveFile.h"
#include "engine/FileRead.h"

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
    } catch (const DataError& fault) {
        error = path.string() + " is not a save this game can load (" + fault.what() + ")";
        return false;
    }
}

}  // namespace

SaveBackups::SaveBackups(fs::path savePath)
    : _savePath(std::move(savePath)), _folder(_savePath.parent_path() / "backups") {}

std::optional<DateText::LocalSeconds> SaveBackups::TimeOf(const fs::path& file) {
    const std::string name = file.filename().string();
    // save-YYYYMMDD-HHMMSS.json, maybe with "-N" before the extension when two fell in one second
    if (name.size() < 25 || !name.starts_with(kPrefix) || !name.ends_with(kExtension)) return std::nullopt;
    const std::string stamp = name.substr(5, 15);
    if (stamp[8] != '-') return std::nullopt;
    const std::string text = stamp.substr(0, 4) + "-" + stamp.substr(4, 2) + "-" + stamp.substr(6, 2) + " " +
                             stamp.substr(9, 2) + ":" + stamp.substr(11, 2) + ":" + stamp.substr(13, 2);
    return DateText::Parse(text);
}

std::vector<SaveBackups::Backup> SaveBackups::List() const {
    std::vector<Backup> backups;
    std::error_code ec;
    for (fs::directory_iterator it(_folder, ec), end; !ec && it != end; it.increment(ec))
        if (const auto made = TimeOf(it->path()); made && it->is_regular_file(ec))
            backups.push_back({it->path(), *made});
    std::sort(backups.begin(), backups.end(), [](const Backup& a, const Backup& b) {
        return a.made != b.made ? a.made > b.made : a.path.filename() > b.path.filename();
    });
    return backups;
}

bool SaveBackups::KeepDaily(DateText::LocalSeconds now, std::string& error) {
    const auto today = std::chrono::floor<std::chrono::days>(now);
    for (const Backup& backup : List())
        if (std::chrono::floor<std::chrono::days>(backup.made) == today) return true;
    return KeepNow(now, error);
}

bool SaveBackups::KeepNow(DateText::LocalSeconds now, std::string& error) {
    std::error_code ec;
    if (!fs::is_regular_file(_savePath, ec)) return true;  // a new player has nothing to keep yet
    return Copy(now, error);
}

bool SaveBackups::Copy(DateText::LocalSeconds now, std::string& error) {
    std::string text;
    if (!ReadText(_savePath, text, error)) return false;
    std::error_code ec;
    fs::create_directories(_folder, ec);
    if (ec) {
        error = "could not make " + _folder.string() + ": " + ec.message();
        return false;
    }
    const std::string base = kPrefix + DateText::FileStamp(now);
    fs::path target = _folder / (base + kExtension);
    for (int n = 2; fs::exists(target, ec); ++n)
        target = _folder / (base + "-" + std::to_string(n) + kExtension);
    if (!SaveFile::WriteText(target, text, error)) return false;
    Prune();
    return true;
}

void SaveBackups::Prune() {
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
