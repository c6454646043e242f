// The party's star counter: it reads the pass once per party map load, then
// counts only the stars that land on it; other areas leave it as it was.

#include "game/UI/HUD/PartyStarBar.h"
#include "game/User/Offers/Party/PartyFixture.h"

#include "Network/Queries/ServerObjects/Offers/Party/BattlePassData.h"
#include "Static/Areas/Area.h"
#include "User/Map/UserMap.h"
#include "User/Offers/Party/BattlePass.h"
#include "User/Offers/UserOffers.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class PartyProgressBarTest : public test::PartyFixture {
protected:
    PartyProgressBarTest()
    {
        // Offers may still be null at this point, so the list is created only when missing; the
        // party has to be in it before the bar loads a map.
        if (Game::User->Offers == nullptr) {
            Game::User->Offers = std::make_shared<UserOffers>();
        }
        Game::User->Offers->All.push_back(Party);
        // Seven stars lie past the first threshold, 5, and short of the second, 10, which gives
        // the first reading of 7/10.
        const auto pass = Record<BattlePassData>(R"({"stars": [5, 10, 15], "progress": 7})");
        Party->BattlePass->Update(&pass);
        Bar = &test::InstallPartyStarBar();
        Frames(2);
    }
    ~PartyProgressBarTest() override { Game::HUD = {}; }

    // Calls the bar's map handler directly. The test below uses 3 for the party map and 1 for
    // another area.
    void LoadMapOfType(int type)
    {
        auto area = std::make_shared<Area>();
        area->Type = type;
        Bar->OnMapLoaded(*UserMap::Of("me", area));
    }

    PartyProgressBar* Bar = nullptr;
};

TEST_F(PartyProgressBarTest, CountsTheLandedStarsOverTheNextThresholdUntilThePartyMapLoadsAgain)
{
    LoadMapOfType(1);
    EXPECT_EQ(Bar->Party, nullptr) << "another area leaves the counter as it was";
    LoadMapOfType(3);
    EXPECT_EQ(Bar->count->GetText(), "7/10");
    // The pass goes from 7 to 12 at once, but the bar moves only with AddStars: two landings give
    // 9/10, the third reaches 10 and moves the limit on to 15. The reload then reads all 12 from
    // the pass.
    Party->BattlePass->AddProgress(5);
    Bar->AddStars(1);
    Bar->AddStars(1);
    EXPECT_EQ(Bar->count->GetText(), "9/10") << "the pass's own 12 stars wait for their flights";
    Bar->AddStars(1);
    EXPECT_EQ(Bar->count->GetText(), "10/15");
    LoadMapOfType(3);
    EXPECT_EQ(Bar->count->GetText(), "12/15");
}

} // namespace
