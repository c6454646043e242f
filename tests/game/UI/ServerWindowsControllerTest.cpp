// The server's window queue: entries run one after another, those that do not
// fit a handler are logged and skipped, and a window's entry ends when it closes.

#include "game/GameStartFixture.h"

#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Network/Queries/Operations/Api/RequestData/IdRequest.h"
#include "Network/Queries/Operations/IOperation.h"
#include "Network/Queries/ServerObjects/Marathon/ServerMarathon.h"
#include "Network/Queries/ServerObjects/Marathon/ServerMarathon2.h"
#include "UI/Screens/DailyReward/DailyRewardScreen.h"
#include "UI/Screens/Marathon2/Marathon2Window.h"
#include "UI/Screens/OnlineBonus/OnlineBonusWindow.h"
#include "UI/Screens/ReturnRewardWindow/ReturnRewardWindow.h"
#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/Screens/UpdateAvailableWindow.h"
#include "UI/ServerWindowsController.h"
#include "User/Marathon/UserMarathon.h"
#include "User/Marathon2/UserMarathon2.h"
#include "User/Offers/UserOffer.h"
#include "User/Offers/UserOfferOnlineBonus.h"
#include "User/Offers/UserOfferReturnReward.h"
#include "User/Offers/UserOfferSuperMoney1.h"
#include "User/Offers/UserStoryOffer.h"
#include "User/Offers/UserOffers.h"
#include "User/DropBox/UserDropBox.h"
#include "User/UserData.h"

#include "engine/core/Disposable.h"
#include "engine/json/Mapper.h"

#include <nlohmann/json.hpp>
#include "engine/scene/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// The entries called, in order, from the log.
Strings Calls(const LogRecord& log)
{
    // Keeps the info lines that start with the controller's tag and "Call ", and cuts that prefix
    // off, so a logged call of move:1 comes back as "move:1". Other info lines are passed over.
    Strings calls;
    for (const std::string& line : log.Texts(engine::LogLevel::Info)) {
        const std::string prefix = std::string(ServerWindowsController::TAG) + "Call ";
        if (line.starts_with(prefix)) {
            calls.push_back(line.substr(prefix.size()));
        }
    }
    return calls;
}

// Takes error lines from any source, so an empty result means nothing at all logged an error while
// the record was held.
Strings Errors(const LogRecord& log) { return log.Texts(engine::LogLevel::Error); }

} // namespace

TEST(ServerWindowsControllerTest, EntriesRunInOrderAndThoseThatDoNotFitAreSkipped)
{
    auto queue = std::make_shared<ServerWindowsController>();
    LogRecord log;
    // An entry is a name and its arguments, parted by colons. Nine are given and "notify" comes
    // twice, which leaves eight; the bad ones differ in what is wrong with them: the name, the
    // number of arguments or their type.
    queue->Update({"notify", "notify", "lottery", "move:1", "move:a:2", "move:99999999999:1", "move:1:2:3",
        "update_available:1", "new_version"});
    EXPECT_EQ(queue->QueueReadOnly().size(), 8u) << "the repeated entry is kept once";
    auto played = queue->CheckQueue(true);
    // No entry here leaves a window to wait for, so the whole list is played within the call.
    EXPECT_TRUE(played.IsResolved());
    // The call is logged for entries that then fail too, so a skipped entry is told by its error
    // and not by its absence here.
    EXPECT_EQ(Calls(log), (Strings{"notify", "lottery", "move:1", "move:a:2", "move:99999999999:1", "move:1:2:3",
                              "update_available:1", "new_version"}));
    const std::string tag = ServerWindowsController::TAG;
    // The handler's name is the entry's with "_Action" added. The count of arguments is checked as
    // well as their form: move:a:2 has the right two but "a" is no number, and 99999999999 is
    // above the 32-bit limit of 2147483647. The two valid entries, notify and new_version, add no
    // line.
    EXPECT_EQ(Errors(log),
        (Strings{tag + "No method lottery_Action",
            tag + "Can't convert parametres to needType move_Action takes 2 arguments, not 1",
            tag + "Can't convert parametres to needType 'a' is not a 32-bit integer",
            tag + "Can't convert parametres to needType '99999999999' is not a 32-bit integer",
            tag + "Can't convert parametres to needType move_Action takes 2 arguments, not 3",
            tag + "Can't convert parametres to needType update_available_Action takes 0 arguments, not 1"}));
    EXPECT_TRUE(queue->IsStartWindowsShowed());
}

TEST(ServerWindowsControllerTest, TheEndOfTheStartUpListPlaysOneIdleEntryAndAnIdleRunPlaysThemAll)
{
    auto queue = std::make_shared<ServerWindowsController>();
    queue->UpdateOnIdle({"notify", "new_version", "notify"});
    EXPECT_EQ(queue->QueueOnIdleReadOnly(), (Strings{"notify", "new_version"}));
    // The same entry may stand in both lists: repeats are dropped within a list, not between the
    // two.
    queue->Update({"notify"});
    LogRecord log;
    queue->CheckQueue(true);
    // The first call is from the start-up list, the second is the head of the idle list, which
    // leaves new_version waiting.
    EXPECT_EQ(Calls(log), (Strings{"notify", "notify"}));
    EXPECT_EQ(queue->QueueOnIdleReadOnly(), Strings{"new_version"});

    queue->UpdateOnIdle({"notify", "new_version"});
    auto idle = queue->CheckQueueOnIdle(false);
    EXPECT_TRUE(idle.IsResolved());
    // Unlike the end of the start-up list, this run goes on until the idle list is empty.
    EXPECT_TRUE(queue->QueueOnIdleReadOnly().empty());
}

TEST(ServerWindowsControllerTest, DisposeStopsTheStartUpListAndKeepsTheIdleOne)
{
    auto queue = std::make_shared<ServerWindowsController>();
    queue->Update({"notify"});
    queue->UpdateOnIdle({"notify"});
    // Taken before Dispose, to show that whoever already waits on the queue is released and not
    // left hanging.
    auto before = queue->QueueDeferred();
    queue->Dispose();
    EXPECT_TRUE(before.IsResolved());
    EXPECT_FALSE(queue->Started());
    EXPECT_TRUE(queue->QueueReadOnly().empty());
    EXPECT_EQ(queue->QueueOnIdleReadOnly(), Strings{"notify"});
    // Asked for after Dispose, the queue gives a new promise for the next run, not the one just
    // resolved.
    EXPECT_TRUE(queue->QueueDeferred().IsPending());
}

namespace {

// Runs the queue against the game's window controller, for entries whose end depends on a window.
// The "update_available" entry serves as the plain example of one that opens a window.
class ServerWindowsQueueTest : public GameStartFixture {
protected:
    ServerWindowsQueueTest()
    {
        BuildMainScene();
        UseSettings(Settings{});
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
        Queue = std::make_shared<ServerWindowsController>();
        // The game must see the same queue the test fills, since the window controller can start
        // it too: the tests that wait through Windows never call CheckQueue.
        Game::ServerWindowsController = Queue;
    }

    // Null when no such window is open.
    UpdateAvailableWindow* Shown() const { return Windows->GetOpenWindow<UpdateAvailableWindow>(); }

    std::shared_ptr<ServerWindowsController> Queue;
};

} // namespace

TEST_F(ServerWindowsQueueTest, AWindowEntryEndsWhenItsWindowClosesAndAMainActionDropsTheRest)
{
    Queue->Update({"update_available", "notify"});
    auto played = Queue->CheckQueue(true);
    UpdateAvailableWindow* window = Shown();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->NeedCloseBtn);
    // An entry leaves the list when it starts, so the running one is no longer in it.
    EXPECT_EQ(Queue->QueueReadOnly(), Strings{"notify"}) << "waits for the window";
    window->Close();
    // No frame is run after Close: closing the window ends its entry, plays notify and resolves
    // the run in one go.
    EXPECT_TRUE(played.IsResolved());

    Queue->Update({"update_available", "notify"});
    Queue->CheckQueue(true);
    ASSERT_NE(Shown(), nullptr);
    // The window stays open here. The action alone empties the list, so notify is not left to be
    // played when the window closes later.
    Windows->DispatchSomeWindowAction(Shown());
    EXPECT_TRUE(Queue->QueueReadOnly().empty()) << "the player acted: the rest is dropped";
}

TEST_F(ServerWindowsQueueTest, ANewListWhileAWindowIsOpenStartsOnceItCloses)
{
    Queue->Update({"update_available"});
    Queue->CheckQueue(true);
    UpdateAvailableWindow* first = Shown();
    ASSERT_NE(first, nullptr);
    // The same text is accepted again because the running entry has already left the list, so it
    // does not count as a repeat.
    Queue->Update({"update_available"});
    EXPECT_EQ(Windows->OpenWindows().size(), 1u) << "the new list waits for the windows to close";
    first->Close();
    Frames(1);
    const auto open = Windows->OpenWindows();
    ASSERT_EQ(open.size(), 1u) << "the new list started once";
    // `first` is compared as an address and not read, since its window has been closed.
    EXPECT_NE(open.front(), first);
}

TEST_F(ServerWindowsQueueTest, WaitingForTheStartUpWindowsPlaysThemOneAtATimeUntilNoneIsLeft)
{
    Queue->Update({"update_available", "notify"});
    // Waiting on the windows starts the queue by itself, without a CheckQueue call in the test.
    auto done = Windows->WhenAllOpenedAndThenClosed();
    UpdateAvailableWindow* window = Shown();
    ASSERT_NE(window, nullptr);
    // Many frames pass with the window open, to show that time alone does not move the queue on.
    Frames(50);
    EXPECT_EQ(Queue->QueueReadOnly(), Strings{"notify"}) << "the next entry waits for the open window";
    EXPECT_TRUE(done.IsPending());
    window->Close();
    Frames(2);
    EXPECT_TRUE(Queue->QueueReadOnly().empty());
    // The wait ends when the list is empty and the last window is gone, not at the first window's
    // closing.
    EXPECT_TRUE(done.IsResolved());
}

TEST_F(ServerWindowsQueueTest, ABankThatCannotOpenLetsTheQueueGoOn)
{
    // The test rests on this: with a store present the bank entry could open a window and hold the
    // queue.
    ASSERT_EQ(Game::Mobile, nullptr) << "no store: the bank cannot open";
    Queue->Update({"bank:3", "update_available"});
    auto played = Queue->CheckQueue(true);
    Frames(2);
    ASSERT_NE(Shown(), nullptr) << "the next entry's window";
    Shown()->Close();
    Frames(2);
    EXPECT_TRUE(played.IsResolved());
}

TEST_F(ServerWindowsQueueTest, TheAirshipDropBoxAndStoryEntriesWithNothingToOpenGoOnAtOnce)
{
    // The last entry does open a window, so its presence proves that the five before it ended
    // without one.
    Queue->Update({"airship", "fair_rwrd", "drop_box", "story_event:832", "story_island:832", "update_available"});
    LogRecord log;
    Queue->CheckQueue(true);
    Frames(2);
    // An unknown name or arguments that do not fit would be logged as errors, as the first test
    // shows.
    EXPECT_TRUE(Errors(log).empty()) << "each entry names a handler";
    EXPECT_NE(Shown(), nullptr) << "the list reached its last entry";
}

// The "drop_box" entry is the rating's prize: of the boxes waiting it opens the
// first rating kind, never the postman's level-up box or the auction's refund.
TEST_F(ServerWindowsQueueTest, TheDropBoxEntryOpensTheFirstRatingBoxWaiting)
{
    UseNetwork();
    std::vector<int> opened;
    // Records the id of each "dropbox" request as its operation is added, so opening a box is seen
    // without waiting for an answer. The cast gives null for other kinds of request. The
    // subscription lasts as long as `watch`, which is destroyed before the vector it writes to.
    engine::Disposable watch = Manager().OnAddOperation.Subscribe([&opened](const std::shared_ptr<IOperation>& operation) {
        if (const auto* request = dynamic_cast<const RequestData::IdRequest*>(operation->RequestObject());
            request != nullptr && request->Action == "dropbox") {
            opened.push_back(request->Id);
        }
    });
    Game::User->DropBox = std::make_shared<UserDropBox>();
    // Both boxes are waiting, but neither is of a rating kind, so the entry has to pass over them.
    const engine::json::OrderedMap<int, bool> noRating{{UserDropBox::LEVEL_UP, true}, {UserDropBox::AUCTION_BACK, true}};
    Game::User->DropBox->Update(&noRating);
    Queue->Update({"drop_box", "update_available"});
    Queue->CheckQueue(true);
    Frames(2);
    EXPECT_TRUE(opened.empty()) << "no rating box: nothing opens";
    ASSERT_NE(Shown(), nullptr) << "and the list goes on";
    Shown()->Close();
    Frames(2);

    // The value tells whether the box is waiting. Box 4 is listed before 3 in a map that keeps its
    // order, so getting 3 shows that the order of the kinds decides and not that of the record.
    const engine::json::OrderedMap<int, bool> waiting{{2, false}, {4, true}, {3, true}};
    Game::User->DropBox->Update(&waiting);
    Queue->Update({"drop_box"});
    Queue->CheckQueue(true);
    Frames(2);
    EXPECT_EQ(opened, std::vector<int>{3}) << "rating kinds in their order: 2 is not waiting, 3 comes before 4";
}

TEST_F(ServerWindowsQueueTest, WaitingForTheStartUpWindowsIsRejectedWhenTheMapChanges)
{
    // The wait listens to this loader's event, so the test cannot do without it.
    ASSERT_NE(Game::MapLoader, nullptr);
    Queue->Update({"update_available"});
    auto done = Windows->WhenAllOpenedAndThenClosed();
    Game::MapLoader->MapChangeEvent.Invoke(nullptr);
    // The rejection comes with the event itself, while the start-up window is still open.
    ASSERT_TRUE(done.IsRejected());
    EXPECT_EQ(done.Error(), nullptr) << "rejected without an error";
    Shown()->Close();
    Frames(2);
    // Closing the window afterwards would normally end the wait; a promise once rejected must keep
    // its outcome.
    EXPECT_TRUE(done.IsRejected());
}

namespace svtest {

// A registered offer window class that shows the offer it is given.
class OfferPiggyBankWindow : public AbstractWindow, public IOfferWindow {
public:
    // Null when the window was given no offer. Otherwise the pointer is good for as long as Shown
    // holds the offer.
    UserOffer* Offer() const override { return Shown.get(); }
    std::shared_ptr<UserOffer> Shown;
};

} // namespace svtest

namespace {

// Gives the root the bare parts a window gets in these tests, a rectangle and a canvas group, with
// no content.
void PlainOfferWindowTemplate(engine::GameObject& root)
{
    engine::RectTransform::Ensure(root);
    root.AddComponent<engine::CanvasGroup>();
}

// The offer, which may be null, is set in the callback inside ScreenChange. Tests check the queue
// directly after this returns, so the window must have its offer by then.
svtest::OfferPiggyBankWindow* ShowOfferWindow(std::shared_ptr<UserOffer> offer)
{
    return Game::Windows()->ScreenChange<svtest::OfferPiggyBankWindow>(
        false, [offer](svtest::OfferPiggyBankWindow& window) { window.Shown = offer; });
}

// An offer whose icon's tap opens its window, as the offer kinds with a window do.
template <class Base>
class QueueWindowedOffer : public Base {
public:
    using Base::Base;
    // The offer must be owned by a shared_ptr for shared_from_this to work, which AddOffer sees
    // to. As Base is a template parameter, the call needs `this->` to be found.
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>&) override { ShowOfferWindow(this->shared_from_this()); }
};

// A story offer's tap, the queue's included, opens its window behind the ones waiting.
class QueueWindowedStoryOffer : public UserStoryOffer {
public:
    using UserStoryOffer::UserStoryOffer;
    // Resolves at once although the window has just opened, so the queue cannot take this promise
    // as the sign that the window closed.
    engine::Promise<void> TryToShowWindow(bool) override
    {
        ShowOfferWindow(shared_from_this());
        return engine::Promise<void>::Resolved();
    }
};

// Adds offers and their windows to the queue's tests. The two names are registered with a bare
// template, so those windows can be built without real art.
class ServerWindowsOfferTest : public ServerWindowsQueueTest {
protected:
    ServerWindowsOfferTest()
    {
        engine::Resources::Register("Windows/OfferPiggyBankWindow", PlainOfferWindowTemplate);
        engine::Resources::Register("Windows/FarmerPassEnterWindow", PlainOfferWindowTemplate);
    }

    // With `windowed` its tap opens its window; without, its kind has no window yet.
    std::shared_ptr<UserOffer> AddOffer(int id, bool isStoryOffer, bool windowed = false)
    {
        std::shared_ptr<UserOffer> offer;
        if (windowed) {
            // The two windowed classes are unrelated to each other, so one branch is converted by
            // hand to give the conditional a common type.
            offer = isStoryOffer ? std::shared_ptr<UserOffer>(std::make_shared<QueueWindowedStoryOffer>(id))
                                 : std::make_shared<QueueWindowedOffer<UserOffer>>(id);
        } else {
            offer = isStoryOffer ? std::make_shared<UserStoryOffer>(id) : std::make_shared<UserOffer>(id);
        }
        offer->Type = "test";
        // An hour ahead, so the offer does not run out during the test.
        offer->TimeEnd = GameTime::Now() + 3600;
        // Appended without a look at the ids, so a plain and a story offer can share one.
        Game::User->Offers->All.push_back(offer);
        return offer;
    }

    // Null when nothing is open and also when several windows are, so a non-null result proves
    // there is exactly one.
    AbstractWindow* OnlyWindow() const
    {
        const auto open = Windows->OpenWindows();
        return open.size() == 1 ? open.front() : nullptr;
    }
};

} // namespace

TEST_F(ServerWindowsOfferTest, AnOfferEntryEndsWhenItsOwnOfferWindowClosesAndAPurchaseInItDropsTheRest)
{
    AddOffer(7, false, true);
    // Shares id 7 with the plain offer but is a story offer, to test whether the entry goes by the
    // id alone.
    auto storyTwin = AddOffer(7, true);
    Queue->Update({"offer:7", "notify"});
    LogRecord log;
    Queue->CheckQueue(true);
    AbstractWindow* shown = OnlyWindow();
    ASSERT_NE(shown, nullptr) << "the offer's tap opened its window";
    EXPECT_EQ(Queue->QueueReadOnly(), Strings{"notify"}) << "waits for the offer's window";
    // Neither a different id nor the same id on a story offer ends the entry: closing counts only
    // for the very offer that was opened.
    for (auto other : {AddOffer(8, false), storyTwin}) {
        ShowOfferWindow(other)->Close();
        Frames(1);
        EXPECT_EQ(Queue->QueueReadOnly(), Strings{"notify"}) << "another offer's window leaves the entry running";
    }
    shown->Close();
    Frames(1);
    EXPECT_EQ(Calls(log), (Strings{"offer:7", "notify"}));

    Queue->Update({"offer:7", "notify"});
    Queue->CheckQueue(true);
    // A purchase is matched more loosely than a closing. The story twin's window is not the
    // entry's own, yet its id is 7, and that is enough to drop the rest.
    Windows->DispatchSomeWindowAction(ShowOfferWindow(storyTwin));
    EXPECT_TRUE(Queue->QueueReadOnly().empty()) << "the player bought in a window of that offer id";
}

TEST_F(ServerWindowsOfferTest, TheBankEntryEndsWhenTheSuperMoneyOfferOpenedInTheBanksPlaceCloses)
{
    // The offer is among the player's before the entry runs, so the bank entry can find it.
    // Without it, and with no store, the bank entry ends with no window.
    auto coins = std::make_shared<UserOfferSuperMoney1>(9);
    coins->Type = std::string(UserOfferSuperMoney1::TYPE);
    coins->TimeEnd = GameTime::Now() + 3600;
    Game::User->Offers->All.push_back(coins);
    Queue->Update({"bank:3", "notify"});
    LogRecord log;
    Queue->CheckQueue(true);
    Frames(2);
    // Clears whatever is open, so that the coins offer's window is then the one that opens and
    // closes.
    Windows->CloseAllScreens("test");
    ShowOfferWindow(coins)->Close();
    Frames(2);
    EXPECT_EQ(Calls(log), (Strings{"bank:3", "notify"})) << "the coins offer took the bank's place";
}

TEST_F(ServerWindowsOfferTest, AnOfferWithoutAWindowOrMissingGoesOnAtOnce)
{
    AddOffer(8, false);
    // Offer 8 exists but its tap opens nothing, and 99 is not among the player's offers. Both
    // entries must end without a frame being run.
    Queue->Update({"offer:8", "offer:99", "notify"});
    LogRecord log;
    EXPECT_TRUE(Queue->CheckQueue(true).IsResolved());
    EXPECT_EQ(Calls(log), (Strings{"offer:8", "offer:99", "notify"}));
    EXPECT_TRUE(Windows->IsFree());
}

TEST_F(ServerWindowsOfferTest, AnOfferWindowOpenedByHandTakesItsEntryOutOfTheIdleList)
{
    // The idle list is never run in this test; entries leave it because a window showing their
    // offer opens.
    Queue->UpdateOnIdle({"offer:7", "story_offer:9", "notify"});
    ShowOfferWindow(AddOffer(7, false));
    EXPECT_EQ(Queue->QueueOnIdleReadOnly(), (Strings{"story_offer:9", "notify"}));
    ShowOfferWindow(AddOffer(9, false));
    // The id matches but the kind does not: story_offer:9 stays until a story offer with id 9 is
    // shown.
    EXPECT_EQ(Queue->QueueOnIdleReadOnly(), (Strings{"story_offer:9", "notify"})) << "not the story offer";
    ShowOfferWindow(AddOffer(9, true));
    // A window without an offer must be tolerated and must take nothing out of the list.
    ShowOfferWindow(nullptr);
    EXPECT_EQ(Queue->QueueOnIdleReadOnly(), Strings{"notify"});
}

TEST_F(ServerWindowsOfferTest, TheOnlineBonusEntryWaitsForItsWindowWhichTakesItsEntryOutOfTheIdleList)
{
    auto bonus = std::make_shared<UserOfferOnlineBonus>(505);
    // The bonus began 400 seconds ago and its one task is set at 300, so that mark is already
    // passed.
    bonus->Update(nlohmann::ordered_json::parse(R"({"id": 505, "type": "online", "stm": )"
        + std::to_string(GameTime::Now() - 400) + R"(, "tasks": {"1": {"tm": 300, "rits": [{"id": 1, "cnt": 25}]}}})"));
    // Set after Update, so that reading the record cannot replace it.
    bonus->TimeEnd = GameTime::Now() + 3600;
    Game::User->Offers->All.push_back(bonus);
    Queue->Update({"offer:505", "notify"});
    LogRecord log;
    Queue->CheckQueue(true);
    auto* shown = Windows->GetOpenWindow<OnlineBonusWindow>();
    ASSERT_NE(shown, nullptr) << "the bonus's tap opened its window";
    EXPECT_EQ(Queue->QueueReadOnly(), Strings{"notify"}) << "waits for the bonus's window";
    shown->Close();
    Frames(1);
    EXPECT_EQ(Calls(log), (Strings{"offer:505", "notify"}));

    // Gives the first window time to go before the same bonus is opened again.
    Frames(30);
    Queue->UpdateOnIdle({"offer:505", "notify"});
    // Opened directly and not through the queue, so it is the window's appearance that removes the
    // entry.
    ASSERT_NE(OnlineBonusWindow::Of(bonus), nullptr);
    EXPECT_EQ(Queue->QueueOnIdleReadOnly(), Strings{"notify"}) << "the icon's tap showed the bonus";
}

TEST_F(ServerWindowsOfferTest, TheReturnRewardWindowShownAfterLoadingTakesItsEntryOutOfTheIdleList)
{
    auto back = std::make_shared<UserOfferReturnReward>(602);
    back->Update(nlohmann::ordered_json::parse(R"({"id": 602, "type": "rt", "rits": [{"id": 1, "cnt": 40}]})"));
    Queue->UpdateOnIdle({"offer:602", "notify"});
    // Opened straight through the window's own opener; the queue is not run, and its idle entry
    // must go all the same.
    ReturnRewardWindow::Of(*Windows, back).Done();
    ASSERT_NE(Windows->GetOpenWindow<ReturnRewardWindow>(), nullptr);
    EXPECT_EQ(Queue->QueueOnIdleReadOnly(), Strings{"notify"});
}

TEST_F(ServerWindowsOfferTest, AProductArrivingRunsTheOfferEntryAgainUnlessANewListCameFirst)
{
    ASSERT_NE(EventController::Instance(), nullptr);
    auto offer = AddOffer(9, true, true);
    LogRecord log;
    bool hidden = false;
    Queue->AddListenerForOffersProductReceive([&hidden] { hidden = true; }, offer);
    // A new list cancels the watch, so the product's arrival below plays nothing, and notify stays
    // uncalled because no run was started.
    Queue->Update({"notify"});
    EventController::TriggerEvent(GameEvents::SomeProductInintedEvent("pack"));
    EXPECT_TRUE(Calls(log).empty());

    // The watch has to be set again after being cancelled. The flag is still false at this point:
    // a cancelled watch does not call back.
    Queue->AddListenerForOffersProductReceive([&hidden] { hidden = true; }, offer);
    EventController::TriggerEvent(GameEvents::SomeProductInintedEvent("pack"));
    // The second event finds no watch left. Were it still there, the log would hold the entry
    // twice.
    EventController::TriggerEvent(GameEvents::SomeProductInintedEvent("pack"));
    EXPECT_EQ(Calls(log), Strings{"story_offer:9"}) << "once, then the watch ends";
    ASSERT_NE(OnlyWindow(), nullptr);
    EXPECT_FALSE(hidden) << "the entry now waits for the offer's window";
    OnlyWindow()->Close();
    // The callback runs when the entry ends, which here is the closing of the offer's window and
    // not the product's arrival.
    EXPECT_TRUE(hidden);
}

TEST_F(ServerWindowsOfferTest, TheFarmerPassSeasonsEntryOpensNothingAwayFromTheHomeFarm)
{
    // States the condition the test depends on: with no map shown the player does not count as
    // being on the home farm.
    ASSERT_FALSE(ServerWindowsController::IsUserFarm()) << "no map is shown";
    Queue->Update({"fp_seasons", "notify"});
    Queue->CheckQueue(true);
    // The season window's template is registered by the fixture, so a free controller means the
    // entry chose not to open it.
    EXPECT_TRUE(Windows->IsFree());
    EXPECT_TRUE(Queue->QueueReadOnly().empty());
}

TEST_F(ServerWindowsQueueTest, TheMarathonEntriesWithNothingToTakeGoOnAtOnce)
{
    Queue->Update({"marathon2", "marathon"});
    EXPECT_TRUE(Queue->CheckQueue(true).IsResolved());
    EXPECT_TRUE(Windows->IsFree());
}

TEST_F(ServerWindowsQueueTest, TheDailyMarathonEntryOfAnEmptyDayShowsTheCalendarAndGoesOn)
{
    // Two forms of an empty day: a list with no items, and an item whose count is 0. Both must be
    // treated as nothing to hand over.
    for (const char* rewards : {"[[]]", R"([[{"id": 1, "cnt": 0}]])"}) {
        SCOPED_TRACE(rewards);
        auto daily = engine::json::FromText<ServerMarathon>(
            std::string(R"({"day": 1, "end": [false], "rwrd": )") + rewards + "}");
        ASSERT_TRUE(daily);
        Game::User->Marathon->Update(&*daily);
        Queue->Update({"marathon"});
        auto played = Queue->CheckQueue(true);
        Frames(2);
        auto* calendar = Windows->GetOpenWindow<DailyRewardScreen>();
        ASSERT_NE(calendar, nullptr);
        // The calendar is still open, yet the entry has ended. For a day with a reward it would
        // wait for the reward window, which never comes here.
        EXPECT_TRUE(played.IsResolved()) << "no reward window will close to end the entry";
        calendar->Close();
        Frames(2);
        // Closed if it did appear, so the second round starts with no window open.
        if (auto* reward = Windows->GetOpenWindow<YouGotItemsWindow>()) {
            reward->Close();
            Frames(2);
        }
    }
}

TEST_F(ServerWindowsQueueTest, TheMarathonEntriesWaitForTheirWindowsAndTheHandOverAfterThem)
{
    auto weekly = engine::json::FromText<ServerMarathon2>(
        R"({"day": 0, "next_day": 1, "week_reward": {"1": {"data": {"1": {"items": [{"id": 1, "cnt": 5}]}}}}})");
    auto daily = engine::json::FromText<ServerMarathon>(R"({"day": 1, "rwrd": [[{"id": 1, "cnt": 7}]], "end": [false]})");
    // Both records are dereferenced below, so a failed parse has to stop the test here.
    ASSERT_TRUE(weekly && daily);
    Game::User->Marathon2->Update(&*weekly);
    Game::User->Marathon->Update(&*daily);
    Queue->Update({"marathon2", "marathon"});
    auto played = Queue->CheckQueue(true);
    auto* window = Windows->GetOpenWindow<Marathon2Window>();
    ASSERT_NE(window, nullptr);
    window->Close();
    // The hand-over follows the closing after a delay. Dividing that delay by the length of a
    // frame gives the frames to run; the cast rounds down, and five more cover the remainder.
    Frames(static_cast<int>(ServerWindowsController::MARATHON_HAND_OVER_DELAY / FRAME) + 5);
    auto* handOver = Windows->GetOpenWindow<YouGotItemsNewWindow>();
    ASSERT_NE(handOver, nullptr) << "today's day, handed over on closing";
    // The weekly entry is still running although its own window has closed, so the daily one must
    // not have started.
    EXPECT_EQ(Queue->QueueReadOnly(), Strings{"marathon"}) << "waits for the hand-over";
    handOver->Close();
    Frames(2);

    auto* calendar = Windows->GetOpenWindow<DailyRewardScreen>();
    ASSERT_NE(calendar, nullptr);
    calendar->Close();
    Frames(2);
    // With a reward of 7 to hand over, closing the calendar opens a second window, and the entry
    // lasts until that one closes too.
    EXPECT_TRUE(played.IsPending()) << "the calendar's reward window is open";
    auto* reward = Windows->GetOpenWindow<YouGotItemsWindow>();
    ASSERT_NE(reward, nullptr);
    reward->Close();
    Frames(2);
    EXPECT_TRUE(played.IsResolved());
}
