#pragma once
// The application-not-responding watchdog as the logger feeds it: every log line
// the game captures, so that a hang report carries the latest lines.

#include <string>

class IWatchDog {
public:
    virtual ~IWatchDog() = default;

    virtual void Log(const std::string& line) = 0;
};
