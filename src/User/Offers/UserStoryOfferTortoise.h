#pragma once
// The fourth meta event's offer ("tortoise"): five tasks walked through the
// steps of Meta4State. The step is kept here until the event's tutorial
// saves it in the player's settings.

#include "User/Offers/Meta4State.h"
#include "User/Offers/UserStoryOffer.h"

class UserStoryOfferTortoise : public UserStoryOffer {
public:
    static constexpr std::string_view ICON_TEMPLATE = "Offers/StoryOfferIconMeta4";

    explicit UserStoryOfferTortoise(int id = 0) : UserStoryOffer(id) {}

    std::string ClassName() const override { return "UserStoryOfferTortoise"; }
    std::string PrefabName() const override { return std::string(ICON_TEMPLATE); }
    engine::Promise<OfferIcon*> GetIcon() override;
    Meta4State GetState() const { return _state; }
    void SaveState(Meta4State state) { _state = state; }
    // The current task's index among the tasks ordered by id; 0 without tasks.
    int GetTaskIndexProgress() const;
    using UserStoryOffer::CreateMapObject;
    // The sport camp.
    MapObjectStoryOffer& CreateMapObject(MapBase& map, const std::shared_ptr<UserMapObject>& userMapObject) override;

private:
    Meta4State _state = Meta4State::Intro;
};
