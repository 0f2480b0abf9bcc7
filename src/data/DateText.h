#pragma once
// DateText: the game's one date-and-time text, "YYYY-MM-DD HH:MM:SS" in local time (the save, --now),
// its parser, and the compact stamp of file names.
#include <chrono>
#include <optional>
#include <string>

class DateText {
public:
    using LocalSeconds = std::chrono::local_time<std::chrono::seconds>;

    // The calendar's last year: every text written reads back, so a device clock beyond it is held there.
    static constexpr int kLastYear = 32767;

    // 1 January of year 1, 00:00:00: no date known or recorded.
    static LocalSeconds MinDate();
    // 31 December of kLastYear, 23:59:59.
    static LocalSeconds MaxDate();
    // The time held to [MinDate, MaxDate]: the span every text below writes and reads back.
    static LocalSeconds Held(LocalSeconds time);
    // The text of MinDate, "0001-01-01 00:00:00", which marks a date not yet recorded.
    static const std::string& NeverText();

    // Whole seconds; any finer part is dropped; a time outside [MinDate, MaxDate] is written held.
    static std::string Format(LocalSeconds time);
    template <class Duration>
    static std::string Format(std::chrono::local_time<Duration> time) {
        return Format(std::chrono::floor<std::chrono::seconds>(time));
    }
    // "YYYYMMDD-HHMMSS" (five year digits past 9999), for file names.
    static std::string FileStamp(LocalSeconds time);
    // Reads exactly the form Format writes (a real calendar date, years 1 to kLastYear); nothing otherwise.
    static std::optional<LocalSeconds> Parse(const std::string& text);
};
