// Taking items out of the bag: only when there are enough, and without a
// command to the server.

#include "game/Static/Story/Quests/StoryTaskFixture.h"

#include "User/UserItems.h"

#include "engine/json/Node.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Runs "rem_it" actions on a bag topped up to three milk before each case. The action resolves its
// promise whether or not it could take the items, so the outcome is read from the bag. The command
// queue is checked as well, since the change stays local.
class RemoveItemFromBagActionTest : public test::StoryTaskFixture {};

TEST_F(RemoveItemFromBagActionTest, EnoughItemsAreTakenAndTooFewLeaveTheBagAsItIs)
{
    struct Case {
        const char* Params;
        int Left;
    };
    // Taking 2 of 3 leaves 1. Asking for 5 takes nothing rather than the 3 there are, and a
    // missing count means one, leaving 2.
    const std::vector<Case> cases = {
        {R"(["10", "2"])", 1},
        {R"(["10", "5"])", 3},
        {R"(["10"])", 2},
    };
    ASSERT_TRUE(LoadIsland());
    const auto quest = std::make_shared<LocationQuest>();
    UserItems& items = *Game::User->Items;
    for (const Case& c : cases) {
        // Adds just the difference to three: after the first case one is left, so two are added,
        // and after the refused one nothing is.
        items.AddItems(std::vector<ItemCount>{ItemCount(MILK, 3 - items.GetCount(MILK, false, 1))}, 1);
        Queued.clear();
        const auto action = AbstractAction::OfAction(
            engine::json::Node(engine::json::Value::parse(std::string(R"({"type": "rem_it", "params": )") + c.Params + "}")),
            quest.get());
        EXPECT_TRUE(action->Run().IsResolved()) << c.Params;
        EXPECT_EQ(items.GetCountFromAreaAndMain(MILK, false, STORY_AREA), c.Left) << c.Params;
        EXPECT_TRUE(Queued.empty()) << c.Params;
    }
}

} // namespace
