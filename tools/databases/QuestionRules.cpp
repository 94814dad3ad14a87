/*
 * Checks questions one by one for their form, for the room they need on screen and against those
 * seen before. Both public checks claim the id, then look at the answers and the texts; a question
 * of the sets is then checked as the head of a group or as a later member. Checking goes on after
 * a fault, so one question can yield several, each prefixed with `place_`. Ids and wordings are
 * remembered between calls, so duplicates are found only among questions given to the same object.
 */
#include "databases/QuestionRules.h"

#include "platform/core/Utf8.h"
#include "platform/display/LineBreaking.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>

namespace vorbela::databases {
namespace {

using Room = QuestionRules::Room;

// A text may take up to `lines` lines, each at most `width` wide in the given font.
const Room THEME_ROOM{.font = {SYSTEM_FONT_BOLD, 16}, .width = 320, .lines = 1};
const Room QUESTION_ROOM{.font = {SYSTEM_FONT, 15}, .width = 320, .lines = 4};
const Room ANSWER_ROOM{.font = {SYSTEM_FONT, 14}, .width = 170, .lines = 2};

/// What is left of a question without its case, spacing and punctuation.
std::string wording(std::string_view text) {
    std::string letters;
    // The bytes are unsigned because the character functions do not accept negative values. "Chi
    // ha vinto?" and "chi ha vinto" both become "chihavinto", and so count as one question.
    for (const unsigned char byte : text) {
        if (std::ispunct(byte) == 0 && byte != ' ') {
            letters += static_cast<char>(std::tolower(byte));
        }
    }
    return letters;
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> all;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        all.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return all;
}

/// What keeps a text off the panel, if anything does.
std::optional<std::string_view> flawOf(std::string_view text) {
    if (text.empty()) {
        return "is empty";
    }
    if (utf8::repaired(text) != text) {
        return "is not UTF-8";
    }
    // The panel would break the line, or show a box.
    if (std::ranges::any_of(text, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; })) {
        return "holds a control character";
    }
    return std::nullopt;
}

} // namespace

void QuestionRules::checkScalata(const Question& question) {
    // The two kinds have separate ids, so the same number may occur in both. Wordings are shared,
    // so the same question may not.
    claimId(question.id, scalataIds_);
    if (question.risposte.size() != 2 || question.indiceGiusta != 1) {
        refuse("expected the right answer and the wrong one");
    }
    checkTexts(question, MAX_SCALATA_CHARACTERS);
}

void QuestionRules::checkDomanda(const Question& question, std::span<const Question> before) {
    claimId(question.id, domandeIds_);
    const auto answers = std::ssize(question.risposte);
    if (answers < Question::MIN_ANSWERS || answers > Question::MAX_ANSWERS) {
        refuse("a question has two to four answers");
    } else if (question.indiceGiusta < 1 || question.indiceGiusta > answers) {
        refuse("the right answer is none of the answers");
    }
    checkTexts(question, MAX_DOMANDA_CHARACTERS);
    // `before` holds the group's earlier questions, without this one; when it is empty, this
    // question opens the group.
    if (before.empty()) {
        checkHead(question);
    } else {
        checkMember(question, before);
    }
}

void QuestionRules::refuse(std::string_view reason) {
    faults_.push_back(fmt::format("{}: {}", place_, reason));
}

// `emplace` keeps the entry that is already there, so each later duplicate is told the place of
// the first use.
void QuestionRules::claimId(QuestionId id, Places<QuestionId>& taken) {
    if (id <= 0) {
        refuse("the id is not a positive number");
    } else if (const auto [first, isNew] = taken.emplace(id, place_); !isNew) {
        refuse("the id is already used at " + first->second);
    }
}

void QuestionRules::checkTexts(const Question& question, std::size_t maxCharacters) {
    const std::string& text = question.testoDomanda;
    if (const auto flaw = flawOf(text)) {
        refuse(fmt::format("the question {}", *flaw));
    } else {
        // Recorded even if the question proves too long below, so that a repetition of it is still
        // found.
        if (const auto [first, isNew] = wordings_.emplace(wording(text), place_); !isNew) {
            refuse("the question is already asked at " + first->second);
        }
        if (utf8::length(text) > maxCharacters) {
            refuse(fmt::format("the question has more than {} characters", maxCharacters));
        } else if (!fits(text, QUESTION_ROOM)) {
            refuse("the question does not fit the panel");
        }
    }
    // Answers are compared exactly, so unlike questions they may differ by case or punctuation
    // alone. The views point into `question`, which outlives the set.
    std::set<std::string_view> seen;
    for (const std::string& answer : question.risposte) {
        if (const auto flaw = flawOf(answer)) {
            refuse(fmt::format("an answer {}", *flaw));
        } else if (!seen.insert(answer).second) {
            refuse(fmt::format("the answer \"{}\" is given twice", answer));
        } else if (!fits(answer, ANSWER_ROOM)) {
            refuse(fmt::format("the answer \"{}\" does not fit its button", answer));
        }
    }
}

void QuestionRules::checkHead(const Question& question) {
    const std::string theme = question.tema.value_or("");
    if (const auto flaw = flawOf(theme)) {
        refuse(fmt::format("the theme {}", *flaw));
    } else if (!fits(theme, THEME_ROOM)) {
        refuse("the theme does not fit above the panel");
    }
    // The theme is checked only on the head, since the reader copies it to the members.
    if (theme == TIE_TEST && question.risposte.size() != Question::MIN_ANSWERS) {
        refuse("a question of the tie test has two answers");
    }
}

void QuestionRules::checkMember(const Question& question, std::span<const Question> before) {
    // At most one of these faults is reported. A full group is one that already has
    // SPIEDINO_LENGTH questions before this one. An equal id passes the last test, as `claimId`
    // has already refused it.
    if (before.front().tema == TIE_TEST) {
        refuse("a question of the tie test has no group");
    } else if (std::ssize(before) >= SPIEDINO_LENGTH) {
        refuse("a group has four questions at most");
    } else if (question.id < before.back().id) {
        refuse("the ids of a group must ascend");
    }
}

bool QuestionRules::fits(std::string_view text, const Room& room) const {
    const auto measure = [&](std::string_view line) { return measure_(room.font, line); };
    const auto fitsOneLine = [&](std::string_view line) { return measure(line) <= room.width; };
    // A text that fits one line needs no breaking. Otherwise each word must fit a line by itself,
    // whatever number of lines `breakLines` returns: a word 180 wide is refused for an answer,
    // whose room is 170.
    return fitsOneLine(text) || (std::ranges::all_of(words(text), fitsOneLine) &&
                                 breakLines(text, room.width, measure).size() <= room.lines);
}

} // namespace vorbela::databases
