#pragma once

#include "platform/core/Color.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/data/Json.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Small helpers for lists, colours, numbers and addresses.
namespace vorbela::utils {

/// The fields of a URL's query. The values are in URL form: nothing here escapes or unescapes them.
using Query = std::map<std::string, std::string, std::less<>>;

template <class List>
void shuffle(List& list, Random& random) {
    for (auto count = static_cast<int>(std::size(list)); count >= 2; --count) {
        using std::swap;
        swap(list[count - 1], list[random.between(1, count) - 1]);
    }
}

/// An empty piece at the very start or the very end is dropped; those in between stay.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string firstToUpper(std::string text);

/// Writes a value to the diagnostic output, one member a line. Passwords and tokens are masked.
void printTable(const Log& log, const Json& table, std::string_view title = {}, int depth = 1);

/// Absent unless all three lie from 0 to 255.
std::optional<Color> convertRGB(int red, int green, int blue);
/// Absent unless the text has the form "#XXXXXX".
std::optional<Color> convertHexToRGB(std::string_view hex);

/// The size of a native font on Android. `screenOriginY` is the top of the visible screen, in points.
float getAndroidFontSize(float size, float screenOriginY, std::optional<float> displayHeightInches);

/// 1234567 gives "1.234.567".
std::string comma_value(std::int64_t value, std::string_view separator = ".");
std::string comma_value(std::string digits, std::string_view separator = ".");

struct EuroFormat {
    bool withoutSign = false;
    bool withoutThousands = false;
};

/// 1234.5 gives "1.234,50 €".
std::string getAsEuroString(double value, EuroFormat format = {});

Query parseQuery(std::string url);
/// Every field is followed by "&", the last one too.
std::string paramsToQuery(const Query& params);
std::string composeURL(std::string url, const std::optional<Query>& params = std::nullopt);

} // namespace vorbela::utils
