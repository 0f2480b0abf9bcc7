#pragma once
// TextFold: case folding of UTF-8 text for searches that ignore case, so "ÉCLAT", "éclat" and "Éclat"
// meet. Covers the simple and full folds of ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic (ß and
// ſ fold to "ss" and "s", final sigma to sigma); other scripts pass unchanged, as do bytes that are not
// UTF-8.
#include <string>
#include <string_view>

class TextFold {
public:
    static std::string Fold(std::string_view utf8);
    // `text` contains `foldedNeedle` (already folded) once folded itself; an empty needle is everywhere.
    static bool Contains(std::string_view text, std::string_view foldedNeedle);
};
