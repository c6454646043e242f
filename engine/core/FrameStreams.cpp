/*
 * Both streams end up as Update hooks, since ClockInterval itself runs on EveryFrame.
 */
#include "engine/core/FrameStreams.h"

#include "engine/core/Application.h"
#include "engine/core/ClockInterval.h"
#include "engine/core/Time.h"

#include <memory>

namespace engine {

Disposable FrameStreams::EveryFrame(std::function<void()> action)
{
    Application& application = Application::Running("frame streams need");
    int startFrame = Time::FrameCount();
    return application.AddHook(FramePhase::Update, [startFrame, action = std::move(action)] {
        // A hook added in an earlier phase, such as Input, would otherwise run in the same frame's
        // Update.
        if (Time::FrameCount() != startFrame) {
            action();
        }
    });
}

Disposable FrameStreams::Interval(float seconds, std::function<void()> action)
{
    return ClockInterval::Start(&Time::Now, seconds, std::move(action));
}

} // namespace engine
