/*
 * Turns local seconds into fixed-width text and back, with the date library doing the calendar
 * arithmetic. Both writers pass the time through Held first, so the year fits the four or five
 * digits that Parse accepts. Parse checks the shape, then the digits, then the ranges, and builds
 * a time only after all three, so a text from Format reads back to the same second.
 */
#include "data/DateText.h"

#include <date/date.h>

#include <algorithm>
#include <cstdio>

namespace {
// Our local seconds on the calendar of the date library.
date::local_seconds ToDate(DateText::LocalSeconds time) {
    // Both clocks count seconds from 1 January 1970 without a time zone, so the count carries over
    // unchanged and only the type differs.
    return date::local_seconds{time.time_since_epoch()};
}
DateText::LocalSeconds FromDate(date::local_seconds time) {
    return DateText::LocalSeconds{time.time_since_epoch()};
}

// The calendar fields in the order year, month, day, hours, minutes, seconds.
std::string Write(DateText::LocalSeconds time, const char* pattern) {
    const auto local = ToDate(time);
    // Rounding down, not towards zero, keeps the clock positive before 1970: -1 second falls on 31
    // December 1969 and leaves 86399 seconds, 23:59:59.
    const auto day = date::floor<date::days>(local);
    const date::year_month_day ymd{day};
    const date::hh_mm_ss clock{local - day};
    char text[32];
    std::snprintf(text, sizeof text, pattern, static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

// The caller must have checked that the range lies inside the text. Signs and blanks are refused,
// and the five digits at most asked for here cannot overflow an int.
bool ReadDigits(const std::string& text, std::size_t at, std::size_t count, int& value) {
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}
}  // namespace

DateText::LocalSeconds DateText::MaxDate() {
    return FromDate(date::local_days{date::year{kLastYear} / date::December / 31} + std::chrono::hours{23} +
                    std::chrono::minutes{59} + std::chrono::seconds{59});
}

DateText::LocalSeconds DateText::Held(LocalSeconds time) { return std::clamp(time, MinDate(), MaxDate()); }

DateText::LocalSeconds DateText::MinDate() {
    return FromDate(date::local_days{date::year{1} / date::January / 1});
}

const std::string& DateText::NeverText() {
    static const std::string text = "0001-01-01 00:00:00";
    return text;
}

std::string DateText::Format(LocalSeconds time) { return Write(Held(time), "%04d-%02u-%02u %02d:%02d:%02d"); }

std::string DateText::FileStamp(LocalSeconds time) { return Write(Held(time), "%04d%02u%02u-%02d%02d%02d"); }

std::optional<DateText::LocalSeconds> DateText::Parse(const std::string& text) {
    // YYYY-MM-DD HH:MM:SS, the year in four digits or five past 9999
    const std::size_t y = text.size() >= 15 ? text.size() - 15 : 0;  // digits of the year
    // Fifteen characters follow the year, so 19 characters give y = 4 and 20 give 5. Other lengths
    // return before text[y] is read. Refusing "02024-..." leaves each time a single spelling.
    if ((y != 4 && y != 5) || (y == 5 && text[0] == '0') || text[y] != '-' || text[y + 3] != '-' ||
        text[y + 6] != ' ' || text[y + 9] != ':' || text[y + 12] != ':')
        return std::nullopt;
    int year, month, day, hours, minutes, seconds;
    if (!ReadDigits(text, 0, y, year) || !ReadDigits(text, y + 1, 2, month) ||
        !ReadDigits(text, y + 4, 2, day) || !ReadDigits(text, y + 7, 2, hours) ||
        !ReadDigits(text, y + 10, 2, minutes) || !ReadDigits(text, y + 13, 2, seconds))
        return std::nullopt;
    if (year < 1 || year > kLastYear) return std::nullopt;
    const date::year_month_day ymd{date::year{year}, date::month{static_cast<unsigned>(month)},
                                   date::day{static_cast<unsigned>(day)}};
    // This must come before the conversion to days: 2023-02-29 has good digits but is no date.
    if (!ymd.ok() || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    return FromDate(date::local_days{ymd} + std::chrono::hours{hours} + std::chrono::minutes{minutes} +
                    std::chrono::seconds{seconds});
}
