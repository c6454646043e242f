#include "engine/json/ReadContext.h"

#include "engine/core/Log.h"

namespace engine::json {

ReadContext::Step ReadContext::Enter(std::string_view key)
{
    _path.push_back({key, 0, false});
    return Step(*this);
}

ReadContext::Step ReadContext::Enter(std::size_t index)
{
    _path.push_back({{}, index, true});
    return Step(*this);
}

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
    std::string path;
    for (const auto& segment : _path) {
        if (segment.IsIndex) {
            path += '[' + std::to_string(segment.Index) + ']';
            continue;
        }
        if (!path.empty()) {
            path += '.';
        }
        path += segment.Key;
    }
    return path;
}

} // namespace engine::json
