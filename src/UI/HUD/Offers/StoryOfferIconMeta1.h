#pragma once
// The workshop story's icon, without a time text: lamps for the tasks done, a
// badge while the story wants attention and the bubble that says where it
// goes on. It reads the player's workshop offer afresh at every update and
// stops listening once that offer is gone.

#include "UI/HUD/Offers/OfferIconStoryBase.h"

#include "engine/scene/Handle.h"

#include <memory>

class AbstractWindow;
class UserStoryOfferMeta1;

class StoryOfferIconMeta1 : public OfferIconStoryBase {
public:
    engine::Handle<OfferIconSvetofor> progressOfferIconSvetofor;

    UserStoryOfferMeta1* userStoryOffer() const { return _userStoryOffer.get(); }

    void SetData(std::shared_ptr<IOfferIconTimerData> data) override;
    void AddListeners() override;
    void OnUpdated();
    void OnWindowHide(AbstractWindow* window);

protected:
    void Awake() override;

private:
    // The controller's offer; none (listeners removed) once it is gone.
    std::shared_ptr<UserStoryOfferMeta1> CurrentOffer();

    std::shared_ptr<UserStoryOfferMeta1> _userStoryOffer;
};
