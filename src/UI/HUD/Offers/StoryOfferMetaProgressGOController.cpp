/*
 * Decides whether a story's bubble speaks now, from the time of the last notice and the island
 * flag that went with it.
 */
#include "UI/HUD/Offers/StoryOfferMetaProgressGOController.h"

#include "Core/GameTime.h"

#include <utility>

StoryOfferMetaProgressGOController::StoryOfferMetaProgressGOController(
    engine::Handle<OfferIconProgressGO> progressGO, std::int64_t updateTimeInterval)
    : _progressGO(std::move(progressGO)), _updateTimeInterval(updateTimeInterval)
{
}

// The comparison is strict: with an interval of 120 and a last notice at 1000, 1120 is still quiet
// and 1121 is due.
bool StoryOfferMetaProgressGOController::NeedUpdateProgressByTime() const
{
    return _lastNotifyTimeShow + _updateTimeInterval < GameTime::Now();
}

void StoryOfferMetaProgressGOController::UpdateProgressGO(
    bool needAlarm, bool currentTaskIslandNeedActive, bool isGroup)
{
    // Returns before the stored time and flag change, so a call without an alarm doesn't restart
    // the interval.
    if (!needAlarm) {
        return;
    }
    if (!NeedUpdateProgressByTime() && currentTaskIslandNeedActive == lastCurrentTaskIslandNeedActive) {
        return;
    }
    if (!isGroup && _progressGO) {
        _progressGO->AnimationToQueue(currentTaskIslandNeedActive ? "quest_alarm_new" : "quest_alarm_complete");
    }
    _lastNotifyTimeShow = GameTime::Now();
    lastCurrentTaskIslandNeedActive = currentTaskIslandNeedActive;
}
