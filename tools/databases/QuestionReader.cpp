/*
 * Parses question texts, one question to a line with fields parted by `|`, into a bank, and
 * gathers faults instead of stopping at the first. Both kinds of file go through `forEachLine`,
 * which tells `rules_` the current place, skips blank and comment lines and refuses malformed
 * ones. The add methods then build a question, have it checked and store it. A question that
 * breaks a rule may still be stored, so `faults` must be consulted before the bank is used.
 */
#include "databases/QuestionReader.h"

#include "platform/core/Utf8.h"
#include "platform/data/Files.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <set>

namespace vorbela::databases {
namespace {

// In place of a theme, this makes a question join the group above it.
constexpr std::string_view SAME_GROUP = "+";
constexpr char RIGHT_MARK = '*';

constexpr std::size_t SCALATA_FIELDS = 4;
/// The id, the theme and the question.
constexpr int FIELDS_BEFORE_ANSWERS = 3;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r";
    // In a blank text nothing is found, and `min` turns that into removing it all. Below, the
    // failed search plus one wraps round to 0, which leaves the text empty.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

std::vector<std::string> pieces(std::string_view text, char separator) {
    std::vector<std::string> all;
    // With `<=`, a separator at the end still yields a last, empty piece: "a|" gives "a" and "".
    // That is how a missing last field is noticed.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        all.emplace_back(trimmed(text.substr(start, end - start)));
        start = end + 1;
    }
    return all;
}

// Only the folder itself is searched. The set sorts the paths, so the order of the questions does
// not depend on the file system. A folder that cannot be opened gives no files, which the caller
// reports.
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

QuestionReader::QuestionReader(host::Typeface& regular, host::Typeface& bold)
    : rules_([&regular, &bold](const Font& font, std::string_view line) {
          // The width is scaled by the font's size. Both typefaces are held by reference and must
          // outlive the reader.
          return (font.name == SYSTEM_FONT_BOLD ? bold : regular).widthOf(std::string(line)) * font.size;
      }) {}

void QuestionReader::readFolder(const std::filesystem::path& folder) {
    const auto readAll = [this](const std::filesystem::path& part, auto read) {
        const auto files = textsIn(part);
        if (files.empty()) {
            // There is no line to blame here, so the folder itself is named as the place.
            rules_.at(part.string());
            refuse("there are no questions");
        }
        for (const auto& file : files) {
            if (const auto content = readFile(file)) {
                (this->*read)(file, *content);
            } else {
                rules_.at(file.string());
                refuse("cannot be read");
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
    // Compared anew for each line, so that a question can join only a group begun in the same
    // file, not the last one of an earlier file.
    const std::size_t earlierGroups = bank_.groups.size();
    forEachLine(fileName, content,
                [&](const Fields& fields) { addDomanda(fields, bank_.groups.size() > earlierGroups); });
}

template <class Visit>
void QuestionReader::forEachLine(const std::string& fileName, std::string_view content, Visit visit) {
    int number = 0;
    for (const std::string& line : pieces(content, '\n')) {
        // Counted before any line is skipped, so that the numbers match those of the file.
        rules_.at(fmt::format("{}:{}", fileName, ++number));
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
    // The right answer goes first, where `checkScalata` expects it.
    Question question{idOf(fields[0]), fields[1], {fields[2], fields[3]}};
    rules_.checkScalata(question);
    bank_.scalata.push_back(std::move(question));
}

void QuestionReader::addDomanda(const Fields& fields, bool followsAnother) {
    // Signed, so that a line of two fields gives -1 and is refused rather than wrapping to a huge
    // count.
    const auto answerCount = std::ssize(fields) - FIELDS_BEFORE_ANSWERS;
    if (answerCount < Question::MIN_ANSWERS || answerCount > Question::MAX_ANSWERS) {
        return refuse("expected an id, a theme, a question and two to four answers");
    }
    Question question{.id = idOf(fields[0]), .testoDomanda = fields[2], .tema = fields[1]};
    readAnswers(fields, question);
    const bool joins = question.tema == SAME_GROUP;
    if (joins && !followsAnother) {
        // Refused before the checks, so its id and wording are not recorded as used.
        return refuse("there is no group to join");
    }
    if (joins) {
        Questions& group = bank_.groups.back();
        // The group's theme replaces the "+" before the question is checked and stored.
        question.tema = group.front().tema;
        rules_.checkDomanda(question, group);
        group.push_back(std::move(question));
    } else {
        rules_.checkDomanda(question, {});
        bank_.groups.push_back({std::move(question)});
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
            // A mark with no text behind it does not count. With "*" as the only marked answer the
            // count stays 0 and the line is refused.
            marks += answer.empty() ? 0 : 1;
        }
    }
    if (marks != 1) {
        refuse("exactly one answer must be marked as right");
    }
}

QuestionId QuestionReader::idOf(const std::string& field) {
    // One that is not a number is refused as 0.
    QuestionId id = 0;
    const char* end = field.data() + field.size();
    // The whole field must be digits: "12a" stops at the "a" and gives 0. A number too large for
    // the type leaves `id` at 0 too.
    return std::from_chars(field.data(), end, id).ptr == end ? id : 0;
}

} // namespace vorbela::databases
