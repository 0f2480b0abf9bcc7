// Fuzz target of the statistics file reader (libFuzzer, `./dev fuzz`): no text may crash it, a text it
// accepts holds only finite numbers within the record's bounds, and its own text reads back to the very
// same bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "stats/StatsFile.h"

namespace {
[[noreturn]] void Broken(const char* what) {
    std::fprintf(stderr, "statistics fuzz: %s\n", what);
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    StatsRecord record;
    if (!StatsFile::FromText(text, record)) return 0;  // the statistics start afresh
    if (record.balance.size() > StatsRecord::MAX_BALANCE_POINTS ||
        record.dearest.size() > StatsRecord::DEAREST_COUNT)
        Broken("a record beyond its bounds was accepted");
    for (const auto& point : record.balance)
        if (!std::isfinite(point.balance)) Broken("a balance that is not finite was accepted");
    for (const auto& flow : record.flows)
        if (!std::isfinite(flow.won) || !std::isfinite(flow.lost))
            Broken("a flow that is not finite was accepted");
    for (const auto& drop : record.dearest)
        if (!std::isfinite(drop.price)) Broken("a price that is not finite was accepted");
    const std::string written = StatsFile::ToText(record);
    StatsRecord again;
    if (!StatsFile::FromText(written, again)) Broken("the game's own text does not read");
    if (StatsFile::ToText(again) != written)
        Broken("the game's own text does not read back to the same bytes");
    return 0;
}
