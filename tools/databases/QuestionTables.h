#pragma once

#include "databases/QuestionReader.h"
#include "platform/data/Database.h"

namespace vorbela::databases {

/// Fills an empty database with the tables `scalata` and `domande`.
[[nodiscard]] bool writeQuestions(Database& db, const QuestionBank& bank);

} // namespace vorbela::databases
