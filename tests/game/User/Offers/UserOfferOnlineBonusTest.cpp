// The online bonus against a scripted server and a set clock: boxes open as
// online time passes their marks, a long pause restarts the clock from the
// last box reached, and the end of the offer's time asks once for a new chain.

#include "game/Network/Queries/QueryManagerFixture.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "GameReloader.h"
#include "Network/Queries/Operations/Api/Offers/OnlineBonusOperation.h"
#include "Static/StaticData.h"
#include "User/Offers/UserOfferOnlineBonus.h"
#include "User/Offers/UserOffers.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Online time is the set clock minus the offer's StartTime, so the tests move either of the two to
// place the player between box marks. Opening boxes and noticing the end happen on a tick, which
// is why frames have to run before statuses or requests are checked. When the time is over the
// offer drops its boxes, asks the server for a new chain and holds OnRequest until an answer
// brings new time. The fixture notes how many boxes were left whenever such a request was queued,
// which makes that order visible.
constexpr std::int64_t START = 1'800'000'000;

class UserOfferOnlineBonusTest : public QueryManagerFixture {
protected:
    UserOfferOnlineBonusTest()
    {
        // The device clock reads _clock through this fixture, and SetDirty follows each change so
        // that GameTime takes the new value. This is done before the user is initialised.
        GameTime::SetDeviceClock([this] { return _clock; });
        GameTime::SetDirty();
        Game::Static = std::make_shared<StaticData>();
        Game::User->Init();
        // Runs when an operation is queued, before any answer, so the number of boxes shows
        // whether they were dropped first. -1 means there was no offer yet.
        _queued = Manager().OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& operation) {
            if (dynamic_cast<const OnlineBonusRequest*>(operation->RequestObject()) != nullptr) {
                TasksWhenSent.push_back(Offer != nullptr ? static_cast<int>(Offer->Tasks().size()) : -1);
            }
        });
    }

    ~UserOfferOnlineBonusTest() override
    {
        // The handler captures this fixture, so it is unsubscribed before the members it uses go
        // away.
        _queued.Dispose();
        Offer.reset();
        Game::Static.reset();
    }

    // The offer as the player's list makes it, with boxes at 300, 600 and 1200 seconds (sent out of order).
    void MakeOffer(std::int64_t startAgo, std::int64_t endsIn, const std::string& statuses = R"("", "", "")")
    {
        // The argument is three JSON strings without brackets. They stand in box order, so the
        // first belongs to box 1 although box 3 is written first below.
        const auto status = nlohmann::ordered_json::parse("[" + statuses + "]");
        nlohmann::ordered_json record = {{"id", 9}, {"type", "online"}, {"tm", START + endsIn},
            {"stm", START - startAgo},
            {"tasks", {{"3", {{"tm", 1200}, {"s", status[2]}, {"rits", {{{"id", 1}, {"cnt", 30}}}}}},
                          {"1", {{"tm", 300}, {"s", status[0]}, {"rits", {{{"id", 1}, {"cnt", 10}}}}}},
                          {"2", {{"tm", 600}, {"s", status[1]}, {"advert_id", 4},
                                    {"advert_reward", {{"items", {{{"id", 1}, {"cnt", 40}}}}, {"transl_key", "ad_x2"}}}}}}}};
        nlohmann::ordered_json section = {{"9", record}};
        Game::User->Offers->Update(&section, false);
        // The offer is taken back from the player's list, as the list decides which class a record
        // makes. OnCreate is then called by hand.
        Offer = Game::User->Offers->GetByType<UserOfferOnlineBonus>();
        ASSERT_NE(Offer, nullptr) << "\"online\" makes the online bonus";
        Offer->OnCreate();
    }

    void SetClock(std::int64_t now)
    {
        _clock = now;
        GameTime::SetDirty();
    }

    std::vector<std::string> Statuses() const
    {
        std::vector<std::string> statuses;
        for (const auto& task : Offer->Tasks()) {
            statuses.push_back(task->Status);
        }
        return statuses;
    }

    std::shared_ptr<UserOfferOnlineBonus> Offer;
    // How many boxes the offer held when each online-bonus request was queued.
    std::vector<int> TasksWhenSent;

private:
    std::int64_t _clock = START;
    engine::Disposable _queued;
};

TEST_F(UserOfferOnlineBonusTest, BoxesOpenOnTheTickOnceTheirMarksPassAndTheProgressCountsFromThePreviousMark)
{
    // 650 seconds online pass the marks at 300 and 600 but not the one at 1200.
    MakeOffer(650, 3600);
    std::vector<int> ids;
    for (const auto& task : Offer->Tasks()) {
        ids.push_back(task->Id);
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3})) << "kept in order of their marks";
    EXPECT_EQ(Offer->GetTaskById(2)->AdvertId, 4);
    EXPECT_EQ(Offer->GetTaskById(2)->AdvertTextKey, "ad_x2");
    EXPECT_EQ(Offer->GetTaskById(1)->AdvertId, -1) << "a box without an advert point has none";
    EXPECT_EQ(Offer->TotalTime(), 1200);
    EXPECT_EQ(Offer->OnlineTime(), 650);
    EXPECT_TRUE(Offer->GetTaskById(3)->IsLast());

    // The record left every status empty; it is the tick during these frames that turns reached
    // boxes to "active".
    Frames(60);
    EXPECT_EQ(Statuses(), (std::vector<std::string>{"active", "active", ""}));
    EXPECT_EQ(Offer->CurrentTask()->Id, 1) << "until it is taken";
    EXPECT_EQ(Offer->LastActiveTask()->Id, 2);
    EXPECT_EQ(Offer->OpenIntegerProgress(), 2);
    // Two reached boxes plus the way to the third: (650 - 600) / (1200 - 600) = 50 / 600.
    EXPECT_FLOAT_EQ(Offer->OpenProgress(), 2.0f + 50.0f / 600.0f);
    EXPECT_FLOAT_EQ(Offer->GetTaskProgress(1), 1.0f) << "the first box counts from 0";
    EXPECT_FLOAT_EQ(Offer->GetTaskProgress(3), 50.0f / 600.0f);
    EXPECT_FLOAT_EQ(Offer->GetTaskProgress(4), 0.0f) << "no such box";
    EXPECT_TRUE(TasksWhenSent.empty()) << "nothing is asked while the offer has time";

    Offer->GetTaskById(1)->SetOpened();
    EXPECT_EQ(Offer->CurrentTask()->Id, 2);
    // This partial record carries just a status, so the box's mark and rewards are not sent again.
    Offer->Update(nlohmann::ordered_json::parse(R"({"tasks": {"1": {"s": ""}}})"));
    EXPECT_TRUE(Offer->GetTaskById(1)->IsClosed()) << "the server's status overwrites the local one";
}

TEST_F(UserOfferOnlineBonusTest, APauseOfTheDelayOrMoreRestartsTheClockFromTheLastBoxReached)
{
    const struct {
        const char* name;
        std::int64_t pause;
        std::string statuses;
        std::int64_t startAgo;
    } cases[] = {
        {"a short pause keeps the clock", 29, R"("end", "active", "")", 650},
        {"a pause of the delay goes back to box 2's mark", 30, R"("end", "active", "")", 600},
        {"an opened box counts as reached", 31, R"("end", "end", "")", 600},
        {"no box reached: the clock starts now", 30, R"("", "", "")", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeOffer(650, 3600, c.statuses);
        Offer->OnApplicationFocusWithTime(c.pause);
        EXPECT_EQ(Offer->StartTime, START - c.startAgo);
    }
}

TEST_F(UserOfferOnlineBonusTest, EveryBoxTakenLeavesNoOnlineTimeAndNoIcon)
{
    MakeOffer(5000, 3600, R"("end", "end", "end")");
    EXPECT_TRUE(Offer->IsAllComplete());
    EXPECT_EQ(Offer->OnlineTime(), 0);
    EXPECT_FALSE(Offer->NeedShowIcon());
    EXPECT_EQ(Offer->OpenIntegerProgress(), 3) << "no box is closed";
    // The last box has index 2, and its own share is 0 because a finished offer reports no online
    // time.
    EXPECT_FLOAT_EQ(Offer->OpenProgress(), 2.0f) << "the last box, with no online time";

    // One box not yet taken is enough to bring the icon back.
    MakeOffer(5000, 3600, R"("end", "end", "")");
    EXPECT_TRUE(Offer->NeedShowIcon());
}

TEST_F(UserOfferOnlineBonusTest, TheEndDropsTheBoxesBeforeAskingOnceForANewChain)
{
    MakeOffer(650, 1);
    // The clock lands exactly on the end time, and that already counts as over.
    SetClock(START + 1);
    // The answer is scripted before any frame runs, as the request goes out on a tick. It gives
    // offer 9 a later end, a new start and a single box at 60 seconds.
    _server.Push({200, R"({"users": {"u42": {"info": {"uid": "u42"}, "action": {"9": {"id": 9, "type": "online", "tm": )"
                           + std::to_string(START + 7200) + R"(, "stm": )" + std::to_string(START + 1)
                           + R"(, "tasks": {"1": {"tm": 60}}}}}}})"});
    ASSERT_TRUE(RunUntil([&] { return !_server.Requests().empty(); }, "the new-chain request"));
    EXPECT_EQ(TasksWhenSent, (std::vector<int>{0})) << "the old boxes were gone before the request";
    const engine::json::Value sent = SentJson(_server.Requests().front());
    EXPECT_EQ(sent["action"], "actionrwrs");
    EXPECT_EQ(sent["aid"], 9);
    EXPECT_FALSE(sent.contains("task"));
    // OnRequest is released once the answer has brought new time; until then it holds back a
    // second request.
    ASSERT_TRUE(RunUntil([&] { return !Offer->OnRequest; }, "the new chain"));
    EXPECT_EQ(Offer->Tasks().size(), 1U);
    EXPECT_EQ(Offer->StartTime, START + 1);
}

TEST_F(UserOfferOnlineBonusTest, AnAnswerThatLeavesTheTimeOverStopsTheRequestsForGood)
{
    MakeOffer(650, 1);
    SetClock(START + 1);
    // An empty answer brings no new end time, so OnRequest stays set and the following ticks ask
    // for nothing.
    _server.Push({200, R"({})"});
    ASSERT_TRUE(RunUntil([&] { return !_server.Requests().empty(); }, "the new-chain request"));
    // Leaves room for a retry to show up before the requests are counted.
    Settle(200);
    EXPECT_EQ(_server.Requests().size(), 1U) << "no retry";
    EXPECT_TRUE(Offer->OnRequest);
    EXPECT_TRUE(Offer->IsAllComplete()) << "an empty offer hides its icon";
}

TEST_F(UserOfferOnlineBonusTest, NothingOpensOrIsAskedInTheBackgroundWhileLoadingOrAfterTheIconLeft)
{
    auto& reloader = Game::Instance()->GetGameObject().AddComponent<GameReloader>();
    const struct {
        const char* name;
        bool active;
        bool loaded;
        bool removed;
    } cases[] = {
        {"in the background", false, true, false},
        {"while loading", true, false, false},
        {"after the icon left its panel", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reloader.OnApplicationFocus(c.active);
        Frames(5);
        Game::IsLoaded.SetValue(c.loaded);
        // The clock goes back to START before the offer is made, since the round before left it
        // past the end.
        SetClock(START);
        MakeOffer(650, 1);
        if (c.removed) {
            Offer->OnRemove();
        }
        // By now boxes 1 and 2 are past their marks and the end at START + 1 is over, so both an
        // opening and a request would happen if nothing held them back.
        SetClock(START + 5);
        Frames(150);
        EXPECT_EQ(Statuses(), (std::vector<std::string>{"", "", ""}));
        EXPECT_TRUE(TasksWhenSent.empty());
        // Stops this round's offer before the next one changes focus and loading. In the last case
        // it is the second call for the same offer, so OnRemove has to bear being repeated.
        Offer->OnRemove();
    }
    Game::IsLoaded.SetValue(true);
}

TEST_F(UserOfferOnlineBonusTest, BoxesOnOneMarkCountAsFullOnceReached)
{
    MakeOffer(650, 3600);
    // Moves box 2 onto the mark of box 1, so the span its progress is measured over is 0 and
    // cannot be divided by. The result is then 1 from the mark on (650 seconds) and 0 before it
    // (100 seconds).
    Offer->Update(nlohmann::ordered_json::parse(R"({"tasks": {"2": {"tm": 300}}})"));
    EXPECT_FLOAT_EQ(Offer->GetTaskProgress(2), 1.0f);
    Offer->StartTime = START - 100;
    EXPECT_FLOAT_EQ(Offer->GetTaskProgress(2), 0.0f);
}

} // namespace
