// The built client against the development server, played by an input
// script: the party is two stars short of its main guest. The party's icon
// takes the player to the island, where a guest's bubble hands over the
// guest's first wish ("story_action_subtask_end"; Lani's and Kai's are worth
// two stars each). The stars bring the chief for his ten minutes, and the
// server's answer keeps him there: the stage stays the main guest's, its time
// runs on the HUD and no stage command goes out.

#include "integration/PartyIslandScriptFixture.h"

#include "UI/OffersController.h"
#include "User/Offers/UserStoryOfferParty.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

class PartyMainGuestArrivesScriptTest : public PartyIslandScriptFixture {
protected:
    static constexpr int CHIEF_TIME = 600;

    PartyMainGuestArrivesScriptTest() : PartyIslandScriptFixture("party-main-guest", "party-main-guest-arrives") {}
};

TEST_P(PartyMainGuestArrivesScriptTest, TheStarsOfAGivenWishBringTheMainGuestForHisTime)
{
    const Screen screen = LoadAt(GetParam());
    GameInputScriptView view;
    ASSERT_TRUE(ToIsland(screen, view));
    const auto party = OffersController::GetStoryOfferParty();
    ASSERT_NE(party, nullptr);
    ASSERT_TRUE(party->Progress->IsStageStarsCollect());

    ASSERT_TRUE(Play(*screen.Host, view, "wait-ui PartyGuestBubbleSmall/button\nwait 1\ntap-ui PartyGuestBubbleSmall/button\n"
                                         "wait-ui PartyGuestBubbleBig/button\nwait 1\ntap-ui PartyGuestBubbleBig/button\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("story_action_subtask_end").empty(); }));
    const std::string shot = GetParam().Shot("party-main-guest-arrives");
    ASSERT_TRUE(Play(*screen.Host, view, "wait 2\nscreenshot " + shot + "\n"));

    EXPECT_TRUE(party->Progress->IsStageMainGuest()) << "the answer keeps the main guest's stage";
    EXPECT_EQ(party->Progress->StarsCount(), party->Progress->NeedStars);
    EXPECT_GT(party->Progress->Timer(), CHIEF_TIME - 60) << "for the main guest's time";
    EXPECT_LE(party->Progress->Timer(), CHIEF_TIME);
    const auto guests = party->Guests();
    EXPECT_TRUE(std::any_of(guests.begin(), guests.end(), [](const auto& guest) { return guest->IsMainGuest; }))
        << "the chief is among the island's guests";
    EXPECT_TRUE(Sent("story_action_stage").empty()) << "the stars bring him without a stage command";
    EXPECT_TRUE(render_test::Image(shot).Loaded());
}

INSTANTIATE_TEST_SUITE_P(Sizes, PartyMainGuestArrivesScriptTest, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}),
    ScreenSize::Name);

} // namespace
