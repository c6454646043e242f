#pragma once
// Whether the internet looks reachable, as the transports have last seen it. A
// transfer that reached a server sets the flag; a failure that shows the network
// itself is down (no name resolution, no route) clears it for a while. A slow or
// refusing server leaves it alone, so retries against that server still go out,
// and the cleared state ends by itself, since callers that check the flag before
// sending would otherwise never send again. Main thread only.

#include <chrono>

namespace engine {

class Reachability {
public:
    // True until a failure showed the network down, and again once
    // RecheckDelay() has passed since that failure or a server was reached.
    static bool IsReachable();

    static void ReportReached();
    static void ReportNetworkDown();

    static std::chrono::milliseconds RecheckDelay();
    static void SetRecheckDelay(std::chrono::milliseconds delay);

private:
    using Clock = std::chrono::steady_clock;

    static bool _down;
    static Clock::time_point _downSince;
    static std::chrono::milliseconds _recheckDelay;
};

} // namespace engine
