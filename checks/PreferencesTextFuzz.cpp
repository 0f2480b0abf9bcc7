// Fuzz target of the preferences reader (libFuzzer, `./dev fuzz`): no text may crash it, what it reads is
// in range, and its own text reads back to the very same bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/Preferences.h"

namespace {
[[noreturn]] void Broken(const char* what) {
    std::fprintf(stderr, "preferences fuzz: %s\n", what);
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Preferences read = Preferences::FromText(std::string(reinterpret_cast<const char*>(data), size));
    if (!std::isfinite(read.SaleThreshold) || read.SaleThreshold < 0)
        Broken("a threshold out of range was read");
    const std::string written = read.ToText();
    if (Preferences::FromText(written).ToText() != written)
        Broken("the game's own text does not read back to the same bytes");
    return 0;
}
