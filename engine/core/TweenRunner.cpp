/*
 * Steps the application's tweens once a frame from a hook in the tweens phase. Add stamps each
 * entry with the current frame, Update steps a snapshot of the list and then erases the entries
 * that have ended or were placed in a sequence. Stop is final: Add ignores whatever comes after
 * it.
 */
#include "engine/core/TweenRunner.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Promise.h"
#include "engine/core/ReusedVector.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

TweenRunner::TweenRunner(Application& application)
    : _hook(application.AddHook(FramePhase::Tweens, [this] { Update(); }))
{
}

TweenRunner::~TweenRunner()
{
    // The hook's lambda captures `this`, so the hook is given up before the members go.
    _hook.Dispose();
}

TweenRunner& TweenRunner::Current()
{
    return Application::Running("tweens need").Tweens();
}

void TweenRunner::Add(std::shared_ptr<TweenCore> tween)
{
    if (_stopped) {
        return;
    }
    _tweens.push_back({std::move(tween), Time::FrameCount()});
}

void TweenRunner::Stop()
{
    // Set before anything is dropped, so that Add already refuses tweens requested during the
    // teardown.
    _stopped = true;
    // Moved out first: what the tweens hold may ask for new ones while it goes.
    std::vector<Entry> entries = std::move(_tweens);
    _tweens.clear();
    for (const Entry& entry : entries) {
        entry.Tween->Drop();
    }
}

std::size_t TweenRunner::Count() const
{
    // Ended and nested entries stay in the list until the next Update, so its size alone would
    // count too many.
    return static_cast<std::size_t>(std::count_if(_tweens.begin(), _tweens.end(),
        [](const Entry& entry) { return entry.Tween->IsActive() && !entry.Tween->IsNested(); }));
}

void TweenRunner::Update()
{
    // A snapshot: callbacks may make and kill tweens while the runner steps them.
    static ReusedVector<Entry> snapshots;
    auto entries = snapshots.Take();
    // The copied entries share ownership, so a tween removed from the list during the pass
    // outlives its own step.
    entries->assign(_tweens.begin(), _tweens.end());
    int frame = Time::FrameCount();
    for (const auto& entry : *entries) {
        TweenCore& tween = *entry.Tween;
        // Tested at each entry's turn, because an earlier callback may have killed or nested it.
        if (tween.IsActive() && !tween.IsNested() && entry.AddedFrame != frame) {
            Step(tween);
        }
    }
    std::erase_if(_tweens, [](const Entry& entry) { return !entry.Tween->IsActive() || entry.Tween->IsNested(); });
}

void TweenRunner::Step(TweenCore& tween)
{
    if (tween.IsOwnerGone()) {
        tween.Drop();
        return;
    }
    // Caught per tween, so one failure does not keep the rest of the snapshot from being stepped.
    try {
        tween.Advance(tween.IsUnscaled() ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    } catch (...) {
        Log::Write(LogLevel::Error, "Tween failed and was dropped: " + DescribeException(std::current_exception()));
        tween.Drop();
    }
}

} // namespace engine
