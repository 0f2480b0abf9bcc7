#pragma once
// SaveTransfer: --export-save and --import-save: the save file copied out of or into the data folder.
#include <filesystem>
#include <ostream>
#include <string>

#include "data/DateText.h"

class SaveTransfer {
public:
    // Writes the data folder's save to `target`; 0, or 1 with the reason on `err`.
    static int Export(const std::filesystem::path& dataFolder, const std::string& target, std::ostream& out,
                      std::ostream& err);
    // Puts `source` in the save's place once the game's reader accepts it, the current save kept as a
    // backup first; a file it would not load is refused and nothing changes.
    static int Import(const std::filesystem::path& dataFolder, const std::string& source,
                      DateText::LocalSeconds now, std::ostream& out, std::ostream& err);
};
