/*
 * Copies a sandbox file by reading its content and then writing it, after checks that tell a
 * missing source from a destination that must be kept.
 */
#include "utilities/FileUtils.h"

namespace vorbela::FileUtils {

bool doesFileExist(const Sandbox& sandbox, const FileRef& file) {
    return sandbox.exists(file);
}

CopyResult copyFile(const Sandbox& sandbox, const FileRef& source, const FileRef& destination,
                    bool overwrite) {
    if (!doesFileExist(sandbox, source)) {
        return CopyResult::NoSource;
    }
    if (!overwrite && doesFileExist(sandbox, destination)) {
        return CopyResult::AlreadyThere;
    }
    const auto content = sandbox.read(source);
    // A failed read short-circuits the write, leaving the destination untouched.
    return content && sandbox.write(destination, *content) ? CopyResult::Copied : CopyResult::Failed;
}

} // namespace vorbela::FileUtils
