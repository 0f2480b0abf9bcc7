#pragma once
// SaveBackups: copies of the save file in "backups/" beside it: one a day, the newest seven kept; and
// putting a copy (or any save file) back in the save's place once the game's own reader accepts it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/DateText.h"

class SaveBackups {
public:
    static constexpr std::size_t kKept = 7;

    struct Backup {
        std::filesystem::path path;
        DateText::LocalSeconds made;
        std::int64_t serial = 0;  // the order of writing; 0 for copies named before serials
    };
    struct Name {
        DateText::LocalSeconds made;
        std::int64_t serial = 0;
    };

    explicit SaveBackups(std::filesystem::path savePath);

    const std::filesystem::path& Folder() const { return _folder; }
    // Newest written first; files of other names in the folder are left out.
    std::vector<Backup> List() const;

    // Before the day's first write: copies the save file as it stands (nothing when there is none or a
    // copy of that day exists). False with the reason when the copy failed; the save goes on regardless.
    bool KeepDaily(DateText::LocalSeconds now, std::string& error);
    // Copies the save file as it stands now, whatever the day (before a restore or an import), unless
    // the newest copy holds it already.
    bool KeepNow(DateText::LocalSeconds now, std::string& error);

    // Reads `source` with the game's save reader; only when it loads is the current save kept as a
    // backup and the source's text put in its place. Otherwise false with a message for the player and
    // nothing changed.
    bool Install(const std::filesystem::path& source, DateText::LocalSeconds now, std::string& error);
    // Writes the save file's text to `target` after checking that it loads.
    bool Export(const std::filesystem::path& target, std::string& error) const;

    // "save-YYYYMMDD-HHMMSS-nW.json" -> its time and serial W; nothing for any other name. Every date
    // DateText writes makes a name that reads back.
    static std::optional<Name> NameOf(const std::filesystem::path& file);
    static std::optional<DateText::LocalSeconds> TimeOf(const std::filesystem::path& file);
    // Keeps the newest kKept by the order of writing (also at start, after a kill between a copy and its
    // pruning).
    void Prune() const;

private:
    // `unlessNewest`: nothing when the newest copy holds this very text.
    bool Copy(DateText::LocalSeconds now, bool unlessNewest, std::string& error);

    std::filesystem::path _savePath;
    std::filesystem::path _folder;
};
