// Number texts, rounding halves to even on the exact value, and the reading of typed numbers.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <random>

#include "data/NumberText.h"

namespace {

// Checks NumberText's formatting, rounding and parsing with tables of exact cases, and its
// rounding also against slower references. The references compute in GMP rationals, where a double
// converts without error, so a tie is seen only where one really exists: ExactRound serves
// moderate values, and ExactRoundAnyMagnitude, with NearestDouble, serves those whose scaled
// product passes the range where doubles hold fractions. The random generators have fixed seeds,
// so a failure comes back with the same values on the next run.
TEST(NumberTextFormat, GeneralFormWithoutTrailingZeros) {
    // Floats are written with up to seven significant digits. 1234567 still fits and stays plain,
    // while 12345678 needs an eighth and turns into 1.234568E+07; on the small side 0.0001 is
    // plain and 0.00001 is not. Negative zero loses its sign.
    const struct {
        float value;
        const char* text;
    } floats[] = {
        {10, "10"},
        {30.5f, "30.5"},
        {0.1f, "0.1"},
        {100, "100"},
        {0.12f, "0.12"},
        {-2.5f, "-2.5"},
        {123456.7f, "123456.7"},
        {1234567, "1234567"},
        {12345678, "1.234568E+07"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {1e-7f, "1E-07"},
        {0, "0"},
        {-0.0f, "0"},
        {FLT_MAX, "3.402823E+38"},
    };
    for (const auto& c : floats) EXPECT_EQ(NumberText::Format(c.value), c.text) << c.text;

    const struct {
        double value;
        const char* text;
    } doubles[] = {
        {0.125, "0.125"},
        {0.1 + 0.2, "0.3"},
        {123456789.12, "123456789.12"},
        {1e15, "1E+15"},
        {99.99, "99.99"},
        // A float widened keeps its binary tail, which 15 digits show.
        {static_cast<double>(0.1f), "0.100000001490116"},
    };
    for (const auto& c : doubles) EXPECT_EQ(NumberText::Format(c.value), c.text) << c.text;
}

// Exact decimal rounding through rational arithmetic: the reference the fast version must match.
double ExactRound(double value, int decimals) {
    mpq_class q(value);
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, decimals);
    q *= scale;
    mpz_class whole, remainder;
    // Floor division leaves a remainder that is never negative, so one comparison serves both
    // signs: -2.5 gives whole -3 and remainder one half, a tie, and the odd -3 moves up to -2.
    mpz_fdiv_qr(whole.get_mpz_t(), remainder.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
    const int half = cmp(2 * remainder, q.get_den());
    if (half > 0 || (half == 0 && mpz_odd_p(whole.get_mpz_t()))) whole += 1;
    // A single division of two doubles is sure to round correctly only while both are exact, so
    // whole must stay within 2^53. The test that uses this keeps to products of about 10^9 at
    // most.
    const double result = whole.get_d() / scale.get_d();
    return result == 0 ? std::copysign(0.0, value) : result;
}

TEST(NumberTextRound, HalvesGoToEvenOnlyWhenExact) {
    // Scaling shows which values are ties: 0.375 gives exactly 37.5 and goes to the even 38, and
    // -0.125 gives -12.5 and goes to -12. Values such as 1.005 only look like ties, because their
    // binary form lies to one side.
    const struct {
        double value;
        int decimals;
        double expected;
    } cases[] = {
        {0.125f, 2, 0.12},  // exactly representable: a true tie, the even neighbour
        {0.375, 2, 0.38},     {2.5, 0, 2},        {3.5, 0, 4},
        {-2.5, 0, -2},        {-0.125, 2, -0.12}, {2.675f, 2, 2.67},  // the float lies just below 2.675
        {1.005, 2, 1.0},                                              // the double lies just below 1.005
        {0.285f, 2, 0.28},                                            // the float lies just below 0.285
        {0.045f, 2, 0.05},  // the float lies just above 0.045, so not to the even 0.04
        {123.456, 1, 123.5},  {100, 2, 100},      {0.1f, 2, 0.1},
        {33.33333f, 1, 33.3}, {1e300, 2, 1e300},  {4.5e15, 2, 4.5e15},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText::Round(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
    EXPECT_TRUE(std::isnan(NumberText::Round(NAN, 2)));
}

TEST(NumberTextRound, AgreesWithExactArithmetic) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> money(0, 100000);
    std::uniform_int_distribution<int> digits(0, 4);
    for (int i = 0; i < 20000; ++i) {
        const int decimals = digits(random);
        // Plain values, float-widened values and values built next to a decimal tie.
        const double plain = money(random);
        const double widened = static_cast<float>(plain);
        // For one to four decimals this lands on or next to a halfway point: a plain of 12.347
        // with two decimals gives 1234.5 / 100 = 12.345. With no decimals the divisor stays 100,
        // so the value is an ordinary one. The neighbours from nextafter test either side of it.
        const double tie = (std::floor(plain * 100) + 0.5) / std::pow(10.0, decimals == 0 ? 2 : decimals);
        for (double value :
             {plain, widened, -widened, tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e9)})
            ASSERT_EQ(NumberText::Round(value, decimals), ExactRound(value, decimals))
                << std::hexfloat << value << " to " << decimals;
    }
}

// The double nearest to an exact rational (halves to the even mantissa); GMP's own conversion truncates.
double NearestDouble(const mpq_class& exact) {
    const double toward = exact.get_d();
    // get_d cuts toward zero, so the exact value lies between that result and the next double away
    // from zero, and one of the two is the nearest.
    const double away = std::nextafter(toward, sgn(exact) < 0 ? -INFINITY : INFINITY);
    const mpq_class gapToward = abs(exact - mpq_class(toward)), gapAway = abs(mpq_class(away) - exact);
    if (gapToward != gapAway) return gapToward < gapAway ? toward : away;
    // At equal distance the even mantissa wins. Neighbouring doubles have consecutive bit
    // patterns, so exactly one of the two has a last bit of 0.
    std::int64_t bits = 0;
    std::memcpy(&bits, &toward, sizeof bits);
    return bits % 2 == 0 ? toward : away;
}

// Exact rounding for any magnitude: the whole number of steps, then the nearest double to it.
double ExactRoundAnyMagnitude(double value, int decimals) {
    mpq_class q(value);
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, decimals);
    q *= scale;
    mpz_class whole, remainder;
    mpz_fdiv_qr(whole.get_mpz_t(), remainder.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
    const int half = cmp(2 * remainder, q.get_den());
    if (half > 0 || (half == 0 && mpz_odd_p(whole.get_mpz_t()))) whole += 1;
    const double result = NearestDouble(mpq_class(whole, scale));
    return result == 0 ? std::copysign(0.0, value) : result;
}

TEST(NumberTextRound, RoundsAtAndBeyondTwoToThe52ndSteps) {
    // value x 10^decimals at or past 2^52, where the product in a double is already whole.
    const struct {
        double value;
        int decimals;
        double expected;
    } cases[] = {
        {557529703326889.75, 1, 557529703326889.8},  // an exact tie: to the even neighbour
        {68597983314999.766, 2, 68597983314999.77},    {6282356666453.2295, 3, 6282356666453.229},
        {469471359177.20715, 4, 469471359177.2072},    {64455137467.273506, 5, 64455137467.27351},
        {-6142707632.1015215, 6, -6142707632.101521},  {-533039887.95623684, 7, -533039887.9562368},
        {-50876675.800230436, 8, -50876675.80023044},  {5275076.4250629265, 9, 5275076.425062926},
        {-472847.26983113005, 10, -472847.26983113},   {57132.039377034685, 11, 57132.03937703469},
        {6397.4258606439125, 12, 6397.425860643913},   {505.82001287692106, 13, 505.8200128769211},
        {-47.789474490391214, 14, -47.78947449039121}, {-7.8972569949715385, 15, -7.897256994971539},
        {4503599627370496.0, 2, 4503599627370496.0},  // 2^52 itself is whole
        {9007199254740993.0, 3, 9007199254740993.0},   {1e300, 15, 1e300},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText::Round(c.value, c.decimals), c.expected)
            << std::setprecision(17) << c.value << " to " << c.decimals;

    std::mt19937_64 random(52);
    for (int decimals = 0; decimals <= 15; ++decimals) {
        const double low = std::ldexp(1.0, 51) / std::pow(10.0, decimals);
        std::uniform_real_distribution<double> around(low, low * 8);  // products from 2^51 to 2^54
        for (int i = 0; i < 4000; ++i) {
            const double value = around(random) * (i % 2 ? -1 : 1);
            ASSERT_EQ(NumberText::Round(value, decimals), ExactRoundAnyMagnitude(value, decimals))
                << std::setprecision(17) << value << " to " << decimals;
        }
    }
}

TEST(NumberTextParse, AcceptsFiniteDecimalNumbersOnly) {
    // Too small and too large differ: 1e-50 is below the smallest float and is accepted as 0,
    // while 1e39 is above the largest and is refused. Spaces around a number are allowed, inside
    // it they are not.
    const struct {
        const char* text;
        float value;
    } accepted[] = {
        {"10", 10},   {"-2.5", -2.5f}, {"+3", 3},        {" 7 ", 7},      {"0.1", 0.1f},
        {"5.", 5},    {".5", 0.5f},    {"1E-07", 1e-7f}, {"1e5", 100000}, {"3.402823E+38", 3.402823e38f},
        {"1e-50", 0}, {"007", 7},
    };
    for (const auto& c : accepted) {
        float value = -1;
        EXPECT_TRUE(NumberText::TryParseNumber(c.text, value)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    for (const char* text :
         {"",   " ", "NaN", "nan", "Infinity", "inf",   "-Infinity", "1,5",   "0x10",  "1e",
          "e5", "+", "-",   ".",   "1.2.3",    "12abc", "1e39",      "-1e39", "1 000", "--1"}) {
        // A refused text must leave the caller's value as it was, so a caller can keep a default
        // in it.
        float value = 42;
        EXPECT_FALSE(NumberText::TryParseNumber(text, value)) << '"' << text << '"';
        EXPECT_EQ(value, 42) << text;
    }
}

TEST(NumberTextParse, ReadsBackWhatFormatWrites) {
    for (float value : {0.1f, 30.5f, 73.0f, 1e-7f, 12345678.0f, 99.99f, -0.5f, 1e30f}) {
        float read = 0;
        ASSERT_TRUE(NumberText::TryParseNumber(NumberText::Format(value), read)) << value;
        // The texts are compared, since Format drops digits: 12345678 is written as 1.234568E+07
        // and reads back as 12345680, another float with the same text.
        EXPECT_EQ(NumberText::Format(read), NumberText::Format(value));
    }
}

}  // namespace

TEST(NumberTextFixed, WritesExactlyTheDecimalsAsked) {
    // Unlike in Format, trailing zeros are kept, as in 12.0, and -0.001 rounds to 0.00 without a
    // minus sign.
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {{0.9, 2, "0.90"},   {78.1, 1, "78.1"},   {12, 1, "12.0"},
                 {0.125, 2, "0.12"}, {-0.001, 2, "0.00"}, {1234567.891, 2, "1234567.89"},
                 {3, 0, "3"}};
    for (const auto& c : cases) EXPECT_EQ(NumberText::Fixed(c.value, c.decimals), c.text) << c.value;
}

TEST(NumberTextMoney, CentsSpaceAndThinSpacedThousandsFromTenThousand) {
    const std::string thin = "\u2009";
    // The size without its sign decides about the grouping: 9999.99 and -5000 have none, 10000 and
    // -98765.4 do. Rounding to cents makes 8.97f, which has a long binary tail as a double, read
    // as 8.97.
    struct Case {
        double value;
        std::string text;
    } cases[] = {
        {0, "0 $"},
        {8.97f, "8.97 $"},  // a float price reads as its cents
        {250, "250 $"},
        {0.004, "0 $"},  // rounded to cents
        {1.236, "1.24 $"},
        {9999.99, "9999.99 $"},
        {10000, "10" + thin + "000 $"},
        {12345.5, "12" + thin + "345.5 $"},
        {1234567.25, "1" + thin + "234" + thin + "567.25 $"},
        {-98765.4, "-98" + thin + "765.4 $"},
        {-5000, "-5000 $"},
        {1e20, "1E+20 $"},  // the exponent form is left whole
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText::Money(c.value), c.text) << c.value;
}
