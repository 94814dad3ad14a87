#pragma once

#include <map>
#include <string>
#include <vector>

namespace vorbela {

/// Every question of the game's database, with its right answer and a wrong one.
class Answers {
public:
    struct Asked {
        std::string question;
        std::string right;
        std::string wrong;
    };

    Answers();

    /// Those that have this text: a few questions share one.
    std::vector<Asked> to(const std::string& question) const;

private:
    std::multimap<std::string, Asked> known_;
};

} // namespace vorbela
