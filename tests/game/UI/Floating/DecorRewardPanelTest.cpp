// The decoration's reward panel: its time format on both sides of an hour, and
// collecting the reward when the time is up.

#include "game/UI/Floating/FloatingPanelsFixture.h"

#include "UI/Floating/DecorRewardPanel.h"
#include "User/Rewards/UserDecorReward.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

// Checks the static time formatter on its own, then a panel opened for a reward that is already
// due. The second test stores the reward in the farm under key 1, listens for closed panels and
// only then opens the panel, which must close during the opening itself and report its class name
// once.
class DecorRewardPanelTest : public test::FloatingPanelsFixture {};

TEST_F(DecorRewardPanelTest, TheTimeShowsHoursAndMinutesFromAnHourOnElseMinutesAndSeconds)
{
    const std::string h = Game::Localize("h");
    const std::string m = Game::Localize("m");
    const std::string s = Game::Localize("s");
    struct Case {
        std::int64_t Seconds;
        std::string Shown;
    };
    // 90000 seconds are 25 hours, so hours do not wrap at a day. 3600 is the first value shown
    // with hours; 3599, or 59 * 60 + 59, is the last shown with seconds.
    for (const Case& c : {Case{90000, "25 " + h + " 00 " + m}, Case{3600, "01 " + h + " 00 " + m},
             Case{3599, "59 " + m + " 59 " + s}, Case{65, "01 " + m + " 05 " + s}, Case{0, "00 " + m + " 00 " + s}}) {
        EXPECT_EQ(DecorRewardPanel::FormatTimeLeft(c.Seconds), c.Shown) << c.Seconds;
    }
}

TEST_F(DecorRewardPanelTest, AtZeroTheRewardIsCollectedAndThePanelClosesThroughItsHost)
{
    auto reward = std::make_shared<UserDecorReward>();
    reward->Max = 3;
    reward->Count = 1;
    reward->Rewards = std::vector<ItemCount>{ItemCount(20, 2)};
    Farm().MapDecorRewards.AddDecorReward(1, reward);
    std::vector<std::string> closed;
    // Subscribed before the opening, since the panel closes within that call and a later listener
    // would miss it.
    engine::Disposable watch = Manager->SubscribeClosed([&](const IServerLogsClip* clip) {
        closed.push_back(clip != nullptr ? clip->ClassName() : "none");
    });
    auto* panel = Manager->VariablePanelInstance()->OpenPanel<DecorRewardPanel>(PanelType::DecorReward, &Shown(1), true);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->leftCount->GetText(), "2/3");
    EXPECT_TRUE(panel->IsClosing());
    EXPECT_EQ(closed, (std::vector<std::string>{"DecorRewardPanel"}));
}

} // namespace
