#pragma once

#include "Formula.h"

#include <pugixml.hpp>

#include <filesystem>
#include <list>
#include <map>
#include <span>
#include <string>

namespace vorbela::assets {

/// A source file with its shapes, loops and formulas written out, as resources/README.md describes them.
class Source {
public:
    /// The file may use every shape, gradient and clip path that the `shared` files define.
    Source(const std::filesystem::path& file, std::span<const std::filesystem::path> shared);

    pugi::xml_node root() const { return expanded_.document_element(); }

private:
    /// What an element can see: the values in force, and the use of the shape that it is part of.
    struct Scope {
        Variables variables;
        pugi::xml_node use;
        const Scope* user = nullptr;
    };

    pugi::xml_node load(const std::filesystem::path& file);
    void expandChildren(pugi::xml_node parent, const Scope& scope, pugi::xml_node target);
    void expandElement(pugi::xml_node element, const Scope& scope, pugi::xml_node target);
    void expandShape(pugi::xml_node shape, pugi::xml_node use, const Scope& scope, pugi::xml_node target);
    void expandLoop(pugi::xml_node loop, Scope scope, pugi::xml_node target);
    pugi::xml_node copyElement(pugi::xml_node element, Scope scope, pugi::xml_node target);

    std::list<pugi::xml_document> files_;
    std::map<std::string, pugi::xml_node, std::less<>> shapes_;
    pugi::xml_document expanded_;
};

/// The value of an attribute that the element must have.
pugi::xml_attribute required(pugi::xml_node element, const char* name);

} // namespace vorbela::assets
