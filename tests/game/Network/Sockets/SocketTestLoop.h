#pragma once
// A main loop for push-channel tests: frames stepped by hand poll the network,
// and the game clock follows the frame clock, so timers, pings and reconnect
// delays pass without sleeping. Real sockets still need real time to move, so
// waits for the wire step frames until a condition holds.

#include "Core/GameTime.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/io/NetworkPoller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

class SocketTestLoop : public ::testing::Test {
protected:
    static constexpr float FRAME = 0.02f;
    static constexpr std::int64_t CLOCK_START = 1'700'000'000;

    SocketTestLoop()
    {
        engine::Time::Reset();
        _networkHook = _application.AddHook(engine::FramePhase::Network, [this] { Poller.Poll(); });
        GameTime::Reset();
        GameTime::SetDeviceClock([] { return CLOCK_START + static_cast<std::int64_t>(engine::Time::Now()); });
        GameTime::Init();
    }
    ~SocketTestLoop() override { GameTime::Reset(); }

    void Frame(float delta = FRAME) { _application.Step(delta); }

    // Steps frames until `done` holds; false when five seconds of real time passed first.
    bool Until(const std::function<bool()>& done, float delta = FRAME)
    {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) {
                return false;
            }
            Frame(delta);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Lets `seconds` of game time pass in frames of `delta`, with the wire served meanwhile.
    void Run(float seconds, float delta = 0.1f)
    {
        for (float passed = 0.0f; passed < seconds; passed += delta) {
            Frame(delta);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    engine::Application _application;
    engine::NetworkPoller Poller;

private:
    engine::Disposable _networkHook;
};
