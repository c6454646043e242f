#pragma once
// The state of one read: where in the document the reader is, and where its
// problems go. Without a caller's list, problems are logged as warnings.

#include "engine/json/Node.h"
#include "engine/json/Problem.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::json {

class Document;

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

    // The source is the shared document being read, if any: members that keep
    // JSON (Subtree) then keep their part of it instead of a copy.
    explicit ReadContext(Problems* problems = nullptr, std::shared_ptr<const Document> source = nullptr)
        : _problems(problems), _source(std::move(source))
    {
    }

    const std::shared_ptr<const Document>& Source() const { return _source; }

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
    std::shared_ptr<const Document> _source;
    std::vector<Segment> _path;
};

} // namespace engine::json
