/*
 * Replaces the braced parts of a text by their values, working out arithmetic while it reads it,
 * with no syntax tree in between. fillIn() cuts out what stands between braces, and valueOf()
 * looks it up as a variable before it tries a Calculation. There, precedence comes from nesting:
 * sum() calls product(), product() calls factor(), and factor() returns to sum() for a bracket.
 * They share rest_, the text still to be read, and each takes its part off the front, so the order
 * of calls is the order of reading.
 */
#include "Formula.h"

#include "Failure.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

namespace vorbela::assets {
namespace {

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

struct Function {
    std::string_view name;
    int arity;
    double (*apply)(double, double);
};

// Angles are in degrees, so `sin(90)` is 1. Entries of arity 1 ignore the second argument, for
// which call() passes 0.
constexpr Function FUNCTIONS[] = {
    {"sin", 1, [](double a, double) { return std::sin(a * RADIANS_PER_DEGREE); }},
    {"cos", 1, [](double a, double) { return std::cos(a * RADIANS_PER_DEGREE); }},
    {"abs", 1, [](double a, double) { return std::abs(a); }},
    {"floor", 1, [](double a, double) { return std::floor(a); }},
    {"min", 2, [](double a, double b) { return std::min(a, b); }},
    {"max", 2, [](double a, double b) { return std::max(a, b); }},
    {"pow", 2, [](double a, double b) { return std::pow(a, b); }},
};

/// Works out one formula by recursive descent.
class Calculation {
public:
    Calculation(std::string_view formula, const Variables& variables)
        : formula_(formula), rest_(formula), variables_(variables) {}

    // Text that no rule could read is still in rest_ here, such as the second number of `1 2`. A
    // division by zero is not caught where it happens: `1 / 0` is refused here as an infinity.
    double result() {
        const double value = sum();
        if (!rest_.empty() || !std::isfinite(value)) {
            reject("cannot be worked out");
        }
        return value;
    }

private:
    // Operands are added from left to right, so `7 - 2 - 1` is 4.
    double sum() {
        double value = product();
        while (true) {
            if (accept('+')) {
                value += product();
            } else if (accept('-')) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        double value = factor();
        while (true) {
            if (accept('*')) {
                value *= factor();
            } else if (accept('/')) {
                value /= factor();
            } else if (accept('%')) {
                // The remainder takes the sign of the left operand: `-7 % 3` is -1.
                value = std::fmod(value, factor());
            } else {
                return value;
            }
        }
    }

    double factor() {
        if (accept('-')) {
            return -factor();
        }
        if (accept('(')) {
            return sumBefore(')');
        }
        const std::string_view name = takeName();
        // No letter at this point means that a number must follow. The calls of accept() above
        // have already skipped the blanks, which takeNumber() would refuse.
        if (name.empty()) {
            return takeNumber(rest_);
        }
        // The bracket alone tells a call from a variable, so a variable may share its name with a
        // function.
        return accept('(') ? call(name) : variable(name);
    }

    double call(std::string_view name) {
        const auto* function = std::ranges::find(FUNCTIONS, name, &Function::name);
        if (function == std::end(FUNCTIONS)) {
            reject(fmt::format("calls the unknown function '{}'", name));
        }
        // The arity decides which symbol must end the first argument: `min(3, 5)` reads 3 up to
        // the comma, then 5 up to the bracket. The first has its own statement because C++ does
        // not fix the order in which the arguments of one call are evaluated.
        const double first = sumBefore(function->arity == 1 ? ')' : ',');
        return function->apply(first, function->arity == 1 ? 0 : sumBefore(')'));
    }

    double variable(std::string_view name) const {
        const auto found = variables_.find(name);
        if (found == variables_.end()) {
            reject(fmt::format("names the unknown value '{}'", name));
        }
        // takeNumber() shortens the view it is given, so it gets a local one and the stored
        // variable stays whole.
        std::string_view value = found->second;
        return takeNumber(value);
    }

    double sumBefore(char closer) {
        const double value = sum();
        if (!accept(closer)) {
            reject(fmt::format("lacks a '{}'", closer));
        }
        return value;
    }

    // A name is letters only. A variable with a digit in its name, such as `x1`, is therefore
    // found when it is the whole formula, in valueOf(), but not inside arithmetic.
    std::string_view takeName() {
        const auto end = std::ranges::find_if_not(rest_, [](unsigned char c) { return std::isalpha(c); });
        const std::string_view name(rest_.begin(), end);
        rest_.remove_prefix(name.size());
        return name;
    }

    double takeNumber(std::string_view& text) const {
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc{}) {
            reject(fmt::format("needs a number in place of '{}'", text));
        }
        text.remove_prefix(end - text.data());
        return value;
    }

    // Blanks are skipped even if the symbol is not there, and factor() relies on that. When
    // nothing but blanks is left, the search returns npos, which std::min() cuts down to the
    // length.
    bool accept(char symbol) {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size()));
        const bool found = rest_.starts_with(symbol);
        rest_.remove_prefix(found ? 1 : 0);
        return found;
    }

    [[noreturn]] void reject(std::string_view reason) const { fail("{{{}}} {}", formula_, reason); }

    std::string_view formula_;
    std::string_view rest_;
    const Variables& variables_;
};

// A variable that stands alone comes back as its stored text, unrounded, so it may hold words as
// well as numbers.
std::string valueOf(std::string_view formula, const Variables& variables) {
    if (const auto found = variables.find(formula); found != variables.end()) {
        return found->second;
    }
    // Rounding keeps exponents out of the text, and adding zero turns -0 into 0.
    constexpr double STEPS_PER_UNIT = 10'000;
    const double value = Calculation(formula, variables).result();
    // `1 / 3` becomes 0.3333.
    return fmt::format("{}", std::round(value * STEPS_PER_UNIT) / STEPS_PER_UNIT + 0.0);
}

} // namespace

// Values go straight to the result and are not searched for braces again. A closing brace outside
// a formula is copied as it is, so `{{a}` gives `{a}`.
std::string fillIn(std::string_view text, const Variables& variables) {
    std::string result;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{')) {
        result += text.substr(0, open);
        text.remove_prefix(open + 1);
        if (text.starts_with('{')) {
            result += '{';
            text.remove_prefix(1);
            continue;
        }
        const auto close = text.find('}');
        if (close == text.npos) {
            fail("{{{} lacks its closing brace", text);
        }
        result += valueOf(text.substr(0, close), variables);
        text.remove_prefix(close + 1);
    }
    return result += text;
}

} // namespace vorbela::assets
