/*
 * Fans each log line out to the registered sinks, or to stderr when there are none. One mutex
 * guards the sink list and the id counter, and is held only while they are read or changed.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <iostream>

namespace engine {

std::string_view ToString(LogLevel level)
{
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Assert: return "assert";
    }
    return "unknown";
}

std::mutex& Log::Mutex()
{
    static std::mutex mutex;
    return mutex;
}

std::vector<Log::Entry>& Log::Sinks()
{
    static std::vector<Entry> sinks;
    return sinks;
}

void Log::Write(LogLevel level, std::string_view text)
{
    std::vector<Entry> sinks;
    {
        std::lock_guard lock(Mutex());
        // Callbacks run on this copy with the mutex released, so a sink may itself log, or add and
        // remove sinks, without deadlock; one removed meanwhile can still receive this line.
        sinks = Sinks();
    }
    if (sinks.empty()) {
        std::cerr << '[' << ToString(level) << "] " << text << '\n';
        return;
    }
    for (const auto& sink : sinks) {
        sink.Callback(level, text);
    }
}

int Log::AddSink(Sink sink)
{
    static int nextId = 0;
    std::lock_guard lock(Mutex());
    Sinks().push_back({++nextId, std::move(sink)});
    return nextId;
}

void Log::RemoveSink(int id)
{
    std::lock_guard lock(Mutex());
    auto& sinks = Sinks();
    std::erase_if(sinks, [id](const Entry& entry) { return entry.Id == id; });
}

} // namespace engine
