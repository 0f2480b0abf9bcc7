/*
 * Converts a LocalTime to and from text such as "2026-01-02 03:04:05". Parsing checks the shape
 * first and the ranges second, and gives nullopt when either fails. Formatting drops the
 * milliseconds, so they do not survive a round trip.
 */
#include "engine/services/LocalTime.h"

#include <cstdio>

namespace engine {

std::optional<LocalTime> ParseLocalTime(const std::string& text) {
    // Fixed width, digits only where digits belong: sscanf alone would accept "2026-1-2 3:4:5 junk".
    static const char pattern[] = "dddd-dd-dd dd:dd:dd";
    // sizeof counts the closing null, hence the minus one: the text must have exactly 19
    // characters.
    if (text.size() != sizeof(pattern) - 1) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (pattern[i] == 'd' ? !digit : text[i] != pattern[i]) return std::nullopt;
    }
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s);
    const std::chrono::year_month_day date{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(mo)},
                                           std::chrono::day{static_cast<unsigned>(d)}};
    // ok() knows month lengths and leap years, so 2026-02-30 is refused. Lower bounds need no
    // test, because fields made of digits alone cannot be negative.
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    const auto day = std::chrono::local_days{date};
    return LocalTime{day} + std::chrono::hours{h} + std::chrono::minutes{mi} + std::chrono::seconds{s};
}

std::string FormatLocalTime(LocalTime time) {
    // floor goes towards the past, so times before 1970 keep a non-negative clock part: -1 ms
    // gives 1969-12-31 23:59:59.
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{std::chrono::floor<std::chrono::seconds>(time - day)};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return buffer;
}

}  // namespace engine
