// The one file reader: a regular file is read whole; a folder, a FIFO, a device, a dangling link, a
// file past the limit and one the user may not read are refused at once with a reason.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/FileRead.h"
#include "support/FileKinds.h"

namespace fs = std::filesystem;
using engine::FileReadStatus;

namespace {

// Builds files and other path kinds in a temporary folder, runs engine::ReadFile on them and
// checks the status, the returned text and the reason. The parameterised suite makes one path per
// kind through filekinds::Make; the separate tests cover the exact limit, permissions and the
// kernel's own files. The folder carries the process id, so parallel runs stay apart, but tests in
// one process share it and each must use its own file name.
fs::path Folder() {
    const fs::path folder =
        fs::path(::testing::TempDir()) / ("lootline-fileread-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    return folder;
}

struct ReadCase {
    const char* name;
    filekinds::Kind kind;
    FileReadStatus status;
};

class FileReadKinds : public ::testing::TestWithParam<ReadCase> {};

TEST_P(FileReadKinds, AreRefusedAtOnceWithAReason) {
    const ReadCase& c = GetParam();
    const fs::path path = Folder() / c.name;
    filekinds::Make(path, c.kind, 4096);
    // Starts non-empty so the check below proves ReadFile clears old text, on a refusal as well as
    // for the empty file.
    std::string text = "left over", reason;
    EXPECT_EQ(engine::ReadFile(path, 1024, text, reason), c.status);
    EXPECT_TRUE(text.empty());
    if (c.status != FileReadStatus::Read) {
        EXPECT_FALSE(reason.empty());
    }
    // The error_code overload reports failure without throwing, and remove_all takes a folder or a
    // link as well as a plain file.
    std::error_code ec;
    fs::remove_all(path, ec);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FileReadKinds,
    ::testing::Values(ReadCase{"Folder", filekinds::Kind::Folder, FileReadStatus::NotAFile},
                      ReadCase{"Fifo", filekinds::Kind::Fifo, FileReadStatus::NotAFile},
                      ReadCase{"EndlessDevice", filekinds::Kind::EndlessDevice, FileReadStatus::NotAFile},
                      ReadCase{"DanglingLink", filekinds::Kind::DanglingLink, FileReadStatus::Missing},
                      ReadCase{"TooLarge", filekinds::Kind::TooLarge, FileReadStatus::TooLarge},
                      ReadCase{"Empty", filekinds::Kind::Empty, FileReadStatus::Read}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileRead, ReadsARegularFileWholeUpToItsLimit) {
    const fs::path path = Folder() / "whole.json";
    // Exactly the limit of 1024, which is still read; the later call with 1023 is one byte short
    // and must be refused.
    const std::string bytes(1024, 'x');
    std::ofstream(path, std::ios::binary) << bytes;
    std::string text, reason;
    EXPECT_EQ(engine::ReadFile(path, 1024, text, reason), FileReadStatus::Read);
    EXPECT_EQ(text, bytes);
    EXPECT_EQ(engine::ReadFile(path, 1023, text, reason), FileReadStatus::TooLarge);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(engine::ReadFile(Folder() / "absent.json", 1024, text, reason), FileReadStatus::Missing);
}

TEST(FileRead, AFileTheUserMayNotReadIsDenied) {
    const fs::path path = Folder() / "private.json";
    std::ofstream(path, std::ios::binary) << "{}";
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    // Root is not held back by mode bits, so there the file stays owner-only; any other user owns
    // the file and must lose every bit to be refused.
    if (::geteuid() != 0) fs::permissions(path, fs::perms::none);
    EXPECT_TRUE(filekinds::AsUnprivileged([&] {
        std::string text, reason;
        return engine::ReadFile(path, 1024, text, reason) == FileReadStatus::Denied &&
               engine::ReadDenied(path);
    }));
    EXPECT_FALSE(engine::ReadDenied(Folder() / "absent.json"));
    // Gives the owner access back after the mode was cleared.
    fs::permissions(path, fs::perms::owner_all);
}

#ifdef __linux__
TEST(FileRead, AFileLongerThanItsReportedSizeIsReadWholeAndStillHeldToTheLimit) {
    // The kernel's own files report no size at all.
    std::string text, reason;
    ASSERT_EQ(engine::ReadFile("/proc/self/status", 1 << 20, text, reason), FileReadStatus::Read) << reason;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // check.
    EXPECT_EQ(text.rfind("Name:", 0), 0u);
    EXPECT_NE(text.find("\nPid:"), std::string::npos);
    // A check of the reported size alone would let this through, so the limit has to hold for the
    // bytes actually read.
    EXPECT_EQ(engine::ReadFile("/proc/self/status", 16, text, reason), FileReadStatus::TooLarge);
    EXPECT_TRUE(text.empty());
}
#endif

}  // namespace
