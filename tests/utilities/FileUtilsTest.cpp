/*
 * Checks the results that copyFile reports, and that the target is either replaced in full or left
 * as it was.
 */
#include "utilities/FileUtils.h"

#include "support/FakeHost.h"

#include <sys/resource.h>

#include <csignal>

namespace vorbela::FileUtils {
namespace {

struct CopyFile : testing::Test, FakeHost {
    const FileRef source{"new", Folder::Temporary};
    const FileRef target{"old", Folder::Documents};
    // Longer than the 1000-byte limit used below, with zero bytes that would cut short a copy
    // treating it as a C string.
    const std::string content = std::string(5000, '\0') + "end";
};

TEST_F(CopyFile, OverwritesOnlyWhenAsked) {
    EXPECT_EQ(copyFile(sandbox, source, target, true), CopyResult::NoSource);
    ASSERT_TRUE(sandbox.write(source, content) && sandbox.write(target, "good"));

    EXPECT_EQ(copyFile(sandbox, source, target, false), CopyResult::AlreadyThere);
    EXPECT_EQ(sandbox.read(target), "good");
    EXPECT_EQ(copyFile(sandbox, source, target, true), CopyResult::Copied);
    EXPECT_EQ(sandbox.read(target), content);
}

TEST_F(CopyFile, KeepsTheOldFileWhenTheDiskFillsHalfway) {
    ASSERT_TRUE(sandbox.write(source, content) && sandbox.write(target, "good"));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{1000, usual.rlim_max};
    // By default this signal ends the process when a file outgrows its limit. Once ignored, the
    // write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &tight);
    const CopyResult result = copyFile(sandbox, source, target, true);
    // The limit holds for the whole process, so it is lifted before anything else is written.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(result, CopyResult::Failed);
    EXPECT_EQ(sandbox.read(target), "good");
}

} // namespace
} // namespace vorbela::FileUtils
