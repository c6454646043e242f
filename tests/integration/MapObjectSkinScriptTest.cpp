// The built client against the development server on "buildings-mill-skin",
// whose mill wears the quick skin (class "MillQuick"): the farm shows the mill
// in its skin's art, so the skin's art is what the client asks for (this
// machine has no art, and says so for each piece it lacks).

#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* SKIN_ART = "NO CONTENT FOR Entities/MillQuick";

TEST(MapObjectSkinScriptTest, TheSkinnedMillAsksForItsSkinsArtAndTheStockMillForNone)
{
    const FarmScriptRun::Played skinned = FarmScriptRun::PlayScenario("buildings-mill-skin", "wait-loaded\nwait 2\nquit\n", 60);
    ASSERT_EQ(skinned.Status, 0) << skinned.Output;
    EXPECT_NE(skinned.Output.find(SKIN_ART), std::string::npos) << skinned.Output;

    const FarmScriptRun::Played stock = FarmScriptRun::PlayScenario("", "wait-loaded\nwait 2\nquit\n", 60);
    ASSERT_EQ(stock.Status, 0) << stock.Output;
    EXPECT_EQ(stock.Output.find(SKIN_ART), std::string::npos) << "no skin, no skin's art";
}

} // namespace
