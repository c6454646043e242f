// The built client against the development server, played by an input
// script: the player holds the kitchen's golden pan. On the party island the
// kitchen cooks a poke bowl, whose star flies to the party's progress when the
// dish is taken; a guest's wish given afterwards brings its own stars, and the
// server's answer to it counts the dish's star too, so none is lost.

#include "integration/PartyIslandScriptFixture.h"

#include "UI/OffersController.h"
#include "User/Offers/UserStoryOfferParty.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PartyGoldenPanScriptTest : public PartyIslandScriptFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    static constexpr int SAMPLE_STARS = 6;
    static constexpr int WISH_STARS = 2; // Lani's and Kai's first wishes alike

    PartyGoldenPanScriptTest() : PartyIslandScriptFixture("party-golden-pan", "party-golden-pan") {}
};

TEST_P(PartyGoldenPanScriptTest, TheStarOfADishCookedWithTheGoldenPanStaysAfterTheNextAnswer)
{
    ASSERT_TRUE(ToIslandAt(GetParam()));
    const auto party = OffersController::GetStoryOfferParty();
    ASSERT_NE(party, nullptr);

    const std::string kitchen = "PartyKitchenWindow/Content/Panel/";
    ASSERT_TRUE(Play("wait 3\ntap-cell 4 4\nwait-ui " + kitchen + "cookBtn\nwait 1\ntap-ui " + kitchen
            + "cookBtn\nwait 3\ntap-ui " + kitchen + "takeDishBtn\nwait 4\ntap-ui " + kitchen + "closeButton\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("itembuy").empty(); }));
    EXPECT_EQ(party->Progress->StarsCount(), SAMPLE_STARS + 1) << "the dish's star has landed";

    ASSERT_TRUE(GiveFirstWish());
    const std::string shot = GetParam().Shot("party-golden-pan");
    ASSERT_TRUE(Play("wait 2\nscreenshot " + shot + "\n"));
    EXPECT_EQ(party->Progress->StarsCount(), SAMPLE_STARS + 1 + WISH_STARS) << "the answer keeps the dish's star";
    EXPECT_TRUE(render_test::Image(shot).Loaded());
}

INSTANTIATE_TEST_SUITE_P(Sizes, PartyGoldenPanScriptTest, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}),
    ScreenSize::Name);

} // namespace
