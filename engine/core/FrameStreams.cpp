#include "engine/core/FrameStreams.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"

#include <memory>

namespace engine {

Disposable FrameStreams::EveryFrame(std::function<void()> action)
{
    Application& application = Application::Running("frame streams need");
    int startFrame = Time::FrameCount();
    return application.AddHook(FramePhase::Update, [startFrame, action = std::move(action)] {
        if (Time::FrameCount() != startFrame) {
            action();
        }
    });
}

Disposable FrameStreams::Interval(float seconds, std::function<void()> action)
{
    if (!(seconds > 0.0f)) {
        throw std::invalid_argument("an interval needs a positive period");
    }
    struct Schedule {
        double Start = Time::Now();
        long long Fired = 0;
        bool Disposed = false;
        Disposable Frames;
    };
    auto schedule = std::make_shared<Schedule>();
    schedule->Frames = EveryFrame([schedule, seconds, action = std::move(action)] {
        while (!schedule->Disposed
            && Time::Reached(Time::Now() - schedule->Start, static_cast<double>(seconds) * (schedule->Fired + 1))) {
            ++schedule->Fired;
            action();
        }
    });
    return Disposable([schedule] {
        schedule->Disposed = true;
        schedule->Frames.Dispose();
    });
}

} // namespace engine
