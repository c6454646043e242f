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

namespace engine::json {

class Document;

class ReadContext {
public:
    // One step of the path, kept on the reader's stack: entering and leaving
    // it cost two stores, as a catalogue enters a step for every member it
    // reads, and the path is only spelt out when a problem is reported. Leaves
    // the step when it goes out of scope.
    class [[nodiscard]] Step {
    public:
        Step(ReadContext& context, std::string_view key)
            : _context(context), _outer(context._innermost), _key(key)
        {
            context._innermost = this;
        }
        Step(ReadContext& context, std::size_t index)
            : _context(context), _outer(context._innermost), _index(index), _isIndex(true)
        {
            context._innermost = this;
        }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;
        ~Step() { _context._innermost = _outer; }

    private:
        friend class ReadContext;

        ReadContext& _context;
        const Step* _outer;
        std::string_view _key;
        std::size_t _index = 0;
        bool _isIndex = false;
    };

    // The source is the shared document being read, if any: members that keep
    // JSON (Subtree) then keep their part of it instead of a copy.
    explicit ReadContext(Problems* problems = nullptr, std::shared_ptr<const Document> source = nullptr)
        : _problems(problems), _source(std::move(source))
    {
    }

    const std::shared_ptr<const Document>& Source() const { return _source; }

    // The key must outlive the step (field keys and document keys do). The
    // step is made in the caller's variable, so its place on the stack holds.
    Step Enter(std::string_view key) { return Step(*this, key); }
    Step Enter(std::size_t index) { return Step(*this, index); }

    void Report(std::string message);
    // "expected <expected>, got <kind of node>"
    void ReportWrongType(std::string_view expected, const Node& node);

    std::string Path() const;

private:
    Problems* _problems;
    std::shared_ptr<const Document> _source;
    const Step* _innermost = nullptr;
};

} // namespace engine::json
