// A mini-game event's HUD entry: what it shows from its room or schedules, the
// lock below the start level, the order of the reward steps of a tap, and the
// entry window's enter button against a scripted server.

#include "game/GameStartFixture.h"
#include "game/Network/Queries/ScriptedTransport.h"

#include "Core/GameTime.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerSubmarine.h"
#include "Network/Queries/ServerObjects/Offers/ServerGroupsOffers.h"
#include "Static/GameLevels/GameLevel.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/EventEnterWindow.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/MiniGames/CurrentMiniGame.h"
#include "User/MiniGames/UserMiniGameData.h"
#include "User/MiniGames/GlobalSubmarine.h"
#include "User/MiniGames/MiniGameEventSteps.h"
#include "User/Racing/EventMiniGameSchedule.h"
#include "User/Offers/UserGroupsOffers.h"
#include "User/Offers/UserOfferMiniGameSubmarine.h"
#include "User/UserData.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

// Records the steps the entry asks of its controller.
class RecordedSteps : public MiniGameEventSteps {
public:
    std::vector<std::string> Steps;

    engine::Promise<void> TryGetStatic() override { return Step("static"); }
    engine::Promise<void> ShowMainWindow(int tab, bool wasInit) override
    {
        return Step("main window " + std::to_string(tab) + (wasInit ? " entered" : ""));
    }
    engine::Promise<void> TryGetRoomReward() override { return Step("room reward"); }
    engine::Promise<void> TryGetThresholds() override { return Step("thresholds"); }
    engine::Promise<void> TryGetRatingReward() override { return Step("rating reward"); }
    engine::Promise<void> TryEndEvent() override { return Step("end"); }

private:
    engine::Promise<void> Step(std::string name)
    {
        Steps.push_back(std::move(name));
        return engine::Promise<void>::Resolved();
    }
};

class UserOfferMiniGameTest : public GameStartFixture {
public:
    static constexpr std::int64_t NOW = 1'800'000'000;

    UserOfferMiniGameTest()
    {
        BuildMainScene();
        Game::User = MakePlayer("u1");
        // Every window opens at level 0; a test raises a window's level to lock it.
        Game::User->Level = std::make_shared<GameLevel>();
        StartGame();
        Frames(40);
        GameTime::SetDeviceClock([] { return NOW; });
        GameTime::SetDirty();
        Game::Network = std::make_shared<GameNetwork>();
        Game::Network->Init(Wire.Transport());
        Game::Network->QueryManager->Server = Wire.BaseUrl();
        Wire.SetDefault({200, "{}"});
        _poll = _application.AddHook(engine::FramePhase::Network, [this] { Wire.Poll(); });
        UserOfferMiniGameSubmarine::Controller = Controller;
        ServerSubmarine section;
        State->Update(&section);
    }
    ~UserOfferMiniGameTest() override
    {
        UserOfferMiniGameSubmarine::Controller.reset();
        GameTime::Reset();
    }

    UserOfferMiniGame& Entry() const { return *State->Offer; }

    // A room whose play ends in `playLeft` seconds and whose counting ends in `left`.
    void Room(std::int64_t playLeft, std::int64_t left, bool prizeTaken = false)
    {
        State->CurrentMiniGame = std::make_shared<CurrentMiniGame>("r1", State.get());
        State->CurrentMiniGame->GameType = "submarine_room";
        State->CurrentMiniGame->PlayEndTime = NOW + playLeft;
        State->CurrentMiniGame->EndTime = NOW + left;
        const auto me = State->CurrentMiniGame->GetUserById(1);
        me->Uid = Game::User->Uid();
        me->IsGotPrize = prizeTaken;
    }

    // A "submarine_deep" window starting in `startsIn` seconds and ending in `left`.
    std::shared_ptr<EventMiniGameSchedule> Add(std::int64_t startsIn, std::int64_t left, int id = 7)
    {
        auto schedule = std::make_shared<EventMiniGameSchedule>(id, nullptr);
        schedule->GameType = "submarine_deep";
        schedule->StartTime = static_cast<int>(NOW + startsIn);
        schedule->EndTime = static_cast<int>(NOW + left);
        State->Schedules.All.push_back(schedule);
        return schedule;
    }

    std::vector<std::string> Commands() const
    {
        std::vector<std::string> sent;
        for (const auto& request : Wire.Requests()) {
            const auto body = nlohmann::ordered_json::parse(request.Body.substr(32));
            for (const auto& command : body.contains("requests") ? body["requests"] : nlohmann::ordered_json::array({body})) {
                sent.push_back(command.value("action", "") + " " + command.value("tid", nlohmann::ordered_json()).dump());
            }
        }
        return sent;
    }

    test::ScriptedTransport Wire;
    engine::Disposable _poll;
    std::shared_ptr<RecordedSteps> Controller = std::make_shared<RecordedSteps>();
    std::shared_ptr<GlobalSubmarine> State = std::make_shared<GlobalSubmarine>();
};

TEST_F(UserOfferMiniGameTest, TheEntryShowsItsRoomElseItsRunningScheduleElseTheNextOne)
{
    struct Case {
        const char* Name;
        std::function<void(UserOfferMiniGameTest&)> Arrange;
        std::string GameType;
        std::int64_t TimeLeft;
        bool NeedShowIcon;
        bool Available;
    };
    const Case cases[] = {
        {"nothing", [](UserOfferMiniGameTest&) {}, "submarine", 0, false, false},
        {"a schedule still to come", [](UserOfferMiniGameTest& t) { t.Add(300, 900); }, "submarine_deep", 300, false, false},
        {"a schedule running", [](UserOfferMiniGameTest& t) { t.Add(300, 900), t.Add(0, 500); }, "submarine_deep", 500, true,
            false},
        {"a room in play", [](UserOfferMiniGameTest& t) { t.Room(100, 1000), t.Add(0, 500); }, "submarine_room", 100, true, true},
        {"a room counting", [](UserOfferMiniGameTest& t) { t.Room(0, 1000); }, "submarine_room", 1000, true, false},
        {"a room over, prize taken", [](UserOfferMiniGameTest& t) { t.Room(0, 0, true); }, "submarine_room", 0, true, false},
    };
    for (const Case& c : cases) {
        State->CurrentMiniGame.reset();
        State->Schedules = {};
        c.Arrange(*this);
        EXPECT_EQ(Entry().GameType(), c.GameType) << c.Name;
        EXPECT_EQ(Entry().TimeLeft(), c.TimeLeft) << c.Name;
        EXPECT_EQ(Entry().NeedShowIcon(), c.NeedShowIcon) << c.Name;
        EXPECT_EQ(Entry().IsAvailable(), c.Available) << c.Name;
    }
    EXPECT_EQ(Entry().TimeLeftString(), Game::Localize("completed"));
    EXPECT_EQ(Entry().SortIndex(), 99);
}

TEST_F(UserOfferMiniGameTest, BelowTheStartLevelTheEntryIsNeverGroupedOrHiddenAndATapDoesNothing)
{
    const auto record = engine::json::FromJson<ServerGroupsOffers>(
        nlohmann::ordered_json::parse(R"({"game": {"submarine_deep": {"hide_icon": true, "grouping": true}}})"));
    Game::User->GroupsOffers->Update(&record);
    const auto schedule = Add(0, 500);
    EXPECT_TRUE(Entry().HideFromPanel());
    EXPECT_TRUE(Entry().IsGroup());

    schedule->InitLevel = 99;
    EXPECT_TRUE(Entry().IsLockedByLevel());
    EXPECT_FALSE(Entry().HideFromPanel());
    EXPECT_FALSE(Entry().IsGroup());
    EXPECT_TRUE(Entry().OnClick().IsResolved());
    EXPECT_EQ(Windows->GetOpenWindow<EventEnterWindow>(), nullptr);
    EXPECT_TRUE(Controller->Steps.empty());
}

TEST_F(UserOfferMiniGameTest, ATapAfterTheRoomRunsTheRewardStepsInOrder)
{
    struct Case {
        const char* Name;
        bool PrizeTaken;
        std::vector<std::string> Steps;
    };
    const Case cases[] = {
        {"prize due", false, {"room reward", "thresholds", "rating reward", "end"}},
        {"prize taken", true, {"thresholds", "rating reward", "end"}},
    };
    for (const Case& c : cases) {
        Controller->Steps.clear();
        Room(0, 0, c.PrizeTaken);
        EXPECT_TRUE(Entry().OnClick().IsResolved()) << c.Name;
        EXPECT_EQ(Controller->Steps, c.Steps) << c.Name;
    }
    Room(100, 1000);
    Controller->Steps.clear();
    EXPECT_TRUE(Entry().OnClick().IsResolved());
    EXPECT_EQ(Controller->Steps, std::vector<std::string>{"main window 1"}) << "a room in play opens the event";
}

TEST_F(UserOfferMiniGameTest, EnteringAnUnavailableScheduleExplainsAndSendsNothing)
{
    Add(0, 500)->Available = false;
    auto flow = Entry().OnClick();
    auto* window = Windows->GetOpenWindow<EventEnterWindow>();
    ASSERT_NE(window, nullptr);
    window->btnConfirm->onClick().OnNext({});
    Frames(30);
    auto* info = Windows->GetOpenWindow<InfoScreen>();
    ASSERT_NE(info, nullptr) << "the not-available notice";
    EXPECT_TRUE(flow.IsPending()) << "until the notice closes";
    info->Close();
    Frames(30);
    EXPECT_TRUE(flow.IsResolved());
    EXPECT_TRUE(Commands().empty());
}

TEST_F(UserOfferMiniGameTest, EnteringARunningScheduleSendsItsInitWithTheScheduleId)
{
    Add(0, 500, 42);
    auto flow = Entry().OnClick();
    auto* window = Windows->GetOpenWindow<EventEnterWindow>();
    ASSERT_NE(window, nullptr);
    window->btnConfirm->onClick().OnNext({});
    Frames(30);
    EXPECT_EQ(Commands(), std::vector<std::string>{"submarine_init 42"});
    EXPECT_TRUE(flow.IsResolved()) << "an answer without a room ends the flow";
    EXPECT_TRUE(Controller->Steps.empty()) << "no main window without a room";

    window = nullptr;
    auto closed = Entry().OnClick();
    window = Windows->GetOpenWindow<EventEnterWindow>();
    ASSERT_NE(window, nullptr);
    window->Close();
    Frames(30);
    EXPECT_TRUE(closed.IsResolved()) << "closing the entry window without entering ends the flow";
    EXPECT_EQ(Commands().size(), 1U);
}

} // namespace
