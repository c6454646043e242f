#pragma once
// The tortoise story's icon, whose time text never changes: lamps for the
// task reached, a badge in every step of the event but those where the
// player has still to reach the task's island, and the bubble that says where
// the event goes on. It reads the player's tortoise offer afresh at every
// update and stops listening once that offer is gone.

#include "UI/HUD/Offers/OfferIconStoryBase.h"

#include "engine/scene/Handle.h"

#include <memory>

class AbstractWindow;
class UserStoryOfferTortoise;

class StoryOfferIconMeta4 : public OfferIconStoryBase {
public:
    static constexpr int ALL_COMPLETE_LAMPS = 5;

    engine::Handle<OfferIconSvetofor> progressOfferIconSvetofor;

    UserStoryOfferTortoise* userStoryOffer() const { return _userStoryOffer.get(); }
    // The badge's answer for that offer's step.
    static bool NeedShowAlarm(const UserStoryOfferTortoise& offer);

    void SetData(std::shared_ptr<IOfferIconTimerData> data) override;
    void OnTimer() override {}
    void AddListeners() override;
    void OnUpdated();
    void OnWindowHide(AbstractWindow* window);

protected:
    void Awake() override;

private:
    std::shared_ptr<UserStoryOfferTortoise> CurrentOffer();

    std::shared_ptr<UserStoryOfferTortoise> _userStoryOffer;
};
