// The save's date text: one fixed text for the unset date, lossless to the second, strict parsing.
#include <date/date.h>
#include <gtest/gtest.h>

#include "data/DateText.h"

namespace {

using namespace std::chrono;

// Turns calendar fields into local time by adding the hours, minutes and seconds to the day count.
// No time zone is involved, and the arguments are not checked, so callers pass real dates.
DateText::LocalSeconds At(int y, unsigned m, unsigned d, int hh, int mm, int ss) {
    const auto day = date::local_days{date::year{y} / date::month{m} / date::day{d}};
    return DateText::LocalSeconds{day.time_since_epoch() + hours{hh} + minutes{mm} + seconds{ss}};
}

TEST(DateText, TheUnsetDateHasOneFixedText) {
    EXPECT_EQ(DateText::NeverText(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateText::Format(DateText::MinDate()), DateText::NeverText());
    // Parse returns an optional; comparing it with a date is true just when a value is present and
    // equal.
    EXPECT_EQ(DateText::Parse(DateText::NeverText()), DateText::MinDate());
}

// The rows cover a leap day, the first second after the epoch and years of five digits, the
// largest being 32767.
TEST(DateText, WritesAndReadsBackToTheSecond) {
    const struct {
        DateText::LocalSeconds time;
        const char* text;
    } cases[] = {
        {At(2026, 12, 23, 12, 0, 0), "2026-12-23 12:00:00"},
        {At(2024, 2, 29, 23, 59, 59), "2024-02-29 23:59:59"},
        {At(9999, 12, 31, 23, 59, 59), "9999-12-31 23:59:59"},
        {At(1970, 1, 1, 0, 0, 1), "1970-01-01 00:00:01"},
        {At(10000, 1, 1, 0, 0, 0), "10000-01-01 00:00:00"},
        {At(32767, 12, 31, 23, 59, 59), "32767-12-31 23:59:59"},
    };
    // Each row is checked both ways, so a matching mistake in Format and Parse cannot cancel out.
    for (const auto& c : cases) {
        EXPECT_EQ(DateText::Format(c.time), c.text);
        EXPECT_EQ(DateText::Parse(c.text), c.time) << c.text;
    }
    // The backup file's stamp names the same second.
    EXPECT_EQ(DateText::FileStamp(At(2026, 2, 3, 4, 5, 6)), "20260203-040506");
    // A five-digit year is kept whole, making the stamp one character longer.
    EXPECT_EQ(DateText::FileStamp(At(12026, 2, 3, 4, 5, 6)), "120260203-040506");
    // A device clock beyond the calendar's span is written held, in a form that reads back.
    EXPECT_EQ(DateText::Parse(DateText::Format(DateText::MaxDate() + hours{24 * 400})), DateText::MaxDate());
    // Milliseconds are dropped, not rounded.
    const local_time<milliseconds> precise = At(2026, 12, 23, 23, 59, 59) + milliseconds{999};
    // Rounding 999 milliseconds up would have moved the text to the next day.
    EXPECT_EQ(DateText::Format(precise), "2026-12-23 23:59:59");
}

TEST(DateText, RejectsEveryOtherText) {
    // Some rows are near misses of accepted texts: 2026-02-29 is no leap day, 32768 is one year
    // past the last, and others differ by a leading zero, a sign or a trailing space.
    for (const char* text :
         {"", "2026-02-30 10:00:00", "2026-13-01 00:00:00", "2026-1-01 00:00:00", "2026-12-23T12:00:00",
          "2026-12-23 24:00:00", "2026-12-23 12:60:00", "0000-01-01 00:00:00", "2026-12-23 12:00:00 ",
          "12/23/2026 12:00:00 PM", "2026-12-23 12:00:0x", "2026-02-29 12:00:00", "2026-12-32 12:00:00",
          "2026-12-23 12:00:60", "2026-12-23 12:00", "+026-12-23 12:00:00", "09999-12-23 12:00:00",
          "32768-01-01 00:00:00", "123456-01-01 00:00:00"})
        EXPECT_FALSE(DateText::Parse(text).has_value()) << text;
}

}  // namespace
