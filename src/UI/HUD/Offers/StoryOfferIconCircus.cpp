/*
 * Binds the circus offer and works out lamps, badge and bubble in OnUpdated, which runs at binding
 * and again on user updates. Data of another type leaves the offer null, and OnUpdated then does
 * nothing.
 */
#include "UI/HUD/Offers/StoryOfferIconCircus.h"

#include "UI/HUD/Offers/OfferIconSvetofor.h"
#include "User/Offers/UserStoryOfferCircus.h"

void StoryOfferIconCircus::Awake()
{
    OfferIconStoryBase::Awake();
    DisableTimeText();
    CreateProgressGOController();
}

void StoryOfferIconCircus::SetData(std::shared_ptr<IOfferIconTimerData> data)
{
    OfferIconStoryBase::SetData(data);
    _userStoryOffer = std::dynamic_pointer_cast<UserStoryOfferCircus>(data);
    curTask = _userStoryOffer ? _userStoryOffer->CurTask() : nullptr;
    wasActive = curTask != nullptr && curTask->IsActive();
    OnUpdated();
}

void StoryOfferIconCircus::AddListeners()
{
    OfferIconStoryBase::AddListeners();
    listeners.OnUserUpdated([this] { OnUpdated(); });
}

void StoryOfferIconCircus::OnUpdated()
{
    if (_userStoryOffer == nullptr) {
        return;
    }
    const bool needAlarm = _userStoryOffer->HaveAnyRewardToTake();
    const UserStoryOfferAbstractTask* current = _userStoryOffer->CurTask();
    // True only for the task remembered at binding, and only if it was inactive then and is active
    // now; a task that was already active gives false.
    const bool justActive = current != nullptr && current == curTask && current->IsActive() != wasActive
        && current->IsActive();
    if (needAlarm || justActive) {
        QueueMessage("quest_alarm_progress");
    }
    SetLamps(progressObject.Get(), _userStoryOffer->ProgressCount());
    ShowHideAlarm(needAlarm);
    UpdateProgressGO(needAlarm || justActive, _userStoryOffer.get());
}
