// The tasks tab as a member plays it: the take and remove rules, the target
// panel of a cooling, hidden or flower task, the speed-up price by crystals or
// by ticket, the commands and sounds of the buttons, and a running task that
// times out.

#include "game/Core/Sound/SoundRecorder.h"
#include "game/UI/Screens/Racing/RacingWindowFixture.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/Screens/Racing/RacingTaskNewItemView.h"
#include "UI/Screens/Racing/RacingProtocolContent.h"
#include "UI/Screens/Racing/RacingProtocolItemView.h"
#include "UI/Screens/Racing/RacingTasksContentView.h"
#include "UI/Screens/Racing/RacingTasksImplementersContent.h"
#include "User/Racing/ActiveRacingTask.h"
#include "User/Racing/NewRacingTask.h"
#include "User/Racing/RacingCommunity.h"
#include "User/Racing/RacingParticipant.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Item id that the pool tasks 1 and 4 ask for as "it". One rules case raises the level this item
// needs.
constexpr int EGG = 20;

// Each test starts from the same four-slot board: task 1 is free, 2 cools down for another 121 s,
// 3 is hidden and 4 is a flower task with the id "f1". Tests add members' running or finished
// tasks with ApplyTasks, usually before the first Tab(), then select a task and read the buttons,
// the panel and the sent commands.
class RacingTasksContentViewTest : public test::RacingWindowFixture {
protected:
    RacingTasksContentViewTest()
    {
        // u42 may delete pool tasks (rank 2).
        ApplyCommunity(R"({"id": "7", "rid": "r1", "lid": "1", "users": {"u2": {"info": {"uid": "u2", "fn": "Lea"}}},
            "prtusers": {"u42": {"p": 2}, "u2": {"p": 4}}})");
        // Task 2 gets its time from NOW, because the speed-up test checks both the price and the
        // countdown worked out from those 121 s.
        StartRace(R"(, "au": ["u42", "u2", "u3"], "data": {
            "1": {"num": 1, "type": 2, "it": 20, "cnt": 4, "rwrd": 10, "weight": 1},
            "2": {"num": 2, "type": 4, "cnt": 2, "tm": )"
            + std::to_string(NOW + 121) + R"(},
            "3": {"num": 3, "type": 7, "cnt": 1, "rwrd": 5},
            "4": {"num": 4, "type": 2, "it": 20, "cnt": 1, "relay": 1, "tm": 1699999000, "relay_tm": 1700000900, "id": "f1"}})");
    }
    // The rules test raises this level in the static item data. The destructor puts it back even
    // when a failed ASSERT leaves a test early.
    ~RacingTasksContentViewTest() override { Game::Static->Items->Get(EGG)->NeedLevel = 0; }

    // Opens the window on the first call and hands out the same tab afterwards, so whatever a test
    // arranges before that call is the state the window opens on. A test that closes the window
    // must also set _window to null, or the next call returns the tab of the closed one.
    RacingTasksContentView& Tab()
    {
        if (_window == nullptr) {
            _window = Open();
        }
        // EXPECT is used here because ASSERT_* can only leave a function that returns void.
        EXPECT_NE(_window, nullptr);
        EXPECT_TRUE(Shown(_window->tasksContent));
        return *_window->tasksContent;
    }
    static std::shared_ptr<RacingTask> Board(int id) { return Mine()->GetNewTaskById(id); }
    // Puts the given ticket count into the player's items; the speed-up test uses 0 to see the
    // crystal price and 2 to see the ticket price.
    static void HoldTickets(int count)
    {
        std::map<int, int> counts{{TICKET, count}};
        Game::User->Items->Update(&counts, 1);
    }

    // The window that Tab() opened, or null while there is none.
    RacingWindow* _window = nullptr;
};

// Walks a table of situations and checks the tab's two rules together with the enabled state of
// the two buttons that follow them. Taking and removing are judged apart: a player who may take no
// more tasks can still remove a free pool task.
TEST_F(RacingTasksContentViewTest, TheTakeAndRemoveRulesFollowTheTaskAndTheMember)
{
    // Arrange changes the race before the window opens, and Select fetches the task afterwards.
    // Both are functions because the race is rebuilt after every case, so a task looked up while
    // the table is built would belong to an earlier race.
    struct Case {
        const char* Name;
        std::function<void()> Arrange;
        std::function<std::shared_ptr<RacingTask>()> Select;
        bool CanInit;
        bool CanDelete;
    };
    const auto board = [](int id) { return [id] { return Board(id); }; };
    // Takes the member's first task and casts it to the type Board also returns, so that both
    // kinds of lookup fit Select.
    const auto running = [](const char* uid) {
        return [uid] { return std::static_pointer_cast<RacingTask>(Mine()->GetUser(uid)->Tasks.front()); };
    };
    // Ten minutes ahead. This test does not move the clock, so a task with this time stays running
    // throughout.
    const std::string soon = std::to_string(NOW + 600);
    const std::vector<Case> cases = {
        {"a free pool task", [] {}, board(1), true, true},
        {"one task at a time", [soon] { ApplyTasks(R"({"data": {"u42": [{"num": 1, "type": 4, "cnt": 2, "tm": )" + soon + "}]}}"); },
            board(1), false, true},
        {"the own running task", [soon] { ApplyTasks(R"({"data": {"u42": [{"num": 1, "type": 4, "cnt": 2, "tm": )" + soon + "}]}}"); },
            running("u42"), false, true},
        {"the own task once done", [] { ApplyTasks(R"({"data": {"u42": [{"num": 1, "type": 4, "tm": 1699999000, "end": 1}]}})"); },
            running("u42"), false, false},
        {"another member's task", [soon] { ApplyTasks(R"({"data": {"u2": [{"num": 1, "type": 4, "cnt": 2, "tm": )" + soon + "}]}}"); },
            running("u2"), false, false},
        {"cooling down", [] {}, board(2), false, false},
        {"no task left", [] {
             // Two finished tasks use up the basic allowance of two, so nothing can be taken
             // although the slot itself is free.
             ApplyTasks(R"({"data": {"u42": [{"num": 2, "tm": 1699999500, "end": 1}, {"num": 1, "tm": 1699999400, "end": 1}]}})");
         }, board(1), false, true},
        {"too low a level", [] { Game::Static->Items->Get(EGG)->NeedLevel = 5; }, board(1), false, true},
        {"a flower task", [] {}, board(4), true, true},
        {"a flower task done", [] {
             // The finished task has number 1 and the pool task number 4; what ties them is the
             // shared id "f1". One finished task still leaves one of the two allowed, so it is the
             // flower that bars taking, not the allowance.
             ApplyTasks(R"({"data": {"u42": [{"num": 1, "tm": 1699999500, "end": 1, "relay": 1, "id": "f1"}]}})");
         }, board(4), false, true},
        {"a flower task dropped", [] {
             // A dropped flower task ("rm") bars a second try just as a finished one does.
             ApplyTasks(R"({"data": {"u42": [{"num": 1, "tm": 1699999500, "rm": 1, "relay": 1, "id": "f1"}]}})");
         }, board(4), false, true},
        {"a flower task another runs", [soon] {
             // While another member runs the same flower, the pool task can be neither taken nor
             // removed.
             ApplyTasks(R"({"data": {"u2": [{"num": 1, "tm": )" + soon + R"(, "relay": 1, "id": "f1"}]}})");
         }, board(4), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Arranging comes before Tab(), so the window is built on the finished state and no later
        // refresh is needed.
        c.Arrange();
        RacingTasksContentView& tab = Tab();
        tab.onSelectTaskItem(c.Select(), nullptr);
        EXPECT_EQ(tab.CanInit(), c.CanInit);
        EXPECT_EQ(tab.CanDelete(), c.CanDelete);
        EXPECT_EQ(tab.btnInit->ButtonEnabled(), c.CanInit);
        EXPECT_EQ(tab.btnRemove->ButtonEnabled(), c.CanDelete);
        // Close the window, forget it and let frames pass before the race under it is cleared; the
        // next Tab() then opens a fresh window.
        _window->Close();
        _window = nullptr;
        Frames(30);
        Racing().ClearOldData();
        Game::Static->Items->Get(EGG)->NeedLevel = 0;
        // The same board as in the constructor, so that every case starts alike. A change to one
        // of the two texts must be made in the other as well.
        StartRace(R"(, "au": ["u42", "u2", "u3"], "data": {
            "1": {"num": 1, "type": 2, "it": 20, "cnt": 4, "rwrd": 10, "weight": 1},
            "2": {"num": 2, "type": 4, "cnt": 2, "tm": )"
            + std::to_string(NOW + 121) + R"(},
            "3": {"num": 3, "type": 7, "cnt": 1, "rwrd": 5},
            "4": {"num": 4, "type": 2, "it": 20, "cnt": 1, "relay": 1, "tm": 1699999000, "relay_tm": 1700000900, "id": "f1"}})");
    }
}

// Checks both prices of the same cooling slot. The price in crystals is the remaining share of the
// cooldown times the full price, rounded up: 121 / 600 * 5 = 1.008, which gives 2.
TEST_F(RacingTasksContentViewTest, ACoolingSlotIsSpedUpForCrystalsRoundedUpOrForATicket)
{
    // Without tickets the panel must offer crystals. The count is set before Tab() so that the
    // panel is drawn with it.
    HoldTickets(0);
    RacingTasksContentView& tab = Tab();
    tab.onSelectTaskItem(Board(2), nullptr);
    EXPECT_TRUE(Shown(tab.unavailable_task));
    EXPECT_FALSE(Shown(tab.task_desc));
    EXPECT_TRUE(Shown(tab.speedupForMoneyContainer));
    EXPECT_FALSE(Shown(tab.ticketContainer));
    EXPECT_EQ(TextOf(tab.moneyCount), "2") << "121 s of a 600 s cooldown at 5 crystals is 1.008, rounded up";
    EXPECT_EQ(TextOf(tab.unavailable_task_time), "00:02:01");

    tab.OnSpeedupClick();
    ASSERT_TRUE(RunUntil([&] { return !SentCommands("cmmnttskup").empty(); }, "cmmnttskup"));
    // "c" carries the price shown in the panel, and the "ticket" key must be absent when crystals
    // pay.
    EXPECT_EQ(SentCommands("cmmnttskup").back()["c"], 2);
    EXPECT_FALSE(SentCommands("cmmnttskup").back().contains("ticket"));

    HoldTickets(2);
    // The slot is selected again so that the panel is drawn with the new ticket count.
    tab.onSelectTaskItem(Board(2), nullptr);
    EXPECT_TRUE(Shown(tab.ticketContainer));
    EXPECT_FALSE(Shown(tab.speedupForMoneyContainer));
    // Tickets held over tickets needed: two in hand, one for the speed-up.
    EXPECT_EQ(TextOf(tab.ticketsCount), "2/1");
    tab.OnSpeedupClick();
    // The crystal command is still in the record, so the test waits for a second one and then
    // reads the last.
    ASSERT_TRUE(RunUntil([&] { return SentCommands("cmmnttskup").size() == 2; }, "a second cmmnttskup"));
    EXPECT_EQ(SentCommands("cmmnttskup").back()["ticket"], 1);
}

// Selects the hidden task first and an ordinary one after it in the same tab, which also shows
// that nothing of the hidden state sticks to the shared panel.
TEST_F(RacingTasksContentViewTest, AHiddenTaskShowsNoTimeNoProgressAndItsIconLeadsNowhere)
{
    RacingTasksContentView& tab = Tab();
    tab.onSelectTaskItem(Board(3), nullptr);
    EXPECT_TRUE(Shown(tab.task_desc));
    EXPECT_EQ(TextOf(tab.task_desk_text), "???");
    EXPECT_EQ(TextOf(tab.task_desk_count), "");
    EXPECT_FALSE(tab.iconButton->Touchable());
    // The icon stands at 0 for the hidden task and at ICON_X for the ordinary one below, which has
    // a progress count to show.
    EXPECT_FLOAT_EQ(tab.icon_container->GetTransform().LocalPosition().x, 0);

    tab.onSelectTaskItem(Board(1), nullptr);
    // Nothing done yet of the four that the task's "cnt" asks for.
    EXPECT_EQ(TextOf(tab.task_desk_count), "0/4");
    EXPECT_EQ(TextOf(tab.task_desk_coins_count), "10 + 2") << "with the bonus of the member's animal";
    EXPECT_TRUE(tab.iconButton->Touchable());
    EXPECT_FLOAT_EQ(tab.icon_container->GetTransform().LocalPosition().x, RacingTasksContentView::ICON_X);
}

// Slot views are counted from 0 and the board's tasks from 1, so view 0 shows task 1, view 1 the
// cooling task 2 and view 3 the flower task 4.
TEST_F(RacingTasksContentViewTest, TheSlotsShowTheirStateAndFollowTheSelection)
{
    RacingTasksContentView& tab = Tab();
    // An ASSERT, because the lines below reach into the list by index.
    ASSERT_EQ(tab.TaskViews().size(), static_cast<std::size_t>(RacingCommunity::BOARD_SIZE));
    const auto state = [&tab](std::size_t i) { return tab.TaskViews().at(i)->CurrentState(); };
    EXPECT_EQ(state(0), RacingTaskNewItemView::STATE_CAN_INIT);
    EXPECT_EQ(state(1), RacingTaskNewItemView::STATE_UNAVAILABLE_BY_TIME);
    EXPECT_TRUE(Shown(tab.TaskViews().at(1)->removed));
    EXPECT_TRUE(Shown(tab.TaskViews().at(3)->flower));
    EXPECT_FALSE(Shown(tab.TaskViews().at(3)->colorPin));

    Tap(tab.TaskViews().at(0)->button.Get());
    EXPECT_EQ(tab.CurrentTask.Value(), Board(1));
    EXPECT_TRUE(tab.TaskViews().at(0)->IsChoosed);
    EXPECT_TRUE(Shown(tab.TaskViews().at(0)->backChoosed));
    // Selecting another slot must clear the mark on the first. A slot on cooldown has its own
    // selected background, removedChoosed.
    Tap(tab.TaskViews().at(1)->button.Get());
    EXPECT_FALSE(tab.TaskViews().at(0)->IsChoosed);
    EXPECT_TRUE(Shown(tab.TaskViews().at(1)->removedChoosed));

    // Exactly the second at which task 2 comes off its cooldown. Nothing is tapped in between, so
    // slot and panel have to follow the clock by themselves.
    SetClock(NOW + 121);
    Frames(55);
    EXPECT_EQ(state(1), RacingTaskNewItemView::STATE_CAN_INIT) << "the slot came off its cooldown";
    EXPECT_TRUE(Shown(tab.task_desc)) << "and the target panel redrew for it";
}

// Taking sends its command at once, while removing asks first; the box is answered once with no
// and once with yes. The sound counts are read between the steps to tie each sound to its action.
TEST_F(RacingTasksContentViewTest, TakingAndRemovingSendTheirCommandsWithTheMarketAndRemoveSounds)
{
    const test::SoundRecorder sounds{"sales", "delete_order"};
    RacingTasksContentView& tab = Tab();
    tab.onSelectTaskItem(Board(1), nullptr);
    Tap(tab.btnInit.Get());
    ASSERT_TRUE(RunUntil([this] { return !SentCommands("cmmnttskinit").empty(); }, "cmmnttskinit"));
    EXPECT_EQ(SentCommands("cmmnttskinit").front()["id"], 1);
    EXPECT_EQ(sounds.Played("sales"), 1) << "taking";

    // Task 1 is still selected after the taking, which is why the removal below carries its id.
    Tap(tab.btnRemove.Get());
    Frame();
    InfoScreen* box = Windows->GetOpenWindow<InfoScreen>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Main(), "racing_tasks_remove_confirm");
    ASSERT_EQ(box->Buttons().size(), 2u);
    // Button 1 is the no and button 0 the yes.
    box->Click(1);
    // Settling first gives a wrongly sent command the time to appear; without it the empty record
    // would prove nothing.
    Settle();
    EXPECT_TRUE(SentCommands("cmmnttskgldel").empty()) << "no sends nothing";

    Tap(tab.btnRemove.Get());
    Frame();
    // The first box was answered, so the new one has to be fetched again.
    box = Windows->GetOpenWindow<InfoScreen>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(sounds.Played("delete_order"), 0) << "refusing is silent";
    box->Click(0);
    ASSERT_TRUE(RunUntil([this] { return !SentCommands("cmmnttskgldel").empty(); }, "cmmnttskgldel"));
    EXPECT_EQ(SentCommands("cmmnttskgldel").front()["id"], 1);
    Settle();
    EXPECT_EQ(sounds.Played("delete_order"), 1) << "removing";
}

// The allowance is two tasks plus the bought slots. Both rounds use it up exactly, so the counter
// reads "0/2" and then "0/3", and only the first round may still offer the purchase.
TEST_F(RacingTasksContentViewTest, NoTaskLeftShowsTheSlotPurchaseOnlyWhileNoneWasBought)
{
    for (const int extra : {0, 1}) {
        SCOPED_TRACE(extra);
        ApplyTasks(R"({"data": {"u42": [{"num": 3, "tm": 1699999600, "end": 1}, {"num": 2, "tm": 1699999500, "end": 1},
            {"num": 1, "tm": 1699999400, "end": 1}]}})");
        // The text above holds three finished tasks, the right number with one bought slot.
        // Without it one is taken off to leave two.
        if (extra == 0) {
            Mine()->GetUser("u42")->Tasks.pop_back();
        }
        Mine()->AdditionalSlotCount = extra;
        RacingTasksContentView& tab = Tab();
        // The second round gets the window the first one opened, and the slot count was written
        // straight into the race, so the tab has to be told to redraw.
        tab.Refresh();
        EXPECT_TRUE(Shown(tab.count_expired));
        EXPECT_EQ(Shown(tab.count_expired_btn_add), extra == 0);
        EXPECT_EQ(Shown(tab.count_expired_desc1), extra == 0);
        EXPECT_EQ(Shown(tab.count_expired_desc3), extra == 1);
        // Checked in both rounds, since the text is set even while the label is hidden.
        EXPECT_EQ(TextOf(tab.count_expired_desc3), "racing_task_count_expire_desc1");
        EXPECT_EQ(TextOf(tab.available_count_count), "0/" + std::to_string(2 + extra));
    }
}

// Gives the player one task in each of four states and another member a fifth task, which must not
// be listed.
TEST_F(RacingTasksContentViewTest, TheProtocolListsThePlayersOwnTasksWithOneStateMarkEach)
{
    RacingTasksContentView& tab = Tab();
    ASSERT_TRUE(tab.protocolContent);
    RacingProtocolContent& protocol = *tab.protocolContent;
    EXPECT_FALSE(protocol.GetGameObject().ActiveSelf()) << "no task of the player's yet";
    EXPECT_EQ(TextOf(protocol.text), "racing_tasks_line_protocol");

    // Task 1 still has time, 2 carries "end" and 3 carries "rm". Task 4 has neither, and its time
    // is over, so it counts as failed.
    ApplyTasks(R"({"data": {"u42": [{"num": 1, "type": 4, "cnt": 2, "rwrd": 10, "tm": )" + std::to_string(NOW + 600)
        + R"(}, {"num": 2, "type": 4, "rwrd": 7, "tm": 1699999500, "end": 1}, {"num": 3, "type": 4, "tm": 1699999500, "rm": 1},
        {"num": 4, "type": 4, "cnt": 2, "tm": 1699999500}]}, "u2": [{"num": 5, "type": 4, "tm": )" + std::to_string(NOW + 600) + "}]}");
    ASSERT_TRUE(protocol.GetGameObject().ActiveSelf());
    ASSERT_EQ(protocol.items.size(), 4U) << "only the player's own tasks";
    // Task number to its one mark.
    const std::map<int, std::string> expected = {{1, "work"}, {2, "succes"}, {3, "removed"}, {4, "failed"}};
    // Remembers the row of task 1 for the award check after the loop. The list is not changed in
    // between, so the pointer stays good.
    const RacingProtocolItemView* running = nullptr;
    for (const auto& item : protocol.items) {
        const RacingProtocolItemView& row = *item;
        // Ends the test cleanly on an unknown number, where at() in the next line would throw.
        ASSERT_TRUE(expected.contains(row.Task->Id));
        SCOPED_TRACE(expected.at(row.Task->Id));
        const std::map<std::string, bool> marks = {{"work", Shown(row.work)}, {"succes", Shown(row.succes)},
            {"removed", Shown(row.removed)}, {"failed", Shown(row.failed)}};
        // Compares all four marks, so a row that shows the right mark together with a second one
        // fails too.
        for (const auto& [mark, shown] : marks) {
            EXPECT_EQ(shown, mark == expected.at(row.Task->Id)) << mark;
        }
        running = row.Task->Id == 1 ? &row : running;
    }
    ASSERT_NE(running, nullptr);
    // The reward of 10 from the task's data plus 2 for the animal.
    EXPECT_EQ(TextOf(running->award), "12") << "the award with the animal's bonus";

    // The row is compared with its own task, so the check does not depend on the order of the
    // rows.
    Tap(protocol.items[1]->button.Get());
    EXPECT_EQ(tab.CurrentTask.Value(), protocol.items[1]->Task) << "a tap selects the task in the tab";
}

// The task has two seconds left when the window opens. The clock then jumps one second past its
// end, and no server answer is involved in the failure.
TEST_F(RacingTasksContentViewTest, ARunningTaskThatTimesOutFailsAtOnce)
{
    ApplyTasks(R"({"data": {"u42": [{"num": 1, "type": 4, "cnt": 2, "tm": )" + std::to_string(NOW + 2) + "}]}}");
    RacingTasksContentView& tab = Tab();
    const auto task = Mine()->GetUser("u42")->Tasks.front();
    int refreshes = 0;
    // Subscribed after the tasks were applied and the tab was opened, so updates from the setup
    // are not counted.
    const auto counted = Racing().RacingUpdateEvent.Subscribe([&refreshes](const RacingCommunity&) { ++refreshes; });
    RacingTaskNewItemView& view = *RacingTaskNewItemView::On(&engine::GameObject::Create("Own", &tab.GetGameObject()));
    view.Init(task, _window);
    SetClock(NOW + 3);
    Frames(55);
    EXPECT_TRUE(task->IsFailed());
    EXPECT_EQ(refreshes, 1) << "the failure is reported once";
}

} // namespace

namespace {

// Derives from the tab's fixture to reuse its board and Tab(). The tests of the base class are not
// run a second time, since they belong to the other fixture.
class RacingTasksImplementersContentTest : public RacingTasksContentViewTest {
protected:
    // One member's entry for the "data" object: Running("u2", 1) gives "u2" with a list of one
    // task, number 1, that ends in 600 s. The caller adds the braces and the commas between
    // members.
    static std::string Running(const char* uid, int num)
    {
        return std::string(R"(")") + uid + R"(": [{"num": )" + std::to_string(num) + R"(, "type": 4, "cnt": 2, "tm": )"
            + std::to_string(NOW + 600) + "}]";
    }
    // Turns the row into a list of names in display order, so that one comparison covers both who
    // is shown and where.
    static std::vector<std::string> Kinds(const RacingTasksImplementersContent& row)
    {
        std::vector<std::string> kinds;
        for (const auto& view : row.Items()) {
            // The player's own running task has a view of another class than those of the other
            // members; the cast tells them apart.
            kinds.push_back(dynamic_cast<const RacingTaskNewItemView*>(view.Get()) != nullptr ? "own" : view->Task->ImplementerId);
        }
        return kinds;
    }
};

// Follows the row from empty to one member, then to the player and that member, and back to empty
// once the time is over.
TEST_F(RacingTasksImplementersContentTest, TheRowShowsTheMembersAtWorkThePlayerFirst)
{
    RacingTasksContentView& tab = Tab();
    RacingTasksImplementersContent& row = *tab.implementersContent;
    EXPECT_FALSE(row.GetGameObject().ActiveSelf()) << "nobody at work";

    ApplyTasks(R"({"data": {)" + Running("u2", 1) + "}}");
    EXPECT_TRUE(row.GetGameObject().ActiveSelf());
    EXPECT_EQ(Kinds(row), std::vector<std::string>{"u2"});

    // The task is taken through the tab before the server's state arrives, because the later check
    // expects the tab to select the task just taken.
    tab.onSelectTaskItem(Board(1), nullptr);
    tab.OnInitClick();
    ApplyTasks(R"({"data": {)" + Running("u42", 1) + ", " + Running("u2", 1) + "}}");
    EXPECT_EQ(Kinds(row), (std::vector<std::string>{"own", "u2"})) << "the player's slot view stands first";
    Frames(3);
    EXPECT_EQ(tab.CurrentTask.Value(), row.Items().front()->Task) << "the newly taken task is selected";

    // Here the view is passed along with the task, and the mark must move from the first view to
    // this one.
    tab.onSelectTaskItem(row.Items().back()->Task, row.Items().back().Get());
    EXPECT_FALSE(row.Items().front()->IsChoosed);
    EXPECT_TRUE(row.Items().back()->IsChoosed);
    tab.onSelectTaskItem(Board(1), nullptr);
    EXPECT_FALSE(row.Items().back()->IsChoosed) << "a pool task marks no view of the row";

    // One second past the end of both running tasks.
    SetClock(NOW + 601);
    Frames(55);
    EXPECT_TRUE(row.Items().empty()) << "views go when their time runs out";
}

} // namespace
