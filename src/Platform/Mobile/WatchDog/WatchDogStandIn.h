#pragma once
// The watchdog of builds without the native watchdog library: it keeps the
// newest lines it was fed, as the library would for its hang report. It never
// writes them to the engine log, since every engine log line comes back here.

#include "Platform/Mobile/WatchDog/IWatchDog.h"

#include <cstddef>
#include <deque>
#include <string>

class WatchDogStandIn : public IWatchDog {
public:
    static constexpr std::size_t KEPT_LINES = 256;

    void Log(const std::string& line) override;

    // Oldest first.
    const std::deque<std::string>& Lines() const { return _lines; }

private:
    std::deque<std::string> _lines;
};
