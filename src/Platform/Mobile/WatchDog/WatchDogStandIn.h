#pragma once
// The native watchdog library on a machine without it: it records and logs its
// start (the report address and the time-out) and keeps the newest lines it was
// fed, as the library would for its hang report. It never writes those lines to
// the engine log, since every engine log line comes back here.

#include "Platform/Mobile/WatchDog/IWatchDog.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

class WatchDogStandIn : public IWatchDog {
public:
    static constexpr std::size_t KEPT_LINES = 256;

    struct StartCall {
        std::string Url;
        std::int32_t TimeoutInterval = 0;
    };

    // The library's class, which the game reaches as one per process.
    static WatchDogStandIn& Class();

    void Start(const std::string& url, std::int32_t timeoutInterval);
    void Log(const std::string& line) override;

    // None until started.
    const std::optional<StartCall>& Started() const { return _started; }
    int Starts() const { return _starts; }
    // Oldest first.
    const std::deque<std::string>& Lines() const { return _lines; }

    void Reset();

private:
    std::optional<StartCall> _started;
    int _starts = 0;
    std::deque<std::string> _lines;
};
