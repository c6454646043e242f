// The neighbour Mira Hill has asked her friends for help with two withered
// apple trees (attractions-friend-trees). Visiting her farm from the friends
// panel shows the HUD's tree button, whose tap helps with all her trees in one
// command; the server's answer marks her wishes helped by the player, and the
// button goes.

#include "integration/ScreenScriptFixture.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "User/AllUsers.h"
#include "User/UserData.h"
#include "User/Wishes/UserWishFruitTree.h"
#include "User/Wishes/UserWishes.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Plays its input script in stages on a headless host and, between stages, checks three things:
// the wishes the client holds, the commands it sent and the state of the HUD. The two static
// helpers read the global game state afresh on each call, so they can be polled while frames run.
// The stages build on each other: the visit has to bring up the tree button before it can be
// tapped.
constexpr const char* MIRA = "9001";

class FriendTreesScriptTest : public ScreenScriptFixture {
protected:
    FriendTreesScriptTest() : ScreenScriptFixture("friend-trees", "attractions-friend-trees") {}

    // A HUD, content or button that does not exist yet counts as hidden, so this can be asked at
    // any moment of loading.
    static bool TreeButtonShown()
    {
        const engine::GameObject* button
            = Game::HUD != nullptr && Game::HUD->Content ? Game::HUD->Content->btnTree.Get() : nullptr;
        return button != nullptr && button->ActiveInHierarchy();
    }
    // Mira's tree wishes as the client holds them, helped or not.
    static std::vector<std::shared_ptr<UserWish>> MirasTreeWishes()
    {
        const std::shared_ptr<UserData> mira = Game::AllUsers != nullptr ? Game::AllUsers->GetByUid(MIRA) : nullptr;
        // Until Mira's record and its wishes are there the list is empty, which callers must tell
        // apart from "all helped".
        if (mira == nullptr || mira->Wishes == nullptr) {
            return {};
        }
        return mira->Wishes->All.at(UserWishType::FruitTrees);
    }
};

TEST_F(FriendTreesScriptTest, TheTreeButtonOnTheNeighboursFarmHelpsWithAllHerTreesOnce)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    GameInputScriptView view;
    Load();
    EXPECT_FALSE(TreeButtonShown()) << "the player's own farm asks for no help";
    const std::filesystem::path asked = std::filesystem::temp_directory_path() / "friend-trees-asked.png";
    // The script's wait-ui on btnTree holds it until the visit has brought the button up.
    ASSERT_TRUE(Play(*host, view,
        "wait 1\ntap-ui buttons/friendsButton\nwait 1.5\n"
        "tap-ui Friends/inactiveBookmarks/0\nwait 1\n"
        "tap-ui FriendItemView/button\nwait 0.5\n"
        "tap-ui GoToFriendPanel/btnToFarm\nwait-ui btnTree\nwait 2\n"
        "screenshot " + asked.string() + "\n"));
    // Checked first because the loop below would pass on an empty list.
    ASSERT_EQ(MirasTreeWishes().size(), 2u);
    for (const auto& wish : MirasTreeWishes()) {
        EXPECT_TRUE(wish->IsSended());
    }

    ASSERT_TRUE(Play(*host, view, "tap-ui btnTree\n"));
    ASSERT_TRUE(RunUntil([] {
        const auto wishes = MirasTreeWishes();
        // all_of is true for an empty list, hence the separate emptiness check.
        return !wishes.empty() && std::all_of(wishes.begin(), wishes.end(), [](const auto& wish) { return wish->IsHelped(); });
    })) << "the server's answer marks both wishes helped";
    const std::vector<engine::json::Value> helps = Sent("frndobjhelp");
    ASSERT_EQ(helps.size(), 1u) << "one command for every tree";
    // The id is 0 rather than one tree's id; the default of -1 makes a missing field fail.
    EXPECT_EQ(helps[0].value("id", -1), 0);
    EXPECT_EQ(helps[0].value("fid", std::string()), MIRA);
    EXPECT_EQ(helps[0].value("areaid", -1), 1);
    for (const auto& wish : MirasTreeWishes()) {
        // Stops the test here on null, as the next line dereferences the helper.
        ASSERT_NE(wish->HelpedUser, nullptr);
        EXPECT_EQ(wish->HelpedUser->Uid(), Game::User->Uid());
    }
    ASSERT_TRUE(RunUntil([] { return !TreeButtonShown(); })) << "nothing is left to help with";
    const std::filesystem::path helped = std::filesystem::temp_directory_path() / "friend-trees-helped.png";
    ASSERT_TRUE(Play(*host, view, "wait 1\nscreenshot " + helped.string() + "\n"));
    EXPECT_TRUE(render_test::Image(asked).Loaded());
    EXPECT_TRUE(render_test::Image(helped).Loaded());
}

} // namespace
