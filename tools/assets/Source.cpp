/*
 * Expands a source file into a plain XML tree in which shapes, loops and formulas are replaced by
 * what they stand for. The constructor loads the files before it expands anything, so that shapes_
 * is complete by then. expandElement() picks the treatment by an element's name, and each
 * treatment comes back to expandChildren() for what lies inside. The Scope handed down holds the
 * values in force; whoever adds values does so in a copy, so they end with the element that set
 * them.
 */
#include "Source.h"

#include "Failure.h"

#include <sstream>
#include <vector>

namespace vorbela::assets {
namespace {

/// Sets each attribute of the element as a variable. A value may build on those before it.
void assign(pugi::xml_node element, Variables& variables) {
    for (const auto attribute : element.attributes()) {
        variables[attribute.name()] = fillIn(attribute.value(), variables);
    }
}

// `letters` comes before `words`, and `words` before `count`. Letters are taken byte by byte,
// blanks included.
std::vector<std::string> valuesOfLoop(pugi::xml_node loop, const Variables& variables) {
    std::vector<std::string> values;
    if (const auto letters = loop.attribute("letters")) {
        for (const char letter : fillIn(letters.value(), variables)) {
            values.emplace_back(1, letter);
        }
    } else if (const auto words = loop.attribute("words")) {
        std::istringstream stream(fillIn(words.value(), variables));
        for (std::string word; stream >> word;) {
            values.push_back(word);
        }
    } else {
        // A count of 3 gives 0, 1 and 2. Text that is not a number counts as 0, so the loop yields
        // nothing.
        const int count = std::atoi(fillIn(required(loop, "count").value(), variables).c_str());
        for (int index = 0; index < count; ++index) {
            values.push_back(std::to_string(index));
        }
    }
    return values;
}

} // namespace

Source::Source(const std::filesystem::path& file, std::span<const std::filesystem::path> shared) {
    std::vector<pugi::xml_node> libraries;
    for (const auto& library : shared) {
        libraries.push_back(load(library));
    }
    // The file is loaded after the libraries, so its own shape replaces a shared one of the same
    // name. The shared definitions are expanded with no variables set.
    auto definitions = copyElement(load(file), {}, expanded_).prepend_child("defs");
    for (const auto library : libraries) {
        expandChildren(library.child("defs"), {}, definitions);
    }
}

pugi::xml_node Source::load(const std::filesystem::path& file) {
    // Nodes point into their document, and shapes_ keeps them, so the documents sit in a list,
    // which does not move them as it grows.
    auto& document = files_.emplace_back();
    if (const auto result = document.load_file(file.c_str()); !result) {
        fail("{}, byte {}: {}", file.string(), result.offset, result.description());
    }
    // Only a `<define>` directly below the root is recorded as a shape.
    for (const auto shape : document.document_element().children("define")) {
        shapes_[required(shape, "shape").value()] = shape;
    }
    return document.document_element();
}

void Source::expandChildren(pugi::xml_node parent, const Scope& scope, pugi::xml_node target) {
    for (const auto child : parent.children()) {
        if (child.type() == pugi::node_element) {
            expandElement(child, scope, target);
        } else {
            target.append_child(pugi::node_pcdata).set_value(fillIn(child.value(), scope.variables).c_str());
        }
    }
}

// Shapes are looked up first, so one may take over the name of any element. `<content>` steps out
// to the user's own use and user; a `<content>` within it then means that of the enclosing shape,
// not itself again. Outside a shape it is copied like other elements, while a `<define>` leaves
// nothing.
void Source::expandElement(pugi::xml_node element, const Scope& scope, pugi::xml_node target) {
    const std::string_view name = element.name();
    if (const auto shape = shapes_.find(name); shape != shapes_.end()) {
        expandShape(shape->second, element, scope, target);
    } else if (name == "for") {
        expandLoop(element, scope, target);
    } else if (name == "let") {
        Scope inner = scope;
        assign(element, inner.variables);
        expandChildren(element, inner, target);
    } else if (name == "content" && scope.user) {
        // The content is the user's, but it sees the shape's values too: a face knows the size of its key.
        expandChildren(scope.use, {scope.variables, scope.user->use, scope.user->user}, target);
    } else if (name != "define") {
        copyElement(element, scope, target);
    }
}

void Source::expandShape(pugi::xml_node shape, pugi::xml_node use, const Scope& scope,
                         pugi::xml_node target) {
    // `user` points to the caller's scope, which outlives this expansion because the call returns
    // first.
    Scope inner{.variables = scope.variables, .use = use, .user = &scope};
    for (const auto given : use.attributes()) {
        // Given values are worked out with the user's variables, so they do not see one another.
        inner.variables[given.name()] = fillIn(given.value(), scope.variables);
    }
    for (const auto fallback : shape.attributes()) {
        if (!use.attribute(fallback.name())) {
            // Fallbacks see the given values and the fallbacks before them: with `size` given as
            // 10, `half="{size / 2}"` makes 5.
            inner.variables[fallback.name()] = fillIn(fallback.value(), inner.variables);
        }
    }
    expandChildren(shape, inner, target);
}

// The scope is a copy, so an inner loop leaves the `index` of the outer one alone. The loop's own
// name is set last and wins if it is `index` too.
void Source::expandLoop(pugi::xml_node loop, Scope scope, pugi::xml_node target) {
    const std::string name = required(loop, "each").value();
    int index = 0;
    for (const auto& value : valuesOfLoop(loop, scope.variables)) {
        scope.variables["index"] = std::to_string(index++);
        scope.variables[name] = value;
        expandChildren(loop, scope, target);
    }
}

pugi::xml_node Source::copyElement(pugi::xml_node element, Scope scope, pugi::xml_node target) {
    auto copy = target.append_child(element.name());
    for (const auto attribute : element.attributes()) {
        copy.append_attribute(attribute.name()) = fillIn(attribute.value(), scope.variables).c_str();
    }
    // The size becomes visible only after the attributes are filled in. In a parent 200 wide,
    // `width="{width / 2}"` therefore means 100, and the children then see 100.
    for (const char* side : {"width", "height"}) {
        if (const auto length = copy.attribute(side)) {
            scope.variables[side] = length.value();
        }
    }
    expandChildren(element, scope, copy);
    return copy;
}

// Only a missing attribute fails; an empty one passes.
pugi::xml_attribute required(pugi::xml_node element, const char* name) {
    const auto attribute = element.attribute(name);
    if (!attribute) {
        fail("<{}> needs the attribute '{}'", element.name(), name);
    }
    return attribute;
}

} // namespace vorbela::assets
