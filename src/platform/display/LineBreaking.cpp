/*
 * Breaks text by measuring ever longer prefixes: first by whole words, then by characters where
 * one word alone is too wide. At least one character is taken for each line of a paragraph that is
 * not empty, so the loop ends even at a tiny width.
 */
#include "platform/display/LineBreaking.h"

#include "platform/core/Utf8.h"

#include <algorithm>

namespace vorbela {
namespace {

/// The bytes of the longest run of whole characters that fits, and of one character at least.
std::size_t fittingCharacters(std::string_view text, float width, const MeasureText& measure) {
    std::size_t end = utf8::next(text, 0);
    while (end < text.size() && measure(text.substr(0, utf8::next(text, end))) <= width) {
        end = utf8::next(text, end);
    }
    return end;
}

std::size_t firstLineLength(std::string_view paragraph, float width, const MeasureText& measure) {
    std::size_t fitting = 0;
    while (fitting < paragraph.size()) {
        // The search starts behind the space found last. With room for "to be" in "to be or",
        // `fitting` goes to 2, then 5; the prefix of 8 is too wide, so 5 is returned.
        const std::size_t wordEnd = std::min(paragraph.find(' ', fitting + 1), paragraph.size());
        if (measure(paragraph.substr(0, wordEnd)) > width) {
            return fitting > 0 ? fitting : fittingCharacters(paragraph, width, measure);
        }
        fitting = wordEnd;
    }
    return fitting;
}

void breakParagraph(std::string_view rest, float width, const MeasureText& measure,
                    std::vector<std::string>& lines) {
    do {
        const std::size_t length = width > 0 ? firstLineLength(rest, width, measure) : rest.size();
        lines.emplace_back(rest.substr(0, length));
        // Spaces at a break belong to neither line. The body runs once even for an empty
        // paragraph, which keeps blank lines.
        rest.remove_prefix(std::min(rest.find_first_not_of(' ', length), rest.size()));
    } while (!rest.empty());
}

} // namespace

std::vector<std::string> breakLines(std::string_view text, float width, const MeasureText& measure) {
    std::vector<std::string> lines;
    // With `<=`, an empty text gives one empty line, and so does the end behind a final "\n".
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        breakParagraph(text.substr(start, end - start), width, measure, lines);
        start = end + 1;
    }
    return lines;
}

std::string shortenLine(std::string_view line, float width, const MeasureText& measure) {
    constexpr const char* ELLIPSIS = "…";
    if (measure(line) <= width) {
        return std::string(line);
    }
    return std::string(line.substr(0, fittingCharacters(line, width - measure(ELLIPSIS), measure))) +
           ELLIPSIS;
}

} // namespace vorbela
