#pragma once

#include "databases/QuestionRules.h"
#include "host/graphics/Typeface.h"
#include "managers/quiz/QuestionBank.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vorbela::databases {

/// Reads the question texts, in the format of resources/questions/README.md, and finds their faults.
class QuestionReader {
public:
    QuestionReader(host::Typeface& regular, host::Typeface& bold);

    /// Every file of the folder's "scalata" and "domande".
    void readFolder(const std::filesystem::path& folder);
    void readScalata(const std::string& fileName, std::string_view content);
    void readDomande(const std::string& fileName, std::string_view content);

    const QuestionBank& bank() const { return bank_; }
    /// Each as "file:line: what is wrong".
    const std::vector<std::string>& faults() const { return rules_.faults(); }

private:
    using Fields = std::vector<std::string>;

    template <class Visit>
    void forEachLine(const std::string& fileName, std::string_view content, Visit visit);
    void addScalata(const Fields& fields);
    void addDomanda(const Fields& fields, bool followsAnother);
    void readAnswers(const Fields& fields, Question& question);
    static QuestionId idOf(const std::string& field);
    void refuse(std::string_view reason) { rules_.refuse(reason); }

    /// Which know the line that is being read.
    QuestionRules rules_;
    QuestionBank bank_;
};

} // namespace vorbela::databases
