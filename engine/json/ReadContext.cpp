#include "engine/json/ReadContext.h"

#include "engine/core/Log.h"

#include <vector>

namespace engine::json {

void ReadContext::Report(std::string message)
{
    Problem problem{Path(), std::move(message)};
    if (_problems != nullptr) {
        _problems->push_back(std::move(problem));
        return;
    }
    Log::Write(LogLevel::Warning, "[Json] " + problem.ToString());
}

void ReadContext::ReportWrongType(std::string_view expected, const Node& node)
{
    Report("expected " + std::string(expected) + ", got " + std::string(KindName(node.Kind())));
}

std::string ReadContext::Path() const
{
    std::vector<const Step*> steps;
    for (const Step* step = _innermost; step != nullptr; step = step->_outer) {
        steps.push_back(step);
    }
    std::string path;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        const Step& step = **it;
        if (step._isIndex) {
            path += '[' + std::to_string(step._index) + ']';
            continue;
        }
        if (!path.empty()) {
            path += '.';
        }
        path += step._key;
    }
    return path;
}

} // namespace engine::json
