#pragma once

#include "managers/quiz/Question.h"
#include "platform/display/DrawList.h"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorbela::databases {

/// The width of one line of UTF-8, in points.
using MeasureFont = std::function<float(const Font& font, std::string_view line)>;

/// How the shipped questions are written, so that each fits the panel, reads well and plays fair.
class QuestionRules {
public:
    static constexpr std::size_t MAX_SCALATA_CHARACTERS = 90;
    static constexpr std::size_t MAX_DOMANDA_CHARACTERS = 110;
    /// The theme of the questions that only the tie test asks.
    static constexpr std::string_view TIE_TEST = "PARIGLIA";

    explicit QuestionRules(MeasureFont measure) : measure_(std::move(measure)) {}

    /// Names the question that the checks and the faults that follow are about.
    void at(std::string place) { place_ = std::move(place); }
    void checkScalata(const Question& question);
    /// `before` holds the questions that come before this one in its group: none for a head.
    void checkDomanda(const Question& question, std::span<const Question> before);
    void refuse(std::string_view reason);

    /// Each as "place: what is wrong".
    const std::vector<std::string>& faults() const { return faults_; }

    /// The room that the question panel has for a text, in points.
    struct Room {
        Font font;
        float width;
        std::size_t lines;
    };

private:
    /// Where each was first seen.
    template <class Key>
    using Places = std::map<Key, std::string>;

    void claimId(QuestionId id, Places<QuestionId>& taken);
    void checkTexts(const Question& question, std::size_t maxCharacters);
    void checkHead(const Question& question);
    void checkMember(const Question& question, std::span<const Question> before);
    /// A word that would have to be cut in two does not fit.
    bool fits(std::string_view text, const Room& room) const;

    MeasureFont measure_;
    std::vector<std::string> faults_;
    std::string place_;
    Places<QuestionId> scalataIds_;
    Places<QuestionId> domandeIds_;
    Places<std::string> wordings_;
};

} // namespace vorbela::databases
