#include "data/NumberText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

template <class T>
std::string General(T value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";  // also for -0
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    std::string text(buffer, result.ptr);
    // Exponent as "E+07" / "E-07": upper case, sign, at least two digits.
    const auto e = text.find('e');
    if (e != std::string::npos) {
        std::string mantissa = text.substr(0, e);
        const char sign = text[e + 1];
        std::string exponent = text.substr(e + 2);
        while (exponent.size() < 2) exponent.insert(exponent.begin(), '0');
        text = mantissa + "E" + sign + exponent;
    }
    return text;
}

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Where the first significant digit stands: 1 for "5", 3 for "123.4", 0 for "0.5", -2 for "0.005", plus
// the exponent (saturated). Only its sign matters to the caller.
long DecimalOrder(const std::string& text, std::size_t i, std::size_t end) {
    long order = 0;
    bool significant = false, fraction = false;
    for (; i < end && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            fraction = true;
            continue;
        }
        if (!significant && text[i] != '0') significant = true;
        if (!fraction && significant) ++order;
        if (fraction && !significant) --order;
    }
    if (!significant) return -1;
    if (i < end) {
        ++i;
        bool negative = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
        long exponent = 0;
        for (; i < end; ++i) exponent = std::min(exponent * 10 + (text[i] - '0'), 1000000L);
        order += negative ? -exponent : exponent;
    }
    return order;
}

}  // namespace

std::string NumberText::Format(float value) { return General(value, 7); }

std::string NumberText::Money(double value) {
    std::string text = Format(Round(value, 2));
    if (text.find_first_of("EIN") == std::string::npos) {  // no exponent, infinity or NaN
        const std::ptrdiff_t first = text[0] == '-' ? 1 : 0;
        const std::ptrdiff_t point = static_cast<std::ptrdiff_t>(std::min(text.find('.'), text.size()));
        if (point - first >= 5)
            for (std::ptrdiff_t at = point - 3; at > first; at -= 3)
                text.insert(static_cast<std::size_t>(at), "\u2009");
    }
    return text + " $";
}
std::string NumberText::Format(double value) { return General(value, 15); }

double NumberText::Round(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > 15) decimals = 15;
    constexpr double kWhole = 4503599627370496.0;  // 2^52: from here on every double is whole
    if (!std::isfinite(value) || std::fabs(value) >= kWhole) return value;
    const double scale = kPowersOfTen[decimals];
    const double product = value * scale;
    // From 2^53 on, a step of 10^-decimals is finer than the value's own spacing: the nearest double to
    // the rounded decimal is the value itself.
    if (!std::isfinite(product) || std::fabs(product) >= 2 * kWhole) return value;
    // product is the exact value * scale rounded once; error is what that rounding lost, exactly.
    const double error = std::fma(value, scale, -product);
    const double floor = std::floor(product);
    double whole;
    if (product == floor) {
        // A whole product (always so from 2^52 on) may still stand for a fraction: the lost part decides,
        // and a lost part of exactly one half is a tie that goes to the even neighbour.
        if (error > 0.5 || (error == 0.5 && std::fmod(floor, 2.0) != 0))
            whole = floor + 1;
        else if (error < -0.5 || (error == -0.5 && std::fmod(floor, 2.0) != 0))
            whole = floor - 1;
        else
            whole = floor;
    } else if (product - floor == 0.5) {
        // Looks like a tie: only an exact one goes to the even neighbour.
        if (error > 0)
            whole = floor + 1;
        else if (error < 0)
            whole = floor;
        else
            whole = std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
    } else {
        // Away from a tie the lost part cannot carry the value across it.
        whole = std::round(product);
    }
    const double result = whole / scale;
    return result == 0 ? std::copysign(0.0, value) : result;
}

bool NumberText::TryParseNumber(const std::string& text, float& value) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;

    // Grammar check first: from_chars alone would also take "inf", "nan" and hexadecimal forms.
    std::size_t i = begin;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t numberStart = i;
    std::size_t digits = 0;
    while (i < end && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    if (i < end && text[i] == '.') {
        ++i;
        while (i < end && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < end && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    if (i != end) return false;

    float parsed = 0;
    const auto result = std::from_chars(text.data() + numberStart, text.data() + end, parsed);
    if (result.ptr != text.data() + end) return false;
    if (result.ec == std::errc::result_out_of_range) {
        // Too small for a float reads as zero; too large is not a number we can hold.
        if (DecimalOrder(text, numberStart, end) > 0) return false;
        parsed = 0;
    } else if (result.ec != std::errc()) {
        return false;
    }
    if (!std::isfinite(parsed)) return false;
    value = negative ? -parsed : parsed;
    return true;
}

std::string NumberText::Fixed(double value, int decimals) {
    decimals = std::clamp(decimals, 0, 15);
    const double rounded = Round(value, decimals);
    if (!std::isfinite(rounded)) return Format(rounded);
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    if (text.find_first_not_of("-0.") == std::string::npos && text[0] == '-') text.erase(0, 1);  // no "-0.00"
    return text;
}
