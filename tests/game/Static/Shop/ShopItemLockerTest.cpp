// A shop item's lock names the story island that lifts it by the island's
// own title, and by the area's title while the player has no such island.

#include "game/Localization/FakeLocalizationServices.h"

#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Network/Queries/ServerObjects/Story/ServerStoryIsland.h"
#include "Static/Shop/ShopItemLocker.h"
#include "User/Story/UserStories.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class ShopItemLockerTest : public ::testing::Test {
protected:
    ShopItemLockerTest()
    {
        Game::Localization = std::make_shared<GameLocalization>(_services);
        // Island 101 has both titles, so the result tells which one was used; area 7 has only its
        // area title. The @1 is where the title goes.
        GameLocalization::Texts texts{{"locked_by_island", "Opens on @1"}, {"island_title_101", "Sunny Isle"},
            {"area_title_101", "Area 101"}, {"area_title_7", "Old Quarry"}};
        Game::Localization->Load(&texts);
        Game::User = std::make_shared<UserData>();
        Game::User->UserStories = std::make_shared<UserStories>(Game::User.get());
        ServerStoryIsland island;
        island.Id = 101;
        // The title is a text key that still has to be looked up, not the text itself.
        island.Title = "island_title_101";
        // The island sits under keys 1 and 1 while its Id is 101, so a lookup by map key would not
        // find it.
        const UserStoryChapters::Section chapters{{1, engine::json::OrderedMap<int, ServerStoryIsland>{{1, island}}}};
        Game::User->UserStories->Chapters.Update(&chapters);
    }
    ~ShopItemLockerTest() override
    {
        // Both are globals and would otherwise carry this player and these texts into the next
        // test.
        Game::User.reset();
        Game::Localization.reset();
    }

    static std::string DescriptionOf(int island)
    {
        ShopItemLocker locker;
        locker.LockByIslandId = island;
        return locker.Description();
    }

    FakeLocalizationServices _services;
};

TEST_F(ShopItemLockerTest, TheLockNamesTheIslandByItsStoryTitleElseByTheAreaTitle)
{
    EXPECT_EQ(DescriptionOf(101), "Opens on Sunny Isle");
    EXPECT_EQ(DescriptionOf(7), "Opens on Old Quarry") << "no island of the story plays area 7";
    // Dropping the player in mid-test changes the answer for the same island 101; the destructor's
    // later reset of the empty pointer does nothing.
    Game::User.reset();
    EXPECT_EQ(DescriptionOf(101), "Opens on Area 101") << "without a player the catalogue still names the area";
}

} // namespace
