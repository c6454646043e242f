// The quests screen's list face: the stable order of the cards, where the
// pager opens (a ready quest wins the focus), collecting through the whole-page
// button and the reward pop-up, and Back between the two faces.

#include "game/UI/Screens/Quests/QuestsScreenFixture.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Quests/QuestInfoPart.h"
#include "UI/Screens/Quests/QuestItemPreview.h"
#include "UI/Screens/Quests/QuestListPart.h"
#include "UI/Screens/Quests/QuestsScreen.h"
#include "UI/Screens/Quests/TaskPreview.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class QuestsScreenTest : public test::QuestsScreenFixture {
protected:
    // Runs one frame before returning, so the tests look at a screen that has been through an
    // update. The result may be null and is checked by the callers.
    QuestsScreen* Open()
    {
        QuestsScreen* screen = QuestsScreen::Of(*Windows);
        Frame();
        return screen;
    }
    static engine::PageScroller& Pager(QuestsScreen& screen) { return *screen.questListPart->pager; }
    // Asks for visibility through the whole hierarchy, so a button that is active inside a hidden
    // list does not count as shown.
    static bool CollectShown(QuestsScreen& screen)
    {
        return screen.questListPart->fullRectButton->GetGameObject().ActiveInHierarchy();
    }
};

TEST_F(QuestsScreenTest, QuestsKeepTheSourceOrderAmongEqualOrders)
{
    // Added as mill 2, well 1, barn 1. Sorting by order puts the two with 1 first, and between
    // them the one added earlier leads, which an unstable sort would not guarantee.
    AddQuest("mill", 2, false);
    AddQuest("well", 1, false);
    AddQuest("barn", 1, false);
    // Its order of 0 would place it first, but its reward is taken, so it must not be listed at
    // all.
    AddQuest("done", 0, true).Taken = true;
    EXPECT_EQ(Titles(QuestsScreen::GetQuestsList()), (std::vector<std::string>{"well", "barn", "mill"}));
}

TEST_F(QuestsScreenTest, TheListOpensOnAReadyFocusElseOnTheFirstReadyQuestElseOnTheFocus)
{
    struct Case {
        const char* Name;
        std::vector<bool> Completed;
        int Focus;  // -1: a quest no longer listed, -2: none
        // The index of the page expected in view, which is also the index of the quest in All, as
        // orders rise with the index.
        int Page;
    };
    const Case cases[] = {
        {"a ready focus keeps it over an earlier ready quest", {true, false, true}, 2, 2},
        {"an unfinished focus gives way to the first ready quest", {false, true, true}, 0, 1},
        {"with nothing ready the focus stands", {false, false, false}, 2, 2},
        {"a focus gone from the list opens the first page", {false, false, false}, -1, 0},
        {"no focus: the first ready quest", {false, false, true}, -2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The fixture lives through all the cases, so the quests of the previous one have to go
        // first.
        Quests->All.clear();
        for (std::size_t i = 0; i < c.Completed.size(); ++i) {
            AddQuest("q" + std::to_string(i), static_cast<int>(i), c.Completed[i]);
        }
        // Set before opening, since the screen reads it to choose its page. For -1 it is a quest
        // that was never put into the list, so no card can match it.
        Game::Session->LastFocusQuest = c.Focus >= 0 ? Quests->All[static_cast<std::size_t>(c.Focus)]
            : c.Focus == -1                          ? std::make_shared<test::FakeQuest>("gone", 0, false)
                                                     : nullptr;
        QuestsScreen* screen = Open();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(Pager(*screen).PageCount(), 3);
        EXPECT_EQ(Pager(*screen).TargetPage(), c.Page);
        EXPECT_EQ(screen->questListPart->title->GetText(), "q" + std::to_string(c.Page));
        // Opening alone updates the focus: in the case without one it ends on quest 2, and in the
        // case of the lost one on quest 0.
        EXPECT_EQ(Game::Session->LastFocusQuest, Quests->All[static_cast<std::size_t>(c.Page)])
            << "the card in view is remembered";
        // The collect button is there exactly when the card in view is of a completed quest.
        EXPECT_EQ(CollectShown(*screen), c.Completed[static_cast<std::size_t>(c.Page)]);
        Windows->CloseAllScreens();
        Seconds(1);
    }
}

TEST_F(QuestsScreenTest, TheWholePageCollectsTheReadyCardInViewAndTheListLosesIt)
{
    AddQuest("well", 1, false);
    // The empty reward replaces the default of ten of item 1, so there is nothing for a reward
    // pop-up to show and the click can collect directly.
    test::FakeQuest& ready = AddQuest("mill", 2, true, {});
    AddQuest("barn", 3, true);
    QuestsScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    // The mill, at index 1, is the first ready quest, and no focus was set to compete with it.
    ASSERT_EQ(Pager(*screen).TargetPage(), 1);
    Pager(*screen).GoToPage(0, true);
    // No frame runs after the page change, so the button has to follow the page at once.
    EXPECT_FALSE(CollectShown(*screen)) << "an unfinished card is no collect button";
    Pager(*screen).GoToPage(1, true);
    ASSERT_TRUE(CollectShown(*screen));

    screen->questListPart->fullRectButton->onClick().OnNext(engine::Unit{});
    Frame();
    EXPECT_EQ(ready.Collected, 1) << "an empty reward is still collected";
    // With the mill gone the well is page 0 and the barn moves from page 2 to page 1. The target
    // page is therefore 1 both before and after, and the title has to prove that the card changed.
    EXPECT_EQ(Pager(*screen).PageCount(), 2) << "the list is rebuilt without it";
    EXPECT_EQ(Pager(*screen).TargetPage(), 1) << "on the next ready quest";
    EXPECT_EQ(screen->questListPart->title->GetText(), "barn");

    // Marks the two remaining quests as taken behind the screen's back; the list has to be
    // initialised again by hand for it to notice that nothing is left.
    Quests->All[2]->Taken = true;
    Quests->All[0]->Taken = true;
    screen->InitAsQuestsList(nullptr);
    Seconds(1);
    EXPECT_EQ(Windows->GetOpenWindow<QuestsScreen>(), nullptr) << "an empty list closes the screen";
}

TEST_F(QuestsScreenTest, ACardOfAnUnfinishedQuestOpensItsDetailsAndBackReturnsToTheList)
{
    AddQuest("well", 1, false);
    AddQuest("mill", 2, false);
    QuestsScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Pages away from the first card, so that an index of 1 in the details, and page 1 after Back,
    // cannot come from a default of 0.
    Pager(*screen).GoToPage(1, true);
    // The click goes to the card's own panel, the way in for an unfinished quest; the button over
    // the whole page is for collecting.
    screen->questListPart->previews[1]->panelClick->onClick().OnNext(engine::Unit{});
    ASSERT_TRUE(screen->questInfoPart->GetGameObject().ActiveInHierarchy());
    // The two faces take turns: opening the details has to hide the list, and Back has to show it
    // again.
    EXPECT_FALSE(screen->questListPart->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(screen->questInfoPart->CurrentQuestIndex, 1);

    Back();
    EXPECT_TRUE(screen->questListPart->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(Pager(*screen).TargetPage(), 1) << "paged to the quest of the details";
    // The same key now acts on the list face, where it closes the screen; the hide needs the
    // second that follows.
    Back();
    Seconds(1);
    EXPECT_EQ(Windows->GetOpenWindow<QuestsScreen>(), nullptr) << "Back from the list closes";
}

// Without art, the card still says who asks and what for: the giver's name on
// the portrait, the task's initials on its icon, and each shown.
TEST_F(QuestsScreenTest, ACardWithoutArtNamesItsGiverAndItsTasks)
{
    test::FakeQuest& quest = AddQuest("well", 1, false);
    quest.OwnTasks.push_back(std::make_shared<test::FakeTask>(2, 0));
    QuestsScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    Frame();
    QuestItemPreview& card = *screen->questListPart->previews[0];
    auto labelOf = [](const engine::Handle<engine::Image>& image) -> std::string {
        if (!image || !image->GetGameObject().ActiveInHierarchy() || !image->GetSprite()) {
            return "(not shown)";
        }
        const auto standIn = engine::SpriteStandIn::FromPath(image->GetSprite()->PicturePath);
        return standIn ? standIn->Label : "(no stand-in)";
    };
    // The character's name as the localisation gives it: with none loaded, its key.
    EXPECT_EQ(labelOf(card.avaIcon), "pers_farmer");
    ASSERT_FALSE(card.taskPreviews.empty());
    EXPECT_EQ(labelOf(card.taskPreviews[0]->taskIcon), "GWo") << "Gather wood";
    // Fully opaque: an active image with a label could still be invisible through its alpha.
    EXPECT_EQ(card.avaIcon->GetColor().a, 1.0f);
}

// However few tasks a quest has, their icons stand centred on the card, not
// in the left-hand slots with empty ones beside them.
TEST_F(QuestsScreenTest, ACardsTaskIconsStandCentred)
{
    for (const int tasks : {1, 2, 3}) {
        SCOPED_TRACE(tasks);
        // Each round starts with a single quest, so its card is always preview 0.
        Quests->All.clear();
        test::FakeQuest& quest = AddQuest("well", 1, false);
        for (int i = 0; i < tasks; ++i) {
            quest.OwnTasks.push_back(std::make_shared<test::FakeTask>(2, 0));
        }
        QuestsScreen* screen = Open();
        ASSERT_NE(screen, nullptr);
        Frame();
        QuestItemPreview& card = *screen->questListPart->previews[0];
        // Left and right edges, in world units, of a node or of every shown slot.
        auto span = [](engine::GameObject& node, float& left, float& right) {
            // Widens the given bounds instead of replacing them, so calling it for several nodes
            // in turn yields the span of them all.
            for (const auto& corner : engine::RectTransform::Ensure(node).WorldCorners()) {
                left = std::min(left, corner.x);
                right = std::max(right, corner.x);
            }
        };
        // Starts inside out, with left far above right, so the first corner replaces both values.
        float left = 1e9f;
        float right = -1e9f;
        int shown = 0;
        for (const auto& preview : card.taskPreviews) {
            // Empty slots keep a position of their own and would pull the measured span to one
            // side.
            if (preview->GetGameObject().ActiveSelf()) {
                span(preview->GetGameObject(), left, right);
                ++shown;
            }
        }
        float holderLeft = 1e9f;
        float holderRight = -1e9f;
        span(*card.taskIconsHolder, holderLeft, holderRight);
        EXPECT_EQ(shown, tasks);
        // Equal sums of the edges mean equal centres, without halving: icons from 100 to 300 and a
        // holder from 50 to 350 both give 400. The tolerance of 1 on the sum allows the centres to
        // differ by half a unit.
        EXPECT_NEAR(left + right, holderLeft + holderRight, 1.0f) << left << " .. " << right;
        screen->Close();
        Frame();
    }
}

} // namespace
