#pragma once
// Steps frames, letting real time pass for network transfers, until a condition holds.

#include <chrono>
#include <functional>
#include <thread>

namespace test {

// False when `limit` passed first.
inline bool RunUntil(const std::function<bool()>& done, const std::function<void()>& frame, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace test
