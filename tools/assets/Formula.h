#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace vorbela::assets {

/// The values that a formula can name.
using Variables = std::map<std::string, std::string, std::less<>>;

/// Replaces each `{formula}` of a text by its value, and each `{{` by a brace. A formula is the name of a
/// variable, or arithmetic on numbers, variables and the functions that resources/README.md lists.
std::string fillIn(std::string_view text, const Variables& variables);

} // namespace vorbela::assets
