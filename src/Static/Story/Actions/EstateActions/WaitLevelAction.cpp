/*
 * Completes a promise from two sources: level events heard through WaitLevelTask and one check
 * made as soon as the run starts. Execute renews the promise and the subscription, and both
 * sources end in OnLevelUpdated, which tests the range.
 */
#include "Static/Story/Actions/EstateActions/WaitLevelAction.h"

#include "Static/Story/Quests/LocationQuests.h"
#include "Static/Story/Quests/ParamValue.h"
#include "Static/Story/Quests/WaitLevelTask.h"
#include "User/Estate/UserMapEstateBubbleComponent.h"
#include "User/Map/UserMapLocationObject.h"
#include "Utils/Utils.h"

#include <memory>

// The listener captures this, so it must be gone before the object is.
WaitLevelAction::~WaitLevelAction() { _levelListener.Dispose(); }

const ActionType& WaitLevelAction::Type() const { return LocationQuests::GetActionType(TYPE); }

const std::vector<ParamValue>* WaitLevelAction::ParamValues() const { return WaitLevelTask::LevelRangeParams(true); }

UserMapEstateBubbleComponent* WaitLevelAction::Bubble() const { return WaitLevelTask::UserBubbleOf(*this); }

engine::Promise<void> WaitLevelAction::Execute()
{
    _executePromise = engine::Promise<void>();
    _levelListener.Dispose();
    if (UserMapObject() != nullptr) {
        _levelListener = WaitLevelTask::ListenToLevels(
            BoolParam(2), [this](UserMapEstateBubbleComponent& bubble) { OnLevelUpdated(bubble); });
    }
    // A bubble that already shows a fitting level completes the action here, without waiting for
    // an event.
    if (const UserMapEstateBubbleComponent* own = Bubble()) {
        OnLevelUpdated(*own);
    }
    return _executePromise;
}

void WaitLevelAction::OnLevelUpdated(const UserMapEstateBubbleComponent& bubble)
{
    // The listener hands over the bubble of the event, so the own bubble is passed along for
    // comparison.
    if (WaitLevelTask::ShowsLevelBetween(Bubble(), bubble, IntParam(0), IntParam(1))) {
        Utils::ResolveOnce(_executePromise);
    }
}

void WaitLevelAction::Dispose()
{
    _levelListener.Dispose();
    AbstractAction::Dispose();
}
