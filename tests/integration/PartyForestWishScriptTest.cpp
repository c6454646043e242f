// The built client against the development server, played by an input
// script: the party's guests wish for five pineapples, a find of the party
// forest, and the player holds three. On the party island the search button of
// a guest's big bubble opens the forest, where the forest's start tutorial
// takes over, as it does from the party panel.

#include "integration/PartyIslandScriptFixture.h"

#include "UI/Screens/Party/Forest/PartyForestWindow.h"
#include "Utils/Utils.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PartyForestWishScriptTest : public PartyIslandScriptFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    PartyForestWishScriptTest() : PartyIslandScriptFixture("party-forest-wish", "party-forest-pineapple-wish") {}
};

TEST_P(PartyForestWishScriptTest, TheSearchForAForestFindOpensTheForest)
{
    ASSERT_TRUE(ToIslandAt(GetParam()));
    ASSERT_EQ(Open<PartyForestWindow>(), nullptr);

    const std::string shot = GetParam().Shot("party-forest-wish");
    ASSERT_TRUE(Play("wait-ui PartyGuestBubbleSmall/button\nwait 1\ntap-ui PartyGuestBubbleSmall/button\n"
                                         "wait-ui PartyGuestBubbleBig/search\nwait 1\ntap-ui PartyGuestBubbleBig/search\n"
                                         "wait-ui PartyForestWindow\nwait 2\nscreenshot " + shot + "\n"));
    EXPECT_NE(Open<PartyForestWindow>(), nullptr) << "the search for the pineapples opens the forest";
    EXPECT_EQ(LineText(), Utils::Localize("pforest_tut_clear")) << "with the forest's first tutorial step";
    EXPECT_TRUE(render_test::Image(shot).Loaded());
}

INSTANTIATE_TEST_SUITE_P(Sizes, PartyForestWishScriptTest, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}),
    ScreenSize::Name);

} // namespace
