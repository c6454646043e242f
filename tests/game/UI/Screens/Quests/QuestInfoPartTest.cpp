// The quest details: rows for as many tasks as there are rows, swiping to the
// neighbouring quests only once the entrance has played and only inside the
// list, and the rows' progress refreshed every second with help asked once.

#include "game/UI/Screens/Quests/QuestsScreenFixture.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/SingleSwiper.h"
#include "UI/Screens/Quests/QuestInfoPart.h"
#include "UI/Screens/Quests/QuestsScreen.h"
#include "UI/Screens/Quests/TaskView.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class QuestInfoPartTest : public test::QuestsScreenFixture {
protected:
    // The quests have to be added first, as `index` counts in the order of adding. No frame runs
    // here, so the entrance is still playing when the part is returned.
    QuestInfoPart& OpenOn(int index)
    {
        QuestsScreen* screen = QuestsScreen::OfQuestInfo(*Windows, Quests->All[static_cast<std::size_t>(index)]);
        EXPECT_NE(screen, nullptr);
        return *screen->questInfoPart;
    }
    // A swipe of 300 px, beyond a fifth of the 800 px screen.
    void Swipe(QuestInfoPart& part, float by)
    {
        // A negative `by` drags to the left and asks for the next quest, a positive one for the
        // previous quest.
        engine::PointerEventData drag;
        drag.PressPosition = {400, 300};
        drag.Position = {400 + by, 300};
        part.dragScrollItem->OnBeginDrag(drag);
        part.dragScrollItem->OnDrag(drag);
        part.dragScrollItem->OnEndDrag(drag);
        // Long enough for the page change to finish, and also for an entrance that was still
        // playing when the swipe began.
        Seconds(1);
    }
    static int RowsShown(const QuestInfoPart& part)
    {
        int shown = 0;
        // Counts the holders' own active flags, so the result does not depend on whether the part
        // around them is visible.
        for (const auto& holder : part.taskHolders) {
            shown += holder->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(QuestInfoPartTest, TheRowsShowTheFirstTasksAndHideTheRest)
{
    test::FakeQuest& many = AddQuest("mill", 1, false);
    // Two tasks more than the four rows, with progress 0, 1, 2, 3, 0, 1 of 3.
    for (int i = 0; i < 6; ++i) {
        many.OwnTasks.push_back(std::make_shared<test::FakeTask>(3, i % 4));
    }
    test::FakeQuest& one = AddQuest("well", 2, false);
    one.OwnTasks.push_back(std::make_shared<test::FakeTask>(5, 2));
    QuestInfoPart& part = OpenOn(0);
    ASSERT_EQ(part.taskHolders.size(), 4u);
    EXPECT_EQ(RowsShown(part), 4);
    // The same part is filled again, so three rows left over from the first quest have to be
    // hidden, not just one row filled.
    part.Reinit(Quests->All[1]);
    EXPECT_EQ(RowsShown(part), 1);
    EXPECT_EQ(part.taskViews[0]->textProgress->GetText(), "2/5");
    EXPECT_EQ(part.txtTitle->GetText(), "well");
}

TEST_F(QuestInfoPartTest, SwipingWaitsForTheEntranceAndStaysInsideTheList)
{
    AddQuest("well", 1, false);
    AddQuest("mill", 2, false);
    AddQuest("barn", 3, false);
    QuestInfoPart& part = OpenOn(0);
    // Comes before any frame has run. The second that Swipe waits afterwards lets the entrance
    // end, which is why the same gesture works the next time.
    Swipe(part, -300);
    EXPECT_EQ(part.Quest, Quests->All[0]) << "refused while the entrance plays";
    EXPECT_TRUE(part.AnimationFinished);

    Swipe(part, -300);
    EXPECT_EQ(part.Quest, Quests->All[1]);
    EXPECT_TRUE(part.AnimationFinished) << "a swipe plays no entrance";
    Swipe(part, -300);
    EXPECT_EQ(part.Quest, Quests->All[2]);
    EXPECT_EQ(part.txtTitle->GetText(), "barn");
    EXPECT_FALSE(part.CanSwipeToLeft()) << "the last quest has no next";
    EXPECT_TRUE(part.CanSwipeToRight());
    // The full gesture at the end of the list has to leave the quest as it is, beyond
    // CanSwipeToLeft answering false.
    Swipe(part, -300);
    EXPECT_EQ(part.Quest, Quests->All[2]);
    Swipe(part, 300);
    EXPECT_EQ(part.Quest, Quests->All[1]);
}

TEST_F(QuestInfoPartTest, TheOnlyQuestSwipesNeitherWay)
{
    AddQuest("well", 1, false);
    QuestInfoPart& part = OpenOn(0);
    // Waits out the entrance, during which swiping is refused anyway; the two answers then depend
    // on the length of the list alone.
    Seconds(1);
    EXPECT_FALSE(part.CanSwipeToLeft());
    EXPECT_FALSE(part.CanSwipeToRight());
}

TEST_F(QuestInfoPartTest, ARowShowsProgressWithinASecondAndAsksHelpOnce)
{
    test::FakeQuest& quest = AddQuest("well", 1, false);
    auto task = std::make_shared<test::FakeTask>(3, 1);
    quest.OwnTasks.push_back(task);
    QuestInfoPart& part = OpenOn(0);
    TaskView& row = *part.taskViews[0];
    EXPECT_EQ(row.textProgress->GetText(), "1/3");
    EXPECT_TRUE(row.ButtonHelp()->GetGameObject().ActiveSelf());
    // The task tells nobody of the change. The row finds it at its next one-second refresh, which
    // 1.1 s is sure to include.
    task->ProgressCount = 3;
    Seconds(1.1f);
    EXPECT_EQ(row.textProgress->GetText(), "3/3");
    EXPECT_TRUE(row.readyIcon->ActiveSelf());
    EXPECT_FALSE(row.ButtonHelp()->GetGameObject().ActiveSelf());

    // Below the need of 3 again, so that the next refresh brings the help button back for the
    // clicks.
    task->ProgressCount = 2;
    Seconds(1.1f);
    // A handle turns false once its screen is destroyed, where a plain pointer would dangle and
    // could not be tested.
    const engine::Handle<QuestsScreen> screen(Windows->GetOpenWindow<QuestsScreen>());
    // Both clicks arrive before a frame runs, while the row still exists, so the row itself has to
    // ignore the second.
    row.ButtonHelp()->onClick().OnNext(engine::Unit{});
    row.ButtonHelp()->onClick().OnNext(engine::Unit{});
    Seconds(1);
    EXPECT_EQ(task->HelpAsked, 1) << "help is asked once per row";
    EXPECT_FALSE(screen) << "the windows closed for the help";
}

} // namespace
