#pragma once
// Steps frames, letting real time pass for network transfers, until a condition holds.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace test {

// A failure when `limit` passed first, saying what was awaited, how many frames
// ran and what `seen` (when given) describes of the state at the end.
inline ::testing::AssertionResult RunUntil(const std::function<bool()>& done, const std::function<void()>& frame,
    std::chrono::milliseconds limit, std::string_view awaited = "the condition",
    const std::function<std::string()>& seen = {})
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int frames = 0;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            auto failure = ::testing::AssertionFailure()
                << "waited " << limit.count() << " ms (" << frames << " frames) for " << awaited;
            if (seen) {
                failure << "; last seen: " << seen();
            }
            return failure;
        }
        frame();
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return ::testing::AssertionSuccess();
}

} // namespace test
