#pragma once

#include <cstdint>

namespace CLI {
class Validator;
}

namespace vorbela::server {

// The options that the game and this server both take are read by these rules.

/// A file or folder: an empty name would be taken for the current folder.
CLI::Validator namesAFileOrFolder();

/// A whole number in decimal only, handed on as the parser cannot misread it: left to itself, the parser
/// would read "0x10" as 16, "010" as 8, and a number too large for it as the largest that it holds.
CLI::Validator decimal(std::int64_t lowest, std::int64_t highest);

} // namespace vorbela::server
