/*
 * Writes the text to a new temporary file beside the target, flushes and closes it, then moves it
 * over the target with write-through. Flushing first means the target's name does not pass to data
 * still waiting in the system's cache. On failure the result names the step and holds the system's
 * message.
 */
#include "engine/platform/SafeWrite.h"

#include <atomic>

#include "engine/platform/windows/Wide.h"

namespace engine::platform {

SafeWriteResult WriteFileSafely(const std::filesystem::path& target, const std::string& text,
                                const std::string& temporaryMark) {
    // Each write has a temporary file of its own, so two writers can never mix their bytes in one.
    static std::atomic<unsigned> writes{0};
    SafeWriteResult result;
    HANDLE handle = INVALID_HANDLE_VALUE;
    DWORD error = 0;
    // CREATE_NEW refuses a name already in use, so the next counter value is tried; another error
    // ends the loop.
    for (int attempt = 0; handle == INVALID_HANDLE_VALUE && attempt < 1000; ++attempt) {
        result.temporary = target;
        result.temporary +=
            Widen(temporaryMark + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++writes));
        handle = CreateFileW(result.temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
        error = GetLastError();
        if (handle == INVALID_HANDLE_VALUE && error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            break;
    }
    // The code is passed by value, so it is fetched before DeleteFileW can replace it.
    const auto fail = [&](SafeWriteResult::Step step, DWORD code, bool remove) {
        if (remove) DeleteFileW(result.temporary.c_str());
        result.failed = step;
        result.reason = SystemMessage(code);
        return result;
    };
    if (handle == INVALID_HANDLE_VALUE) return fail(SafeWriteResult::Step::Create, error, false);
    const char* data = text.data();
    std::size_t left = text.size();
    bool written = true;
    while (written && left > 0) {
        // WriteFile counts in 32 bits, so long text goes in pieces of at most 1 GiB: 2.5 GiB goes
        // as 1, 1 and 0.5.
        const DWORD chunk = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
        DWORD wrote = 0;
        written = WriteFile(handle, data, chunk, &wrote, nullptr) != 0;
        data += wrote;
        left -= wrote;
    }
    if (!written || !FlushFileBuffers(handle)) {
        const DWORD saved = GetLastError();
        CloseHandle(handle);
        return fail(SafeWriteResult::Step::Write, saved, true);
    }
    // The file was opened without sharing, so the move, or the removal in fail, can work only
    // after the handle is closed.
    if (!CloseHandle(handle)) return fail(SafeWriteResult::Step::Close, GetLastError(), true);
    if (!MoveFileExW(result.temporary.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return fail(SafeWriteResult::Step::Replace, GetLastError(), true);
    return result;
}

}  // namespace engine::platform
