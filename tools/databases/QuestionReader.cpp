#include "databases/QuestionReader.h"

#include "platform/core/Utf8.h"
#include "platform/data/Files.h"
#include "platform/display/LineBreaking.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>

namespace vorbela::databases {
namespace {

constexpr std::string_view SAME_GROUP = "+";
constexpr std::string_view TIE_TEST = "PARIGLIA";
constexpr char RIGHT_MARK = '*';

constexpr std::size_t SCALATA_FIELDS = 4;
/// The id, the theme and the question.
constexpr int FIELDS_BEFORE_ANSWERS = 3;
constexpr std::size_t MAX_SCALATA_CHARACTERS = 90;
constexpr std::size_t MAX_DOMANDA_CHARACTERS = 110;

/// The room that the question panel has for a text, in points.
struct Room {
    float fontSize;
    float width;
    std::size_t lines;
};

constexpr Room THEME_ROOM{.fontSize = 16, .width = 320, .lines = 1};
constexpr Room QUESTION_ROOM{.fontSize = 15, .width = 320, .lines = 4};
constexpr Room ANSWER_ROOM{.fontSize = 14, .width = 170, .lines = 2};

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

std::vector<std::string> pieces(std::string_view text, char separator) {
    std::vector<std::string> all;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        all.emplace_back(trimmed(text.substr(start, end - start)));
        start = end + 1;
    }
    return all;
}

/// What is left of a question without its case, spacing and punctuation.
std::string wording(std::string_view text) {
    std::string letters;
    for (const unsigned char byte : text) {
        if (std::ispunct(byte) == 0 && byte != ' ') {
            letters += static_cast<char>(std::tolower(byte));
        }
    }
    return letters;
}

/// A word that would have to be cut in two does not fit.
bool fits(std::string_view text, const Room& room, host::Typeface& face) {
    const auto measure = [&](std::string_view line) {
        return face.widthOf(std::string(line)) * room.fontSize;
    };
    const auto fitsOneLine = [&](std::string_view line) { return measure(line) <= room.width; };
    return fitsOneLine(text) || (std::ranges::all_of(pieces(text, ' '), fitsOneLine) &&
                                 breakLines(text, room.width, measure).size() <= room.lines);
}

std::set<std::filesystem::path> textsIn(const std::filesystem::path& folder) {
    std::set<std::filesystem::path> files;
    std::error_code leavesItEmpty;
    for (const auto& entry : std::filesystem::directory_iterator(folder, leavesItEmpty)) {
        if (entry.path().extension() == ".txt") {
            files.insert(entry.path());
        }
    }
    return files;
}

} // namespace

void QuestionReader::readFolder(const std::filesystem::path& folder) {
    const auto readAll = [this](const std::filesystem::path& part, auto read) {
        const auto files = textsIn(part);
        if (files.empty()) {
            faults_.push_back(part.string() + ": there are no questions");
        }
        for (const auto& file : files) {
            if (const auto content = readFile(file)) {
                (this->*read)(file, *content);
            } else {
                faults_.push_back(file.string() + ": cannot be read");
            }
        }
    };
    readAll(folder / "scalata", &QuestionReader::readScalata);
    readAll(folder / "domande", &QuestionReader::readDomande);
}

void QuestionReader::readScalata(const std::string& fileName, std::string_view content) {
    forEachLine(fileName, content, [this](const Fields& fields) { addScalata(fields); });
}

void QuestionReader::readDomande(const std::string& fileName, std::string_view content) {
    const std::size_t earlierGroups = bank_.groups.size();
    forEachLine(fileName, content,
                [&](const Fields& fields) { addDomanda(fields, bank_.groups.size() > earlierGroups); });
}

template <class Visit>
void QuestionReader::forEachLine(const std::string& fileName, std::string_view content, Visit visit) {
    int number = 0;
    for (const std::string& line : pieces(content, '\n')) {
        place_ = fmt::format("{}:{}", fileName, ++number);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        const Fields fields = pieces(line, '|');
        if (utf8::repaired(line) != line) {
            refuse("the line is not UTF-8");
        } else if (std::ranges::any_of(fields, &std::string::empty)) {
            refuse("a field is empty");
        } else {
            visit(fields);
        }
    }
}

void QuestionReader::addScalata(const Fields& fields) {
    if (fields.size() != SCALATA_FIELDS) {
        return refuse("expected an id, a question, the right answer and the wrong one");
    }
    Question question{claimId(fields[0], scalataIds_), fields[1], {fields[2], fields[3]}};
    checkTexts(question, MAX_SCALATA_CHARACTERS);
    bank_.scalata.push_back(std::move(question));
}

void QuestionReader::addDomanda(const Fields& fields, bool followsAnother) {
    const auto answerCount = std::ssize(fields) - FIELDS_BEFORE_ANSWERS;
    if (answerCount < Question::MIN_ANSWERS || answerCount > Question::MAX_ANSWERS) {
        return refuse("expected an id, a theme, a question and two to four answers");
    }
    Question question{.id = claimId(fields[0], domandeIds_), .testoDomanda = fields[2], .tema = fields[1]};
    readAnswers(fields, question);
    checkTexts(question, MAX_DOMANDA_CHARACTERS);
    if (question.tema != SAME_GROUP) {
        startGroup(std::move(question));
    } else if (followsAnother) {
        joinGroup(std::move(question));
    } else {
        refuse("there is no group to join");
    }
}

void QuestionReader::readAnswers(const Fields& fields, Question& question) {
    question.risposte.assign(fields.begin() + FIELDS_BEFORE_ANSWERS, fields.end());
    int position = 0;
    int marks = 0;
    for (std::string& answer : question.risposte) {
        ++position;
        if (answer.starts_with(RIGHT_MARK)) {
            answer.erase(0, 1);
            question.indiceGiusta = position;
            marks += answer.empty() ? 0 : 1;
        }
    }
    if (marks != 1) {
        refuse("exactly one answer must be marked as right");
    }
}

void QuestionReader::startGroup(Question question) {
    if (!fits(*question.tema, THEME_ROOM, bold_)) {
        refuse("the theme does not fit above the panel");
    }
    if (question.tema == TIE_TEST && question.risposte.size() != Question::MIN_ANSWERS) {
        refuse("a question of the tie test has two answers");
    }
    bank_.groups.push_back({std::move(question)});
}

void QuestionReader::joinGroup(Question question) {
    Questions& group = bank_.groups.back();
    question.tema = group.front().tema;
    if (question.tema == TIE_TEST) {
        refuse("a question of the tie test has no group");
    } else if (group.size() == SPIEDINO_LENGTH) {
        refuse("a group has four questions at most");
    } else if (question.id < group.back().id) {
        refuse("the ids of a group must ascend");
    }
    group.push_back(std::move(question));
}

QuestionId QuestionReader::claimId(const std::string& field, Places<QuestionId>& taken) {
    QuestionId id = 0;
    const char* end = field.data() + field.size();
    if (std::from_chars(field.data(), end, id).ptr != end || id <= 0) {
        refuse("the id is not a positive number");
    } else if (const auto [first, isNew] = taken.emplace(id, place_); !isNew) {
        refuse("the id is already used at " + first->second);
    }
    return id;
}

void QuestionReader::checkTexts(const Question& question, std::size_t maxCharacters) {
    if (const auto [first, isNew] = wordings_.emplace(wording(question.testoDomanda), place_); !isNew) {
        refuse("the question is already asked at " + first->second);
    }
    if (utf8::length(question.testoDomanda) > maxCharacters) {
        refuse(fmt::format("the question has more than {} characters", maxCharacters));
    } else if (!fits(question.testoDomanda, QUESTION_ROOM, regular_)) {
        refuse("the question does not fit the panel");
    }
    std::set<std::string_view> seen;
    for (const std::string& answer : question.risposte) {
        if (!seen.insert(answer).second) {
            refuse(fmt::format("the answer \"{}\" is given twice", answer));
        } else if (!fits(answer, ANSWER_ROOM, regular_)) {
            refuse(fmt::format("the answer \"{}\" does not fit its button", answer));
        }
    }
}

void QuestionReader::refuse(std::string_view reason) {
    faults_.push_back(fmt::format("{}: {}", place_, reason));
}

} // namespace vorbela::databases
