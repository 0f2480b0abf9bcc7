#pragma once
// StatsFile: "stats.json" beside the save: the statistics record as JSON, written like the save (a
// temporary file, flushed, renamed); a missing or unreadable file gives empty statistics and no more.
#include <filesystem>
#include <string>

#include "stats/StatsRecord.h"

class StatsFile {
public:
    static std::string ToText(const StatsRecord& record);
    // False (and `record` untouched) when the text is not a statistics record.
    static bool FromText(const std::string& text, StatsRecord& record);

    // The record read from `path`; empty statistics when the file is missing or unreadable.
    static StatsRecord Load(const std::filesystem::path& path);
    static bool Write(const std::filesystem::path& path, const StatsRecord& record, std::string& error);
};
