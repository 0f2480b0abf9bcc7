#pragma once
// NumberText: the game's one number text, decimal rounding and typed-number reading, the same on every
// machine ('.' as the decimal point, no group separators).
#include <string>

class NumberText {
public:
    // General form: at most 7 significant digits, no trailing zeros, exponent form ("1E-07", "1.234568E+07")
    // only for very small or very large values. 10, 30.5, 0.1.
    static std::string Format(float value);
    // The same with at most 15 significant digits.
    static std::string Format(double value);

    // The one money text: rounded to cents, in the general form, whole thousands apart by a thin space
    // (U+2009) from 10 000 up, then " $": 8.97 $, 250 $, 12 345.5 $.
    static std::string Money(double value);
    // The same after a "+" (won) or a "-" (lost): +280 $, -50 $.
    static std::string Won(double value) { return std::string("+").append(Money(value)); }
    static std::string Lost(double value) { return std::string("-").append(Money(value)); }

    // Rounded to `decimals` places (as Round) and written with exactly that many: 0.9 -> "0.90".
    static std::string Fixed(double value, int decimals);
    // Rounds to `decimals` places (0 to 15), halves to the even neighbour, deciding ties on the exact
    // binary value: 0.125 -> 0.12 while 2.675f (just below 2.675) -> 2.67.
    static double Round(double value, int decimals);

    // A finite decimal number: optional sign, digits with an optional fraction, an optional exponent,
    // surrounding blanks allowed. "NaN", "Infinity", "", "1,5", "0x10" and values beyond the float range
    // are not numbers; `value` is left unchanged then.
    static bool TryParseNumber(const std::string& text, float& value);
};
