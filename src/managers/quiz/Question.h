#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorbela {

using QuestionId = std::int64_t;

/// The questions of one climb.
inline constexpr int SCALATA_LENGTH = 21;
/// The questions of one set of the solo match.
inline constexpr int SPIEDINO_LENGTH = 4;

/// One question, ready to be asked.
struct Question {
    static constexpr int MIN_ANSWERS = 2;
    static constexpr int MAX_ANSWERS = 4;

    QuestionId id = 0;
    std::string testoDomanda;
    /// In display order.
    std::vector<std::string> risposte;
    /// The position of the right answer, counted from 1.
    int indiceGiusta = 1;
    /// The climb's questions have none.
    std::optional<std::string> tema;
};

using Questions = std::vector<Question>;

} // namespace vorbela
