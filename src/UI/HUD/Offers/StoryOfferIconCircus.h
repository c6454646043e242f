#pragma once
// The circus story's icon, whose time text never changes: lamps for the tasks
// under way or done, a badge while a reward can be taken, and the bubble that
// greets a task that has just become active and says where the story goes on.

#include "UI/HUD/Offers/OfferIconStoryBase.h"

#include "engine/scene/Handle.h"

#include <memory>

class UserStoryOfferAbstractTask;
class UserStoryOfferCircus;

class StoryOfferIconCircus : public OfferIconStoryBase {
public:
    engine::Handle<OfferIconSvetofor> progressObject;

    UserStoryOfferCircus* userStoryOffer() const { return _userStoryOffer.get(); }
    // The offer's current task and its activity when the data was bound.
    const UserStoryOfferAbstractTask* curTask = nullptr;
    bool wasActive = false;

    void SetData(std::shared_ptr<IOfferIconTimerData> data) override;
    void OnTimer() override {}
    void AddListeners() override;
    void OnUpdated();

protected:
    void Awake() override;

private:
    std::shared_ptr<UserStoryOfferCircus> _userStoryOffer;
};
