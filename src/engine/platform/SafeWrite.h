#pragma once
// SafeWrite: a file replaced whole or not at all. The text goes to a temporary file of this write's
// own beside the target, reaches the disk, and then takes the target's place in one step.
#include <filesystem>
#include <string>

namespace engine::platform {

struct SafeWriteResult {
    enum class Step { Done, Create, Write, Close, Replace };
    Step failed = Step::Done;
    std::filesystem::path temporary;  // the temporary file tried (removed again on failure)
    std::string reason;               // the system's words for the failure

    explicit operator bool() const { return failed == Step::Done; }
};

// The temporary file is `target` + `temporaryMark` + a name no other write of any process uses.
SafeWriteResult WriteFileSafely(const std::filesystem::path& target, const std::string& text,
                                const std::string& temporaryMark);

}  // namespace engine::platform
