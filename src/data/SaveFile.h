#pragma once
// SaveFile: reads and writes "save.json" so that neither a crash nor an unreadable file loses progress.
#include <filesystem>
#include <string>

#include "data/DateText.h"
#include "data/Save.h"

class SaveFile {
public:
    explicit SaveFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return _path; }
    // Something (even something unreadable) stands at the path.
    bool Exists() const;

    // Reads the file into a new Save and appends its skins and upgrader history to PlayerData's live
    // lists. A file that cannot be read or parsed is moved aside as "<name>.unreadable-YYYYMMDD-HHMMSS.json"
    // (stamped with `now`), a new player's Save is returned and `alert` gets the message for the player;
    // otherwise `alert` is left empty.
    Save Load(std::string& alert, DateText::LocalSeconds now);
    // Copies PlayerData's live lists into PlayerData::Save and writes it. False with the reason when the
    // write fails; the previous file then stays as it was.
    bool Write(std::string& error);

    // The whole text to a temporary file beside the path, flushed to disk, then renamed over the path.
    static bool WriteText(const std::filesystem::path& path, const std::string& text, std::string& error);
    // Fits a loaded Save to the current catalogue: missing array entries get the new player's values and
    // indexes outside the current lists fall back to the default.
    static void Mend(Save& save);

private:
    std::string SetAside(DateText::LocalSeconds now, const std::string& reason);

    std::filesystem::path _path;
    bool _keepUnreadable = false;  // an unreadable file we could not move aside must not be replaced
};
