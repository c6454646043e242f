// The marathon day's reward window: the current day's entries in as many
// views as it has, the late take-only button, one choice for both buttons,
// and the flight of all entries.

#include "game/UI/Screens/RewardWindowFixture.h"

#include "UI/Screens/RewardItemsWindow/RewardItemsWindow.h"
#include "User/Marathon/UserMarathon.h"
#include "User/UserData.h"

#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

namespace {

// Opens the reward window on a marathon set to its second day, presses its buttons by path and
// checks what flies to the HUD. Open puts the marathon on the global user and then shows the
// window, whose InitDaily takes no arguments. The flights are summed by item id, so repeated
// entries of one item show up as a single total.
constexpr const char* DOUBLE_BUTTON = "Content/Panel/buttonsContainer/btnMain";
constexpr const char* TAKE_ONLY_BUTTON = "Content/Panel/buttonsContainer/buttonNoAdGroup/btnSecondary";

class RewardItemsWindowTest : public test::RewardWindowFixture {
protected:
    // The marathon's second day holds the items; its first day another reward.
    RewardItemsWindow* Open(std::vector<ItemCount> items)
    {
        auto marathon = std::make_shared<UserMarathon>();
        marathon->Rewards = std::vector<std::vector<ItemCount>>{{ItemCount(EXP, 99)}, std::move(items)};
        // Days count from 1, so day 2 picks the second list; the 99 experience of the first day
        // would reveal a wrong index.
        marathon->CurDay = 2;
        Game::User->Marathon = marathon;
        return Windows->ScreenChange<RewardItemsWindow>(false, [](RewardItemsWindow& window) { window.InitDaily(); });
    }
};

TEST_F(RewardItemsWindowTest, ExtraEntriesAreNotShownButAllFly)
{
    RewardItemsWindow* window =
        Open({ItemCount(COINS, 10), ItemCount(CRYSTALS, 2), ItemCount(EXP, 5), ItemCount(4, 3), ItemCount(COINS, 7)});
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->views.size(), 4U);
    for (const auto& view : window->views) {
        EXPECT_TRUE(view->GetGameObject().ActiveSelf());
    }
    // The fourth view holds the fourth entry, item 4; the fifth entry, 7 more coins, has no view.
    EXPECT_EQ(window->views[3]->Count(), 3);

    Press(*window, TAKE_ONLY_BUTTON);
    // The coins add up to 10 + 7 = 17, which shows that the entry without a view flies too.
    EXPECT_EQ(Flying(), (std::map<int, int>{{COINS, 17}, {CRYSTALS, 2}, {EXP, 5}, {4, 3}}));
    EXPECT_FALSE(window->viewsGroup->GetGameObject().ActiveSelf());
}

TEST_F(RewardItemsWindowTest, TheDoubleTakesBothButtonsAndTheWindowClosesShortlyAfter)
{
    RewardItemsWindow* window = Open({ItemCount(COINS, 10), ItemCount(CRYSTALS, 2)});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->views[0]->Count(), 10) << "the current day's reward";
    EXPECT_TRUE(window->views[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(window->views[2]->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(window->buttonNoAdGroup->Alpha(), 0);
    Seconds(6);
    EXPECT_FLOAT_EQ(window->buttonNoAdGroup->Alpha(), 1) << "the take-only button fades in late";

    Press(*window, DOUBLE_BUTTON);
    // The second press must add nothing: had it been accepted as well, 10 more coins would fly,
    // making 30 instead of 20.
    Press(*window, TAKE_ONLY_BUTTON);
    EXPECT_EQ(Flying(), (std::map<int, int>{{COINS, 20}, {CRYSTALS, 4}})) << "one choice, doubled";
    // The window may be destroyed once it closes, so the last check goes through a handle and asks
    // IsAlive before touching the object.
    const engine::Handle<RewardItemsWindow> shown(window);
    Seconds(1);
    // Still open after one second and closed after two, so the delay has to fall between them.
    EXPECT_FALSE(window->WasClose());
    Seconds(1);
    EXPECT_TRUE(!shown.IsAlive() || shown.Get()->WasClose()) << "closed, and perhaps already gone";
}

} // namespace
