/*
 * Supplies numbered questions with a known right answer, so that tests of the quiz rules can tell
 * by id which one is asked.
 */
#pragma once

#include "managers/quiz/Question.h"

namespace vorbela {

// Answers count from 1: RIGHT picks "Giusta", the first.
inline constexpr int RIGHT = 1;
inline constexpr int WRONG = 2;

inline Question sampleQuestion(QuestionId id) {
    return {.id = id,
            .testoDomanda = "Domanda " + std::to_string(id),
            .risposte = {"Giusta", "Sbagliata"},
            .indiceGiusta = RIGHT};
}

/// Numbered from 1.
inline Questions sampleQuestions(int count) {
    Questions questions;
    for (int id = 1; id <= count; ++id) {
        questions.push_back(sampleQuestion(id));
    }
    return questions;
}

} // namespace vorbela
