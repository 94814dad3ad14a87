/*
 * Feeds question files, given as strings, to the reader and checks both outcomes. Good input goes
 * through the bank into a database in memory and is read back with SQL; bad input must yield a
 * single fault that names its file and line. The fonts matter because the limits on themes,
 * questions and answers depend on measured text.
 */
#include "databases/QuestionReader.h"

#include "platform/data/Files.h"

#include <gmock/gmock.h>

namespace vorbela::databases {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The fixture owns both typefaces, which the readers receive by reference, so they live as long as
// the test body.
struct QuestionReaderTest : testing::Test {
    std::unique_ptr<host::Typeface> regular = host::Typeface::open(installedResources() / "fonts/system.ttf");
    std::unique_ptr<host::Typeface> bold =
        host::Typeface::open(installedResources() / "fonts/system-bold.ttf");
};

std::string repeated(std::string_view piece, int times) {
    std::string text;
    while (times-- > 0) {
        text += piece;
    }
    return text;
}

// A "+" in place of the theme joins a question to the group above it, so question 2 gets parent 1
// and the theme MARE. The comment, the blank line and the CRLF endings must leave no trace.
TEST_F(QuestionReaderTest, AGroupSharesItsThemeAndOnlyItsHeadHasASize) {
    QuestionReader reader(*regular, *bold);
    reader.readScalata("s.txt", "# Fiumi\r\n\r\n1 | Dov'è? | Qui | Là\r\n");
    reader.readDomande(
        "d.txt", "1 | MARE | Uno? | a | *b\n2 | + | Due? | *c | d | e\n5 | SOLE | Tre? | f | g | h | *i");
    ASSERT_THAT(reader.faults(), IsEmpty());

    auto db = Database::open(":memory:", Database::Mode::Create);
    ASSERT_TRUE(writeQuestions(*db, reader.bank()));
    EXPECT_EQ(db->value("SELECT testoDomanda || rispostaGiusta || rispostaSbagliata FROM scalata").text(),
              "Dov'è?QuiLà");
    // quote() makes a NULL size visible as text. The exact answer is counted from 1, so "a | *b"
    // gives 2 of 2.
    EXPECT_EQ(db->value(R"(SELECT group_concat(printf('%d of %d, size %s, %s: %d of %d %s', id, parentId,
                               quote(groupSize), tema, rispostaEsatta, numRisposte,
                               risposta1 || risposta2 || risposta3 || risposta4), '; ') FROM domande)")
                  .text(),
              "1 of 1, size 2, MARE: 2 of 2 ab; 2 of 1, size NULL, MARE: 1 of 3 cde; "
              "5 of 5, size 1, SOLE: 4 of 4 fghi");
}

TEST_F(QuestionReaderTest, EachFaultIsRefusedWithItsFileAndLine) {
    // The cases rely on the files read before them: id 3 and the question "Chi va là?" are already
    // taken. That question is recognised despite other capitals, spacing and final punctuation.
    // Blank and comment lines count towards the line number. In the last case both answers have 24
    // letters, yet the fault names the wide one, since width decides.
    const std::pair<std::string, const char*> cases[] = {
        {"3 | T | A? | *a | b", "d.txt:1: the id is already used at first.txt:1"},
        {"x4 | T | A? | *a | b", "d.txt:1: the id is not"},
        {"\n# note\n4 | T | chi  VA là... | *a | b", "d.txt:3: the question is already asked at s.txt:1"},
        {"4 | T | A? | a | b", "d.txt:1: exactly one answer"},
        {"4 | T | A? | *a | *b", "d.txt:1: exactly one answer"},
        {"4 | T | A? | *a | a", "d.txt:1: the answer \"a\" is given twice"},
        {"4 | T | A? | *a", "d.txt:1: expected"},
        {"4 | T | A? | *a | b | c | d | e", "d.txt:1: expected"},
        {"4 | T | A? | *a | b |", "d.txt:1: a field is empty"},
        {"4 | T | Perch\xE9? | *a | b", "d.txt:1: the line is not UTF-8"},
        {"4 | + | A? | *a | b", "d.txt:1: there is no group"},
        {"5 | T | A? | *a | b\n4 | + | B? | *a | b", "d.txt:2: the ids of a group"},
        {"4|T|A|*a|b\n5|+|B|*a|b\n6|+|C|*a|b\n7|+|D|*a|b\n8|+|E|*a|b", "d.txt:5: a group has four"},
        {"4 | PARIGLIA | A? | *a | b\n5 | + | B? | *a | b", "d.txt:2: a question of the tie test has no"},
        {"4 | PARIGLIA | A? | *a | b | c", "d.txt:1: a question of the tie test has two"},
        {"4 | " + repeated("W", 26) + " | A? | *a | b", "d.txt:1: the theme does not fit"},
        {"4 | T | " + repeated("WWWWWWWWWWWW ", 6) + "| *a | b", "d.txt:1: the question does not fit"},
        {"4 | T | " + repeated("i ", 56) + "| *a | b", "d.txt:1: the question has more than 110"},
        {"4 | T | A? | *" + repeated("i", 24) + " | " + repeated("m", 24), "d.txt:1: the answer \"mmm"},
    };
    for (const auto& [content, fault] : cases) {
        // A fresh reader for each case keeps ids, questions and faults from carrying over.
        QuestionReader reader(*regular, *bold);
        reader.readScalata("s.txt", "4 | Chi va là? | Io | Tu");
        reader.readDomande("first.txt", "3 | T | Prima? | *a | b");
        reader.readDomande("d.txt", content);
        // ElementsAre with one matcher demands exactly one fault, so the two files read first must
        // be accepted and a bad line must not cause further complaints.
        EXPECT_THAT(reader.faults(), ElementsAre(StartsWith(fault))) << content;
    }
}

} // namespace
} // namespace vorbela::databases
