// The party pass window from its templates: its lines and cells, take-all,
// the idol's bar, the premium purchase repainting the cells, the premium
// tutorial's first trigger, and the pass tutorial without a reward to take.

#include "game/UI/Screens/Party/PartyScreensFixture.h"

#include "Network/Queries/ServerObjects/Offers/Party/BattlePassData.h"
#include "Tutors/Party/PartyTutorHawaii.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Party/Pass/PartyPassElementGroupData.h"
#include "UI/Screens/Party/Pass/PartyPremiumPassElement.h"
#include "UI/Screens/Party/Pass/PartyPremiumPassElementGroup.h"
#include "UI/Screens/Party/Pass/PartyPremiumPassIdol.h"
#include "UI/Screens/Party/PartyPremiumPassWindow.h"
#include "User/Offers/Party/BattlePass.h"
#include "User/UserSettings.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PartyPremiumPassWindowTest : public test::PartyScreensFixture {
protected:
    PartyPremiumPassWindowTest()
    {
        Game::User->Settings = std::make_shared<UserSettings>();
        Party->Tutor = std::make_shared<PartyTutorHawaii>();
    }
    // Applies the text the way a server record is applied. A second call starts a fresh pass, so
    // rewards taken before can be taken again.
    void Pass(const std::string& text)
    {
        const auto record = Record<BattlePassData>(text);
        Party->BattlePass->Update(&record);
    }
    // Call Pass first, so that the window opens on the wanted pass.
    PartyPremiumPassWindow* OpenPass()
    {
        return Open<PartyPremiumPassWindow>([](PartyPremiumPassWindow& window) { window.Init(false); });
    }
    // A missing button counts as hidden, so a false result does not prove that the button exists.
    static bool Shown(const ButtonText* button) { return button != nullptr && button->GetGameObject().ActiveSelf(); }
    static bool StepSaved() { return PartyTutorHawaii::WasTutorStatic(512); }
};

// Counts the waiting rewards by hand. With 10 stars and no premium there is one (1732), so the
// button is hidden. With 20 stars there are two free ones (1732 and 1733), and with 10 stars and
// premium there is one free and one premium (1732 and 1735), so the button shows in both.
TEST_F(PartyPremiumPassWindowTest, TakeAllShowsFromTwoRewardsAndTakesThemAll)
{
    struct Case {
        int stars;
        bool premium;
        bool shown;
    };
    // Rows at 10, 20 and 30 stars; each premium row counts only with premium.
    for (const Case& c : {Case{10, false, false}, Case{20, false, true}, Case{10, true, true}}) {
        Pass(R"({"stars": [10, 20, 30], "progress": )" + std::to_string(c.stars) + R"(,
            "reward": [{"items": [{"id": 1732, "cnt": 1}]}, {"items": [{"id": 1733, "cnt": 1}]}, {"items": [{"id": 1734, "cnt": 1}]}],
            "premium_reward": [{"items": [{"id": 1735, "cnt": 1}]}, {"items": [{"id": 1, "cnt": 4}]}, {}]})");
        // Set in every round before opening, so that no round inherits the premium state of the
        // one before.
        Party->IsPremiumBuyed = c.premium;
        PartyPremiumPassWindow* window = OpenPass();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Shown(window->takeAllBtn.Get()), c.shown) << c.stars << " " << c.premium;
        if (c.shown) {
            Tap(*window->takeAllBtn);
            EXPECT_FALSE(Shown(window->takeAllBtn.Get()));
            // Asks the pass itself, since a hidden button alone would not prove that the rewards
            // were taken.
            EXPECT_EQ(Party->BattlePass->HasRewardCount(), 0);
        }
        // The frames let the closing finish, and CloseAllScreens removes whatever else is still
        // open, so the next round starts with no windows.
        window->Close();
        Frames(40);
        Windows->CloseAllScreens();
        Frames(40);
    }
    // Only the second and third rounds tap the button, and each brings one 1732, hence 1 + 1 = 2.
    EXPECT_EQ(Held(COUPON), 2) << "the first row's free reward, taken twice from a fresh pass";
}

// The text is made of 100 for each of the two waiting idol rewards plus the stars past the last
// line at 300. For 350 stars that is 200 + 50 = 250. For 300 it is 200 + 0. For 120 the difference
// of -180 counts as 0, so the text stays at 200.
TEST_F(PartyPremiumPassWindowTest, TheIdolCountsItsWaitingRewardsAndTheStarsPastTheCap)
{
    struct Case {
        int stars;
        std::string text;
    };
    for (const Case& c : {Case{350, "250/100"}, Case{300, "200/100"}, Case{120, "200/100"}}) {
        Pass(R"({"stars": [100, 300], "progress": )" + std::to_string(c.stars) + R"(, "reward": [{}, {}], "premium_reward": [{}, {}],
            "totem": {"max": 100, "reward": [{"items": [{"id": 1, "cnt": 5}]}, {"items": [{"id": 1, "cnt": 5}]}]}})");
        PartyPremiumPassWindow* window = OpenPass();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->idol->progressBarText->GetText(), c.text) << c.stars << " (below the cap no negative step)";
        window->Close();
        Frames(40);
    }
}

// With 15 stars the first line (10) is reached and the second (20) is not, so the premium cell of
// the first line is held back by the missing purchase alone.
TEST_F(PartyPremiumPassWindowTest, APremiumCellBecomesTakeableOnThePurchaseWithoutReopening)
{
    Pass(R"({"stars": [10, 20], "progress": 15, "reward": [{"items": [{"id": 1732, "cnt": 1}]}, {}],
        "premium_reward": [{"items": [{"id": 1735, "cnt": 1}]}, {}]})");
    PartyPremiumPassWindow* window = OpenPass();
    ASSERT_NE(window, nullptr);
    const auto lines = window->LineViews();
    ASSERT_FALSE(lines.empty());
    // This reference is kept across the purchase, so the later checks look at the same cell and
    // not at one rebuilt by a new opening.
    PartyPremiumPassElement& premium = *lines.front()->premiumElement;
    EXPECT_TRUE(premium.lockImg->ActiveSelf());
    EXPECT_FALSE(Shown(premium.button.Get()));
    EXPECT_TRUE(Shown(lines.front()->normalElement->button.Get())) << "the free reward of a reached line";

    // Both places are set by hand in place of a real purchase: the flag on the party, and the
    // observable value on each line's data, which the cells follow.
    Party->IsPremiumBuyed = true;
    for (const auto& line : window->ContentData()) {
        line->IsPremiumBuyed.SetValue(true);
    }
    // No frames run after SetValue, so the cell has to repaint within that call.
    EXPECT_FALSE(premium.lockImg->ActiveSelf());
    EXPECT_TRUE(Shown(premium.button.Get()));
    // The tap must give the item and swap the button for the tick at once, again without a frame
    // in between.
    Tap(*premium.button);
    EXPECT_EQ(Held(PREMIUM_DRESS), 1);
    EXPECT_FALSE(Shown(premium.button.Get()));
    EXPECT_TRUE(premium.galkaImg->ActiveSelf());
}

TEST_F(PartyPremiumPassWindowTest, TheFirstCheckDecidesThePremiumTutorialAndRecordsItsStep)
{
    Pass(R"({"stars": [10, 20], "progress": 30, "reward": [{"items": [{"id": 1732, "cnt": 1}]}, {"items": [{"id": 1733, "cnt": 1}]}],
        "premium_reward": [{}, {}]})");
    PartyPremiumPassWindow* window = OpenPass();
    ASSERT_NE(window, nullptr);
    window->TakeReward(0);
    // Gives a tutorial time to open; without these frames the checks for its absence would prove
    // little.
    Frames(5);
    EXPECT_TRUE(StepSaved()) << "line 0 shows nothing but records the step";
    EXPECT_TRUE(window->CanClose.Value());
    // The one open window is the pass window itself.
    EXPECT_EQ(Windows->OpenWindows().size(), 1u) << "no line tutorial";
}

// There is nothing to take for two reasons: 5 stars do not reach the first line at 10, and the
// reward rows are empty.
TEST_F(PartyPremiumPassWindowTest, ThePassTutorialWithoutAFreeRewardToTakeEndsAtOnce)
{
    Pass(R"({"stars": [10, 20], "progress": 5, "reward": [{}, {}], "premium_reward": [{}, {}]})");
    PartyPremiumPassWindow* window = OpenPass();
    ASSERT_NE(window, nullptr);
    const engine::Promise<void> tutor = window->ShowTutor();
    // Checked without running a frame, so ShowTutor must return a promise that is already
    // resolved; one that waited even a frame would fail here.
    EXPECT_TRUE(tutor.IsResolved());
    EXPECT_TRUE(window->CanClose.Value()) << "closing was never forbidden";
}

} // namespace
