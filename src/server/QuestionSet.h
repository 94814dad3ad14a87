#pragma once

#include "server/Options.h"

#include <vector>

namespace vorbela::server {

/// The question database that the server asks every game to have.
struct QuestionSet {
    int version = 0;
    std::filesystem::path file;

    /// The shipped one, unless the data folder holds a file "questions-N.db" with a higher version N.
    static QuestionSet newest(const Options& options);

    /// The ids of its climb questions, in order. Empty when the file cannot be read.
    std::vector<int> climbIds() const;
};

} // namespace vorbela::server
