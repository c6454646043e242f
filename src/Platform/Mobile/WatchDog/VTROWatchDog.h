#pragma once
// The native application-not-responding watchdog on the game's main object:
// started with the report address and the time-out, then fed every log line.

#include "Platform/Mobile/WatchDog/IWatchDog.h"
#include "Platform/Mobile/WatchDog/WatchDogStandIn.h"

#include "engine/scene/Component.h"

#include <cstdint>
#include <string>

class VTROWatchDog : public engine::Component, public IWatchDog {
public:
    void Init(const std::string& url, std::int32_t timeoutInterval);
    void Log(const std::string& line) override;

private:
    // The watchdog library's class.
    WatchDogStandIn& ajc = WatchDogStandIn::Class();
};
