// What the zoo gate asks of the player's first meta event: the player's own
// flag and whether the workshop still has a task to finish.

#include "game/UI/Screens/StoryOffers/StoryOfferWindowFixture.h"

#include "Map/MapObjects/MapObjectFeatures.h"
#include "User/Offers/UserStoryOfferMeta1.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

namespace {

class MapObjectFeaturesMeta1Test : public test::StoryOfferWindowFixture {};

TEST_F(MapObjectFeaturesMeta1Test, TheZooGateReadsThePlayersMetaFlowAndTheWorkshopsOpenTasks)
{
    const MapObjectFeatures features;
    Game::User->NeedMeta1 = false;
    EXPECT_FALSE(features.NeedMeta1());
    Game::User->NeedMeta1 = true;
    EXPECT_TRUE(features.NeedMeta1());

    EXPECT_FALSE(features.IsMeta1Running()) << "no workshop";
    PutOffer<UserStoryOfferMeta1>(7, "master", Tasks({"end", "active", ""}));
    EXPECT_TRUE(features.IsMeta1Running());
    PutOffer<UserStoryOfferMeta1>(7, "master", Tasks({"end", "end", "end"}));
    EXPECT_FALSE(features.IsMeta1Running()) << "every task is done";
}

} // namespace
