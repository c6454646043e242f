// The forest's rating window on the sample farm against the development server,
// opened from the lobby's contest tab: the community tab lists the player's own
// community (the player alone, no rival of the room belongs to it), and the
// friends tab of a player without real friends takes no tap.

#include "integration/ScreenScriptFixture.h"

#include "integration/ForestLobbyScript.h"

#include "GameInputScriptView.h"
#include "UI/Screens/MiniGame/MiniGameRatingItemClip.h"
#include "UI/Screens/MiniGames/ForestGame/RatingWindow/ForestGameRatingWindow.h"
#include "User/MiniGames/UserMiniGameDataBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MiniGameRatingTabsScriptTest : public ScreenScriptFixture {
protected:
    static constexpr const char* TABS = "ForestGameRatingWindow/Content/Panel/bookmarks/";

    MiniGameRatingTabsScriptTest() : ScreenScriptFixture("rating-tabs") {}

    // The names on the list now drawn, top to bottom.
    static std::vector<std::string> ListedNames()
    {
        std::vector<std::string> names;
        if (const ForestGameRatingWindow* window = Open<ForestGameRatingWindow>()) {
            for (const auto& row : window->Rows()) {
                if (row && row->User != nullptr) {
                    names.push_back(row->User->Name);
                }
            }
        }
        return names;
    }

    std::size_t RatingsAsked(int type) const
    {
        std::size_t asked = 0;
        for (const auto& command : Sent("forest_rating")) {
            asked += command.value("type", 0) == type ? 1 : 0;
        }
        return asked;
    }
};

TEST_F(MiniGameRatingTabsScriptTest, TheCommunityTabListsThePlayerAndTheFriendsTabTakesNoTap)
{
    Screen screen = LoadAt({1024, 768});
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view,
        forest_lobby::Open() + "tap-ui bookmark3\nwait 2\ntap-ui worldTopButton\nwait-ui ForestGameRatingWindow\nwait 2\n"));
    ASSERT_NE(Open<ForestGameRatingWindow>(), nullptr);
    EXPECT_EQ(ListedNames().size(), 5u) << "every player of the room on the first tab";

    ASSERT_TRUE(Play(*screen.Host, view, std::string("tap-ui ") + TABS + "MiniGameRatingBookmark[1]\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return RatingsAsked(2) == 1; }));
    ASSERT_TRUE(RunUntil([] { return !ListedNames().empty(); })) << "the community's list is drawn";
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"Robin"});

    ASSERT_TRUE(Play(*screen.Host, view, std::string("tap-ui ") + TABS + "MiniGameRatingBookmark[2]\nwait 2\n"));
    EXPECT_EQ(Open<ForestGameRatingWindow>()->CurrentBookmark(), 2) << "the friends tab stays unselected";
    EXPECT_EQ(RatingsAsked(3), 0u);
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"Robin"});
}

} // namespace
