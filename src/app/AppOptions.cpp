/*
 * Turns the argument list into an AppOptions value, or into a single error line when an argument
 * cannot be used. Parse walks the list once from left to right; each turn splits off an inline
 * value, and the two small lambdas then decide whether the option may or must have one. Every
 * value is checked before it is stored, so a returned AppOptions holds only values that passed
 * their option's test. The first fault ends the walk and discards what was read so far. When an
 * option is repeated, the last one wins.
 */
#include "app/AppOptions.h"

#include <charconv>

#include "app/AssetFolder.h"
#include "casino/CrashPoint.h"
#include "data/DateText.h"

namespace {

// Accepts the text only when all of it is one decimal number that fits 64 bits. from_chars skips
// no spaces and takes no plus sign, and for an unsigned type no minus either. The test against end
// refuses trailing text: "12x" parses as 12 but stops at the x. A number too large comes back as
// an error code, not as a wrapped value.
bool ReadUnsigned(const std::string& text, std::uint64_t& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

std::string AppOptions::Usage() {
    return "Usage: lootline [options]\n"
           "  --headless          run without a window: offscreen rendering, no audio, a virtual clock\n"
           "                      of 1/60 s per frame\n"
           "  --script FILE       play the commands of FILE (tap, tap-text, type, wait, frames,\n"
           "                      screenshot, dump, pause, quit), then quit; a failing step exits 1\n"
           "  --data-dir DIR      keep the save in DIR instead of $XDG_DATA_HOME/lootline\n"
           "                      (on Windows %APPDATA%\\Lootline)\n"
           "  --seed N            fix the random generator\n"
           "  --offline           the device reports no internet access\n"
           "  --now \"YYYY-MM-DD HH:MM:SS\"\n"
           "                      start the device clock at that local time; it runs on with the game\n"
           "  --frames N          run N frames, then quit\n"
           "  --profile           print the frame logic's CPU time (p50, p99, max) at the end\n"
           "  --assets DIR        read the game's assets from DIR instead of the installed ones\n"
           "  --version           print the version and quit\n"
           "  --verify-crash SEED print the SHA-256 hash and the crash point of a crash game's seed text\n"
           "  --export-save FILE  write the save to FILE, then exit\n"
           "  --import-save FILE  make FILE the save (the current one is kept in backups/), then exit;\n"
           "                      a file the game would not load is refused and nothing changes\n"
           "  --help              show this text\n";
}

// There is no early exit for --help or --version: the arguments after them are still checked, so
// "--help --bogus" is refused.
std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    AppOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only names with two dashes are split, and at the first equals sign, so "--data-dir=a=b"
        // gives the name "--data-dir" and the value "a=b". "-h=1" stays whole and ends up as an
        // unknown option.
        if (const auto eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // Takes the inline value if there is one, even an empty one, else the next argument.
        // Advancing i consumes that argument so the loop does not read it again as an option; it
        // is taken as it stands, even when it begins with dashes.
        const auto value = [&](std::string& out) {
            if (inlineValue) {
                out = *inlineValue;
            } else if (i + 1 < args.size()) {
                out = args[++i];
            } else {
                error = name + " needs a value (see --help)";
                return false;
            }
            return true;
        };
        // For options without a value: "--offline=no" is refused rather than read as plain
        // --offline.
        const auto flag = [&] {
            if (!inlineValue) return true;
            error = name + " takes no value (see --help)";
            return false;
        };
        std::string text;
        if (name == "--headless") {
            if (!flag()) return std::nullopt;
            options.headless = true;
        } else if (name == "--offline") {
            if (!flag()) return std::nullopt;
            options.offline = true;
        } else if (name == "--profile") {
            if (!flag()) return std::nullopt;
            options.profile = true;
        } else if (name == "--help" || name == "-h") {
            if (!flag()) return std::nullopt;
            options.help = true;
        } else if (name == "--version") {
            if (!flag()) return std::nullopt;
            options.version = true;
        } else if (name == "--script") {
            if (!value(text)) return std::nullopt;
            // Empty is the field's unset state, so an empty name would pass for an option that was
            // never given.
            if (text.empty()) {
                error = "--script needs a file name";
                return std::nullopt;
            }
            options.script = text;
        } else if (name == "--data-dir") {
            if (!value(text)) return std::nullopt;
            if (text.empty()) {
                error = "--data-dir needs a folder name";
                return std::nullopt;
            }
            options.dataDir = text;
        } else if (name == "--assets") {
            if (!value(text)) return std::nullopt;
            // Holds is false for an empty path too, so options.assets stays empty only when the
            // option was not used.
            if (!AssetFolder::Holds(text)) {
                error = "--assets needs a folder holding the game's assets (data/Config.json), not '" + text +
                        "'";
                return std::nullopt;
            }
            // Export and import share one branch because their checks are the same; the name
            // chooses the field. Giving both options fills both fields.
            options.assets = text;
        } else if (name == "--export-save" || name == "--import-save") {
            if (!value(text)) return std::nullopt;
            if (text.empty()) {
                error = name + " needs a file name";
                return std::nullopt;
            }
            (name == "--export-save" ? options.exportSave : options.importSave) = text;
        } else if (name == "--seed") {
            if (!value(text)) return std::nullopt;
            // Parsed into a local first, so options.seed is set only by a good number and a seed
            // of 0 stays distinct from no seed.
            std::uint64_t seed = 0;
            if (!ReadUnsigned(text, seed)) {
                error = "--seed needs a whole number from 0 to 18446744073709551615, not '" + text + "'";
                return std::nullopt;
            }
            options.seed = seed;
        } else if (name == "--now") {
            if (!value(text)) return std::nullopt;
            // The parser's empty result is the failure signal, so it can be stored first and
            // tested afterwards.
            options.now = DateText::Parse(text);
            if (!options.now) {
                error = "--now needs a local time as \"YYYY-MM-DD HH:MM:SS\", not '" + text + "'";
                return std::nullopt;
            }
        } else if (name == "--frames") {
            if (!value(text)) return std::nullopt;
            std::uint64_t frames = 0;
            // Zero is refused because the field uses 0 for no limit. The upper bound is tested on
            // the 64-bit value, which makes the later cast to int lossless.
            if (!ReadUnsigned(text, frames) || frames == 0 || frames > 100'000'000) {
                error = "--frames needs a whole number from 1 to 100000000, not '" + text + "'";
                return std::nullopt;
            }
            options.frames = static_cast<int>(frames);
        } else if (name == "--verify-crash") {
            if (!value(text)) return std::nullopt;
            if (!CrashPoint::IsSeedText(text)) {
                error =
                    "--verify-crash needs the seed text a crash game shows, a whole decimal number such as "
                    "638400000000000000, not '" +
                    text + "'";
                return std::nullopt;
            }
            options.verifyCrash = text;
        } else {
            // Quotes args[i] and not name, since name has lost its "=value" part by now.
            error = "unknown option '" + args[i] + "' (see --help)";
            return std::nullopt;
        }
    }
    return options;
}
