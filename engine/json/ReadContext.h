#pragma once
// The state of one read: where in the document the reader is, and where its
// problems go. Without a caller's list, problems are logged as warnings.

#include "engine/json/Node.h"
#include "engine/json/Problem.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::json {

class ReadContext {
public:
    // Leaves the path step it entered when it goes out of scope.
    class [[nodiscard]] Step {
    public:
        explicit Step(ReadContext& context) : _context(context) {}
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;
        ~Step() { _context._path.pop_back(); }

    private:
        ReadContext& _context;
    };

    explicit ReadContext(Problems* problems = nullptr) : _problems(problems) {}

    // The key must outlive the step (field keys and document keys do).
    Step Enter(std::string_view key);
    Step Enter(std::size_t index);

    void Report(std::string message);
    // "expected <expected>, got <kind of node>"
    void ReportWrongType(std::string_view expected, const Node& node);

    std::string Path() const;

private:
    struct Segment {
        std::string_view Key;
        std::size_t Index = 0;
        bool IsIndex = false;
    };

    Problems* _problems;
    std::vector<Segment> _path;
};

} // namespace engine::json
