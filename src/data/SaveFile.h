#pragma once
// SaveFile: reads and writes "save.json" so that neither a crash nor an unreadable file loses progress.
#include <filesystem>
#include <string>

#include "data/DateText.h"
#include "data/JsonCursor.h"
#include "data/Save.h"

class SaveFile {
public:
    explicit SaveFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return _path; }
    // Something (even something unreadable) stands at the path.
    bool Exists() const;

    // Reads the file (through engine::ReadFile, so a FIFO or a huge file is refused) into a new Save and
    // appends its skins and upgrader history to PlayerData's live lists. Values out of their ranges are
    // mended (the rest of the file is kept) and `alert` says what was mended. A file that cannot be read or
    // is not JSON of the save's shape is moved aside as
    // "<name>.unreadable-YYYYMMDD-HHMMSS.json" (stamped with `now`), a new player's Save is returned and
    // `alert` says so; otherwise `alert` is left empty.
    Save Load(std::string& alert, DateText::LocalSeconds now);
    // Copies PlayerData's live lists into PlayerData::Save and writes it. False with the reason when the
    // write fails; the previous file then stays as it was.
    bool Write(std::string& error);
    // Writes that record (a copy, e.g. with the actions under way settled); the live state is untouched.
    bool WriteRecord(const Save& record, std::string& error);
    // False with the reason when this file must not be written (an unreadable save kept in its place).
    bool Writable(std::string& error) const;
    // What a write puts in the file, as a copy that shares nothing the game changes later: PlayerData's
    // live lists copied into PlayerData::Save, then the Save copied, its market records too (owned skins
    // and catalogue records are never changed once made, so they are shared).
    static ::Save Snapshot();

    // The whole text to a temporary file of this write beside the path ("<name>.tmp-<pid>-<n>", created
    // new), flushed to disk, then renamed over the path; the temporary file is removed on failure.
    static bool WriteText(const std::filesystem::path& path, const std::string& text, std::string& error);
    // Fits a loaded Save to the current catalogue: missing array entries get the new player's values;
    // indexes and levels outside the current lists are held to the nearest valid value, each change
    // listed in `mends`.
    static void Mend(Save& save, std::vector<JsonCursor::Mend>* mends = nullptr);
    // Makes skins whose records are equal share one record (the catalogue's when it is equal too).
    static void ShareRecords(std::vector<WeaponSavePtr>& skins);
    // The one message that tells the player what was mended.
    static std::string MendedAlert(const std::vector<JsonCursor::Mend>& mends);
    // The message for a save this user may not read; the game then ends without writing.
    static std::string DeniedAlert(const std::filesystem::path& path);
    // The last Load found a save it may not read: it was left as it is and nothing will be written.
    bool Denied() const { return _denied; }

    // Removes temporary files left by writers that were killed mid-write, of every file written safely
    // beside the save and in its backups folder. Only for the one game that holds the data folder.
    void RemoveStaleTemporaries() const;
    // A name WriteText gives its temporary files.
    static bool IsTemporary(const std::string& name);

    static constexpr const char* kTemporaryMark = ".tmp-";

private:
    std::string SetAside(DateText::LocalSeconds now, const std::string& reason);

    std::filesystem::path _path;
    bool _keepUnreadable = false;
    bool _denied = false;  // an unreadable file we could not move aside must not be replaced
};
