#pragma once

#include "platform/data/Sandbox.h"

/// Tests for files in the sandbox's folders, and copies them from one to another.
namespace vorbela::FileUtils {

enum class CopyResult { NoSource, AlreadyThere, Failed, Copied };

bool doesFileExist(const Sandbox& sandbox, const FileRef& file);

/// Whatever happens, the destination is either as it was or a whole copy.
[[nodiscard]] CopyResult copyFile(const Sandbox& sandbox, const FileRef& source, const FileRef& destination,
                                  bool overwrite);

} // namespace vorbela::FileUtils
