// The built client against the development server, played by an input
// script: the party is two stars short of its main guest. The party's icon
// takes the player to the island, where a guest's bubble hands over the
// guest's first wish ("story_action_subtask_end"; Lani's and Kai's are worth
// two stars each). The stars bring the chief for his ten minutes, and the
// server's answer keeps him there: the stage stays the main guest's, its time
// runs on the HUD and no stage command goes out. With the other guests
// served, the chief's own bubble hands over his two poke bowls: the party
// collects stars again, on the client and in the server's answer alike.

#include "integration/PartyIslandScriptFixture.h"

#include "UI/OffersController.h"
#include "User/Offers/UserStoryOfferParty.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// The island reached, the first guest bubble's wish given in the stage the
// scenario starts in, and a screenshot taken once the answer has come.
class PartyStageScriptTest : public PartyIslandScriptFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    using PartyIslandScriptFixture::PartyIslandScriptFixture;

    std::shared_ptr<UserStoryOfferParty> GiveInStage(PartyStage stage, const std::string& what)
    {
        EXPECT_TRUE(ToIslandAt(GetParam()));
        auto party = OffersController::GetStoryOfferParty();
        if (party == nullptr) {
            ADD_FAILURE() << "no party";
            return nullptr;
        }
        EXPECT_EQ(party->Progress->Stage, stage);
        EXPECT_TRUE(GiveFirstWish());
        _shot = GetParam().Shot(what);
        EXPECT_TRUE(Play("wait 2\nscreenshot " + _shot + "\n"));
        return party;
    }
    bool ShotTaken() const { return render_test::Image(_shot).Loaded(); }

private:
    std::string _shot;
};

class PartyMainGuestArrivesScriptTest : public PartyStageScriptTest {
protected:
    static constexpr int CHIEF_TIME = 600;

    PartyMainGuestArrivesScriptTest() : PartyStageScriptTest("party-main-guest", "party-main-guest-arrives") {}
};

TEST_P(PartyMainGuestArrivesScriptTest, TheStarsOfAGivenWishBringTheMainGuestForHisTime)
{
    const auto party = GiveInStage(PartyStage::StarsCollect, "party-main-guest-arrives");
    ASSERT_NE(party, nullptr);
    EXPECT_TRUE(party->Progress->IsStageMainGuest()) << "the answer keeps the main guest's stage";
    EXPECT_EQ(party->Progress->StarsCount(), party->Progress->NeedStars);
    EXPECT_GT(party->Progress->Timer(), CHIEF_TIME - 60) << "for the main guest's time";
    EXPECT_LE(party->Progress->Timer(), CHIEF_TIME);
    const auto guests = party->Guests();
    EXPECT_TRUE(std::any_of(guests.begin(), guests.end(), [](const auto& guest) { return guest->IsMainGuest; }))
        << "the chief is among the island's guests";
    EXPECT_TRUE(Sent("story_action_stage").empty()) << "the stars bring him without a stage command";
    EXPECT_TRUE(ShotTaken());
}

class PartyMainGuestWaitsScriptTest : public PartyStageScriptTest {
protected:
    static constexpr int CHIEF = -1;

    PartyMainGuestWaitsScriptTest() : PartyStageScriptTest("party-main-guest", "party-main-guest-waits") {}
};

TEST_P(PartyMainGuestWaitsScriptTest, TheMainGuestsLastWishSendsThePartyBackToCollectingStars)
{
    const auto party = GiveInStage(PartyStage::MainGuest, "party-main-guest-served");
    ASSERT_NE(party, nullptr);
    EXPECT_EQ(Sent("story_action_subtask_end").front().value("task", 0), CHIEF);
    EXPECT_TRUE(party->Progress->IsStageStarsCollect()) << "the answer keeps the party collecting";
    EXPECT_EQ(party->Progress->StarsCount(), 0);
    EXPECT_TRUE(Sent("story_action_stage").empty()) << "serving the main guest sends no stage command";
    EXPECT_TRUE(ShotTaken());
}

INSTANTIATE_TEST_SUITE_P(Sizes, PartyMainGuestWaitsScriptTest, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}),
    ScreenSize::Name);

INSTANTIATE_TEST_SUITE_P(Sizes, PartyMainGuestArrivesScriptTest, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}),
    ScreenSize::Name);

} // namespace
