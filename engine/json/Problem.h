#pragma once
// One thing that went wrong while reading JSON: where in the document and what.

#include <string>
#include <vector>

namespace engine::json {

struct Problem {
    // Members and indices from the root, such as "users[0].items"; empty for the document itself.
    std::string Path;
    std::string Message;

    // "users[0].items: expected number, got string"; the root is shown as "(root)".
    std::string ToString() const;

    bool operator==(const Problem&) const = default;
};

using Problems = std::vector<Problem>;

} // namespace engine::json
