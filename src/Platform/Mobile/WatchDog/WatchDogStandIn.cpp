#include "Platform/Mobile/WatchDog/WatchDogStandIn.h"

#include "engine/core/Log.h"

#include <string>

WatchDogStandIn& WatchDogStandIn::Class()
{
    static WatchDogStandIn library;
    return library;
}

void WatchDogStandIn::Start(const std::string& url, std::int32_t timeoutInterval)
{
    _started = StartCall{url, timeoutInterval};
    ++_starts;
    // One line at the start says where a hang would be reported; the lines fed later are never logged again.
    engine::Log::Write(engine::LogLevel::Info,
        "[WatchDogLibrary] Start " + url + " time-out " + std::to_string(timeoutInterval));
}

void WatchDogStandIn::Log(const std::string& line)
{
    _lines.push_back(line);
    if (_lines.size() > KEPT_LINES) {
        _lines.pop_front();
    }
}

void WatchDogStandIn::Reset()
{
    _started.reset();
    _starts = 0;
    _lines.clear();
}
