#pragma once
// Paces a story icon's bubble: it says that a task waits on another island or
// that one is complete, at once when the island changes and otherwise at most
// once per quiet interval.

#include "UI/HUD/Offers/OfferIconProgressGO.h"

#include "engine/scene/Handle.h"

#include <cstdint>

class StoryOfferMetaProgressGOController {
public:
    static constexpr std::int64_t UPDATE_TIME_INTERVAL = 120;

    StoryOfferMetaProgressGOController(engine::Handle<OfferIconProgressGO> progressGO, std::int64_t updateTimeInterval);

    // A grouped offer stays silent but its pace still advances.
    void UpdateProgressGO(bool needAlarm, bool currentTaskIslandNeedActive, bool isGroup);
    bool NeedUpdateProgressByTime() const;

    bool lastCurrentTaskIslandNeedActive = false;

private:
    engine::Handle<OfferIconProgressGO> _progressGO;
    std::int64_t _lastNotifyTimeShow = 0;
    std::int64_t _updateTimeInterval;
};
