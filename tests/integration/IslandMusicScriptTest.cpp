// The built client against the development server on the stock sample: the
// farm plays its area's music, and the story island reached through the HUD's
// map button and the chapter's first pin plays the island's own ("island_theme").

#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(IslandMusicScriptTest, TheIslandPlaysItsOwnMusicAndTheFarmItsAreas)
{
    const FarmScriptRun::Played played = FarmScriptRun::PlayScenario("",
        "wait-loaded\nwait 2\ntap-ui buttons/btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\nwait 6\nquit\n", 90);
    ASSERT_EQ(played.Status, 0) << played.Output;
    const std::size_t island = played.Output.find("[MapLoader] Start load 101 map");
    ASSERT_NE(island, std::string::npos) << played.Output;
    const std::size_t farmMusic = played.Output.find("Play music sound/music_ambience/background_music_loop");
    EXPECT_LT(farmMusic, island) << played.Output;
    EXPECT_NE(played.Output.find("Play music sound/music_ambience/island_theme", island), std::string::npos) << played.Output;
}

} // namespace
