// Fuzz target of the save text reader and mender (libFuzzer, `./dev fuzz [seconds]`): no text may crash
// them, and a text they accept is written back as a save whose own text reads back to the very same bytes,
// with nothing left to mend.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/Data.h"
#include "data/SaveCodec.h"
#include "data/SaveFile.h"
#include "engine/JsonReader.h"

namespace {
[[noreturn]] void Broken(const char* what) {
    std::fprintf(stderr, "save fuzz: %s\n", what);
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Data::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Save save;
    std::vector<JsonCursor::Mend> mends;
    try {
        save = SaveCodec::FromText(text, "save.json", &mends);
    } catch (const engine::DataError&) {
        return 0;  // not a save: set aside by the game
    }
    SaveFile::Mend(save, &mends);
    if (!mends.empty()) (void)SaveFile::MendedAlert(mends);
    const std::string written = SaveCodec::ToText(save);

    Save again;
    std::vector<JsonCursor::Mend> second;
    try {
        again = SaveCodec::FromText(written, "save.json", &second);
    } catch (const engine::DataError&) {
        Broken("the game's own text does not read");
    }
    SaveFile::Mend(again, &second);
    if (!second.empty()) Broken("the game's own text needs mending");
    if (SaveCodec::ToText(again) != written)
        Broken("the game's own text does not read back to the same bytes");
    return 0;
}
