/*
 * Runs the two save transfers through SaveBackups on the data folder's save.json, and turns each
 * outcome into one message and an exit code. Paths typed by the user are converted from UTF-8
 * before use, while the messages repeat the text as it was typed.
 */
#include "app/SaveTransfer.h"

#include "data/SaveBackups.h"
#include "engine/platform/PathText.h"

int SaveTransfer::Export(const std::filesystem::path& dataFolder, const std::string& target,
                         std::ostream& out, std::ostream& err) {
    std::string error;
    if (!SaveBackups(dataFolder / "save.json").Export(engine::platform::PathFromUtf8(target), error)) {
        err << "lootline: nothing exported: " << error << "\n";
        return 1;
    }
    out << "Exported the save to " << target << "\n";
    return 0;
}

int SaveTransfer::Import(const std::filesystem::path& dataFolder, const std::string& source,
                         DateText::LocalSeconds now, std::ostream& out, std::ostream& err) {
    SaveBackups backups(dataFolder / "save.json");
    std::string error;
    // Install receives the time from the caller, so this code reads no clock of its own.
    if (!backups.Install(engine::platform::PathFromUtf8(source), now, error)) {
        err << "lootline: nothing imported, your save is unchanged: " << error << "\n";
        return 1;
    }
    out << "Imported " << source << "; the save it replaced is kept in " << backups.Folder().string() << "\n";
    return 0;
}
