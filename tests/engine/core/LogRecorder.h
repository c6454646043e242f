#pragma once
// Test helper: records engine log lines for as long as it lives.

#include "engine/core/Log.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine::test {

class LogRecorder {
public:
    struct Line {
        LogLevel Level;
        std::string Text;
    };

    LogRecorder()
        : _sink(Log::AddSink([this](LogLevel level, std::string_view text) { _lines.push_back({level, std::string(text)}); }))
    {
    }
    ~LogRecorder() { Log::RemoveSink(_sink); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    const std::vector<Line>& Lines() const { return _lines; }

    // Lines of this level that contain `part`.
    std::size_t Count(LogLevel level, const std::string& part) const
    {
        return static_cast<std::size_t>(std::count_if(_lines.begin(), _lines.end(), [&](const Line& line) {
            return line.Level == level && line.Text.find(part) != std::string::npos;
        }));
    }

private:
    std::vector<Line> _lines;
    int _sink;
};

} // namespace engine::test
