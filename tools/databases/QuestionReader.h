#pragma once

#include "host/graphics/Typeface.h"
#include "managers/quiz/Question.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vorbela::databases {

struct QuestionBank {
    /// The right answer comes first.
    Questions scalata;
    /// A single question is a group of one.
    std::vector<Questions> groups;
};

/// Reads the question texts, in the format of resources/questions/README.md, and finds their faults.
class QuestionReader {
public:
    QuestionReader(host::Typeface& regular, host::Typeface& bold) : regular_(regular), bold_(bold) {}

    /// Every file of the folder's "scalata" and "domande".
    void readFolder(const std::filesystem::path& folder);
    void readScalata(const std::string& fileName, std::string_view content);
    void readDomande(const std::string& fileName, std::string_view content);

    const QuestionBank& bank() const { return bank_; }
    /// Each as "file:line: what is wrong".
    const std::vector<std::string>& faults() const { return faults_; }

private:
    using Fields = std::vector<std::string>;
    /// Where each was first seen.
    template <class Key>
    using Places = std::map<Key, std::string>;

    template <class Visit>
    void forEachLine(const std::string& fileName, std::string_view content, Visit visit);
    void addScalata(const Fields& fields);
    void addDomanda(const Fields& fields, bool followsAnother);
    void readAnswers(const Fields& fields, Question& question);
    void startGroup(Question question);
    void joinGroup(Question question);
    QuestionId claimId(const std::string& field, Places<QuestionId>& taken);
    void checkTexts(const Question& question, std::size_t maxCharacters);
    void refuse(std::string_view reason);

    host::Typeface& regular_;
    host::Typeface& bold_;
    QuestionBank bank_;
    std::vector<std::string> faults_;
    /// The line that is being read.
    std::string place_;
    Places<QuestionId> scalataIds_;
    Places<QuestionId> domandeIds_;
    Places<std::string> wordings_;
};

} // namespace vorbela::databases
