#pragma once
// The workshop story offer ("master"): its tasks done one after another.

#include "User/Offers/UserStoryOffer.h"

class UserStoryOfferMeta1 : public UserStoryOffer {
public:
    static constexpr std::string_view ICON_TEMPLATE = "Offers/StoryOfferIconMeta1";

    explicit UserStoryOfferMeta1(int id = 0) : UserStoryOffer(id) {}

    std::string ClassName() const override { return "UserStoryOfferMeta1"; }
    std::string PrefabName() const override { return std::string(ICON_TEMPLATE); }
    engine::Promise<OfferIcon*> GetIcon() override;
    // Completed tasks.
    int TaskProgress() const { return CompleteCount(); }
    // The event's opening tutorial is still to run.
    bool NeedTutor() const;
    using UserStoryOffer::CreateMapObject;
    // The workshop, unseen until the opening tutorial brings it in.
    MapObjectStoryOffer& CreateMapObject(MapBase& map, const std::shared_ptr<UserMapObject>& userMapObject) override;
};
