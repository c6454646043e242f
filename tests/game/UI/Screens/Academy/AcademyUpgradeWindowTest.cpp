// The research window: the page it opens on and what each page's bottom panel
// shows, the final page alone at the maximum, the price of the missing tokens,
// and arrows that rest while a page settles.

#include "game/UI/Screens/Academy/AcademyFixture.h"

#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Academy/AcademyUpgradeSrollPage.h"
#include "UI/Screens/Academy/AcademyUpgradeWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

// Page indexes count from 0 and match levels: on a node at level 2, page 2 is the step to research
// next. The helpers run a few frames after each change, so checks read the panels only once the
// window has updated.
class AcademyUpgradeWindowTest : public test::AcademyFixture {
protected:
    AcademyUpgradeWindow& Open(int nodeId)
    {
        AcademyUpgradeWindow* window = AcademyUpgradeWindow::Of(NodeOf(nodeId));
        EXPECT_NE(window, nullptr);
        Frames(3);
        return *window;
    }
    static bool Shown(const engine::GameObject* node) { return node != nullptr && node->ActiveSelf(); }
    // Takes a handle to a component and asks the game object that carries it; an empty handle
    // counts as hidden. Handles to a game object itself go through Get() to the overload above.
    template <class T>
    static bool Shown(const engine::Handle<T>& part)
    {
        return part && part->GetGameObject().ActiveSelf();
    }
    void GoTo(AcademyUpgradeWindow& window, int page)
    {
        window.pages->GoToPage(page, true);
        Frames(2);
    }
};

TEST_F(AcademyUpgradeWindowTest, ItOpensOnTheNextStepAndOnlyThatStepCanBeResearched)
{
    AtLevel(1001, 2);
    Hold({{COINS, 500}, {TOKEN, 40}});
    AcademyUpgradeWindow& window = Open(1001);
    EXPECT_EQ(window.PageCount(), 6) << "five steps and the final page";
    // With level 2 reached, page 2 offers its cost and the research button. Page 3 lies one step
    // too far and shows only the level it needs, and page 1 is already done and shows none of the
    // three.
    const struct {
        int Page;
        bool Cost;
        bool Research;
        bool NeedLevel;
    } cases[] = {{2, true, true, false}, {3, false, false, true}, {1, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Page);
        GoTo(window, c.Page);
        EXPECT_EQ(window.CurrentPage(), c.Page);
        EXPECT_EQ(Shown(window.costPanel.Get()), c.Cost);
        EXPECT_EQ(Shown(window.researchBtn), c.Research);
        EXPECT_EQ(Shown(window.needLevelText), c.NeedLevel);
    }
    EXPECT_EQ(window.progressBarText->GetText(), "2/5");
}

TEST_F(AcademyUpgradeWindowTest, ANodeAtItsMaximumShowsOnlyTheFinalPage)
{
    AtLevel(1001, 5);
    AcademyUpgradeWindow& window = Open(1001);
    EXPECT_FALSE(Shown(window.upgradePage.Get()));
    EXPECT_TRUE(Shown(window.maxLevelPage));
    EXPECT_FALSE(Shown(window.costPanel.Get()));
    EXPECT_FALSE(Shown(window.researchBtn));
    EXPECT_EQ(window.academyUpgradeTitle->GetText(), "academy_upgrade_title_max");
}

TEST_F(AcademyUpgradeWindowTest, OnlyTheMissingTokensArePricedAndShortCoinsShowTheBank)
{
    // The step needs 10 tokens: holding 4 leaves 6 missing, and 6 x 3 gives "18", while holding 12
    // leaves none. Its coin price lies above 99 and within 500, so only the last case lacks coins.
    const struct {
        int Tokens;
        int Coins;
        const char* Price;
        bool BuyShown;
        bool BankShown;
    } cases[] = {{4, 500, "18", true, false}, {12, 500, "0", false, false}, {12, 99, "0", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Tokens);
        // A new item store for each case keeps the coins and tokens of the case before from
        // counting.
        Game::User->Items = std::make_shared<UserItems>(*Game::User);
        Hold({{COINS, c.Coins}, {TOKEN, c.Tokens}});
        AcademyUpgradeWindow& window = Open(1001);
        EXPECT_EQ(window.buyTokenBtn->Text(), c.Price) << "6 tokens at 3 crystals";
        EXPECT_EQ(Shown(window.buyTokenBtn), c.BuyShown);
        EXPECT_EQ(Shown(window.enothtoken.Get()), !c.BuyShown);
        EXPECT_EQ(Shown(window.bankBtn), c.BankShown);
        EXPECT_EQ(Shown(window.enothMoney.Get()), !c.BankShown);
        window.Close();
        Frames(2);
    }
}

TEST_F(AcademyUpgradeWindowTest, TwoArrowTapsWithinTheSettlingTimeTurnOnePage)
{
    AcademyUpgradeWindow& window = Open(1001);
    ASSERT_EQ(window.CurrentPage(), 0);
    Press(*window.rightBtn);
    // Ten frames of 0.02 s make 0.2 s, inside the 0.8 s rest, so the next tap must be dropped. The
    // 60 frames after it make 1.2 s, long enough for a tap that was merely delayed to have reached
    // page 2.
    Frames(10, 0.02f);
    Press(*window.rightBtn);
    Frames(60, 0.02f);
    EXPECT_EQ(window.CurrentPage(), 1);
    Press(*window.rightBtn);
    Frames(60, 0.02f);
    EXPECT_EQ(window.CurrentPage(), 2) << "the arrows take taps again after 0.8 s";
}

} // namespace
