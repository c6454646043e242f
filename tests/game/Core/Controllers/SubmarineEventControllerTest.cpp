// The submarine event's controller against a scripted server: which variant
// is current, its files fetched once, a run's start with its refusals, element
// upgrades, the pass-reward request keys and the reward chain's steps that
// must resolve without a command.

#include "game/Core/Controllers/SubmarineEventFixture.h"

#include "Static/MiniGames/MiniGamesData.h"
#include "Static/MiniGames/SubmarineGameMaps.h"
#include "Static/MiniGames/SubmarineStatic.h"
#include "Static/Items/Item.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Value = engine::json::Value;

class SubmarineEventControllerTest : public test::SubmarineEventFixture {};

// The three steps build on one registry entry. The schedule runs from 10 seconds before NOW to 100
// after it, and it is still running when the room arrives, so the last check shows the room
// winning over a live schedule.
TEST_F(SubmarineEventControllerTest, TheVariantIsTheRoomsElseTheRunningSchedulesElseSubmarine)
{
    EXPECT_EQ(SubmarineEventController::EVENT_NAME(), "submarine") << "no room and no schedule";
    Apply(R"({"time": {"7": {"id": 7, "stime": )" + std::to_string(NOW - 10) + R"(, "etime": )" + std::to_string(NOW + 100)
        + R"(, "game_type": "deep", "available": true}}})");
    EXPECT_EQ(SubmarineEventController::EVENT_NAME(), "deep") << "the running schedule's type";
    Apply(R"({"id": "r1", "Data": {"game_type": "reef", "etm": )" + std::to_string(NOW + 50) + "}}");
    EXPECT_EQ(SubmarineEventController::EVENT_NAME(), "reef") << "the room's type comes first";
}

TEST_F(SubmarineEventControllerTest, TheVariantsThreeFilesAreFetchedOnceAndStored)
{
    // The answer carries just one of the three files asked for. That is enough for the variant to
    // count as stored, which the second call relies on.
    _server.Push({200, R"({"files": {"submarine_maps.json": {"data": {"2": {"id": 2, "fuel": 1}}, "crc32": 7}}})"});
    bool first = false;
    SubmarineEventController::TryGetStatic().Done([&first] { first = true; });
    ASSERT_TRUE(RunUntil([&first] { return first; }, "the files"));
    const auto asked = Sent("getfiles");
    ASSERT_EQ(asked.size(), 1u);
    std::vector<std::string> names;
    for (const auto& file : asked[0]["files"]) {
        names.push_back(file.value("name", ""));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"submarine.json", "submarine_settings.json", "submarine_maps.json"}));

    // The flag is checked without running a frame, so the promise must be resolved already when it
    // is returned.
    bool second = false;
    SubmarineEventController::TryGetStatic().Done([&second] { second = true; });
    EXPECT_TRUE(second) << "stored already: resolved at once";
    Settle();
    EXPECT_EQ(Sent("getfiles").size(), 1u) << "nothing sent the second time";
}

// A file that does not read must not cost the variant the files after it:
// they are never asked for again once the variant holds any of its files.
TEST_F(SubmarineEventControllerTest, AFileAtFaultLeavesTheVariantsOtherFilesRead)
{
    // The first file's "levels" is a text where the element's levels are expected, so that file
    // fails to read. The two after it are sound and must still arrive.
    _server.Push({200, R"({"files": {)"
                       R"("submarine.json": {"data": {"1": {"id": 1, "#id": "Hull", "levels": "many"}}, "crc32": 1}, )"
                       R"("submarine_settings.json": {"data": {"fuel_item": {"data": {"1": {"item": 1601}}}}, "crc32": 2}, )"
                       R"("submarine_maps.json": {"data": {"2": {"id": 2, "fuel": 1}}, "crc32": 3}}})"});
    // Two flags are needed: settled ends the wait whichever way the promise goes, and resolved
    // tells which way it went. With resolved alone, a rejection would look like an answer that
    // never came.
    bool settled = false;
    bool resolved = false;
    SubmarineEventController::TryGetStatic().Done(
        [&] { settled = resolved = true; }, [&settled](const std::exception_ptr&) { settled = true; });
    ASSERT_TRUE(RunUntil([&settled] { return settled; }, "the files"));
    EXPECT_TRUE(resolved) << "the files that read are there to play with";
    ASSERT_NE(SubmarineEventController::FuelItem(), nullptr) << "the settings after the faulty file";
    EXPECT_EQ(SubmarineEventController::FuelItem()->Id, FUEL);
    const auto record = Game::Static->MiniGamesData->GetSubmarine("submarine");
    ASSERT_NE(record->Maps, nullptr) << "the maps after the faulty file";
    EXPECT_NE(record->Maps->GetById(2), nullptr);
}

// The player holds 3 fuel and map 2 costs 1, so 2 are left. The promise is resolved at the same
// moment, before the command has gone out with the queue.
TEST_F(SubmarineEventControllerTest, StartingARunTakesTheMapsFuelAtOnceAndQueuesTheStart)
{
    StoreFiles();
    Room(R"("next_map": 2)");
    const engine::Promise<void> started = SubmarineEventController::StartGame();
    EXPECT_EQ(Count(FUEL), 2) << "taken before the command is even sent";
    EXPECT_TRUE(started.IsResolved());
    ASSERT_TRUE(RunUntil([this] { return !Sent("submarine_map_start").empty(); }, "the start"));
    EXPECT_EQ(Sent("submarine_map_start")[0]["id"], 2);
}

// Both cases have the files and 3 fuel at hand, so neither missing files nor missing fuel can be
// the reason for the refusal. The stored maps end at 3, which makes 9 an id without a map.
TEST_F(SubmarineEventControllerTest, AStartWithoutItsRoomPlayerOrMapIsRefusedTakingAndSendingNothing)
{
    struct Case {
        const char* what;
        std::string me;
        bool room;
    };
    StoreFiles();
    for (const Case& c : {Case{"no room", "", false}, Case{"no map of the next id", R"("next_map": 9)", true}}) {
        if (c.room) {
            Room(c.me);
        } else {
            // Drops the room, so the start finds no current submarine.
            State->Free();
        }
        const engine::Promise<void> started = SubmarineEventController::StartGame();
        EXPECT_TRUE(started.IsRejected()) << c.what;
        EXPECT_EQ(Count(FUEL), 3) << c.what;
    }
    // Leaves time for the queue to send, since a command wrongly queued would not be on the wire
    // yet.
    Settle();
    EXPECT_TRUE(Sent("submarine_map_start").empty());
}

// Map 1 is free and would leave all 3 fuel. Test level 3 costs 2, so the single fuel left shows
// which map was paid for, and the command's id agrees.
TEST_F(SubmarineEventControllerTest, ATesterStartsTheTestLevelsMapWhateverTheNextMapSays)
{
    StoreFiles();
    Room(R"("next_map": 1)");
    Game::User->SetTester(true);
    GlobalMiniGames::SetSubmarineTestLevel(3);
    SubmarineEventController::StartGame();
    EXPECT_EQ(Count(FUEL), 1) << "map 3's fuel";
    ASSERT_TRUE(RunUntil([this] { return !Sent("submarine_map_start").empty(); }, "the start"));
    EXPECT_EQ(Sent("submarine_map_start")[0]["id"], 3);
}

TEST_F(SubmarineEventControllerTest, AnUpgradeIsPaidAndQueuedOnlyWhenHeldAndBelowTheTop)
{
    StoreFiles();
    // The hull starts at level 2 of at most 3, so exactly one upgrade is possible.
    Room(R"("upgrd": {"1": 2})");
    const auto me = State->CurrentSubmarine()->CurUserSubmarineData();
    // Taken while the hull is at level 2 and used for all three attempts, so the last one asks for
    // a level the hull already has.
    const auto level3 = me->GetUpgradeElementLevel(1)->NextLevel();

    // Level 3 costs 9 parts: 4 are too few, and 20 leave 11 after paying.
    Hold(PART, 4);
    EXPECT_TRUE(SubmarineEventController::OnUpgradeElement(level3).IsRejected()) << "short of parts";
    EXPECT_EQ(me->GetUpgradeLevelByElementId(1), 2);
    EXPECT_EQ(SubmarineEventController::CanUpgradeAnyElement(), nullptr);

    Hold(PART, 20);
    // The answer is the element's present level, not the one to buy, and null when no element can
    // be upgraded.
    EXPECT_EQ(SubmarineEventController::CanUpgradeAnyElement(), me->GetUpgradeElementLevel(1));
    EXPECT_TRUE(SubmarineEventController::OnUpgradeElement(level3).IsResolved());
    EXPECT_EQ(me->GetUpgradeLevelByElementId(1), 3);
    EXPECT_EQ(Count(PART), 11);
    EXPECT_TRUE(SubmarineEventController::OnUpgradeElement(level3).IsRejected()) << "at the top";
    EXPECT_EQ(Count(PART), 11) << "nothing taken at the top";
    EXPECT_EQ(SubmarineEventController::CanUpgradeAnyElement(), nullptr);

    ASSERT_TRUE(RunUntil([this] { return !Sent("submarine_upgrade").empty(); }, "the upgrade"));
    Settle();
    // Three attempts and one command: the two refusals queued nothing. Its "p" is the element's
    // id.
    ASSERT_EQ(Sent("submarine_upgrade").size(), 1u);
    EXPECT_EQ(Sent("submarine_upgrade")[0]["p"], 1);
}

TEST_F(SubmarineEventControllerTest, APassRewardAsksByTidOrPtidOrForEverythingDue)
{
    StoreFiles();
    Room(R"("thr": {"1": {"cnt": 0, "its": [{"id": 1, "cnt": 5}]}, "2": {"cnt": 10, "its": [{"id": 1, "cnt": 9}]}},
        "prm_thr": {"1": {"cnt": 0, "its": [{"id": 2, "cnt": 1}]}}, "prm": 1)");
    // The coins are the score that the thresholds are measured by: 20 reach the step at 10, and
    // the 5 held at the end do not.
    Hold(COIN, 20);
    const auto thresholds = State->CurrentMiniGame->Thresholds;
    // A null threshold asks for everything due, and a null key means that the command must carry
    // neither of the two keys.
    struct Case {
        const char* what;
        std::shared_ptr<MiniGameThreshold> threshold;
        bool premium;
        const char* key;
    };
    for (const Case& c : {Case{"a free step", thresholds->GetById(2), false, "tid"},
             Case{"a premium step", thresholds->GetById(1), true, "ptid"}, Case{"everything due", nullptr, false, nullptr}}) {
        // The server keeps the requests of the earlier cases, so each case is measured against the
        // count before it.
        const std::size_t before = Sent("submarine_threshold_reward").size();
        bool answered = false;
        SubmarineEventController::OnGetThreshold(c.threshold, c.premium).Done([&answered](const auto&) { answered = true; });
        ASSERT_TRUE(RunUntil([&answered] { return answered; }, c.what));
        const auto sent = Sent("submarine_threshold_reward");
        ASSERT_EQ(sent.size(), before + 1) << c.what;
        // A null key becomes an empty text, which equals neither name, so both keys are then
        // expected to be absent.
        EXPECT_EQ(sent.back().contains("tid"), std::string(c.key ? c.key : "") == "tid") << c.what;
        EXPECT_EQ(sent.back().contains("ptid"), std::string(c.key ? c.key : "") == "ptid") << c.what;
        if (c.key != nullptr) {
            EXPECT_EQ(sent.back()[c.key], c.threshold->Id) << c.what;
        }
    }

    Hold(COIN, 5);
    EXPECT_TRUE(SubmarineEventController::OnGetThreshold(thresholds->GetById(2), false).IsRejected())
        << "a step the score does not reach";
}

// Each case lacks one thing the reward needs: the room, the first threshold, that threshold's
// reward being taken, or a prize not yet received. In the cases with a room both of its end times
// have passed, so a running event is not what holds the command back.
TEST_F(SubmarineEventControllerTest, TheRoomRewardResolvesWithoutACommandWhenItIsNotDue)
{
    StoreFiles();
    struct Case {
        const char* what;
        std::string me;
        bool room;
    };
    for (const Case& c : {Case{"no room", "", false}, Case{"no first threshold", "", true},
             Case{"first threshold's reward untaken", R"("thr": {"1": {"cnt": 0, "its": [{"id": 1, "cnt": 5}]}})", true},
             Case{"prize already got", R"("thr": {"1": {"cnt": 0, "end": 1}}, "end": 1)", true}}) {
        if (c.room) {
            Room(c.me, -10, -5);
        } else {
            State->Free();
        }
        bool done = false;
        // No frame runs between the call and the check, so the promise has to resolve without
        // waiting for the server.
        SubmarineEventController::TryGetRoomReward().Done([&done] { done = true; });
        EXPECT_TRUE(done) << c.what;
    }
    Settle();
    EXPECT_TRUE(Sent("submarine_reward").empty());
}

TEST_F(SubmarineEventControllerTest, TheRatingRewardIsAskedOnceAndNotWhenAlreadyTaken)
{
    StoreFiles();
    // The player's rating is marked as taken and both end times have passed, so the mark alone is
    // what keeps the command from being sent.
    Room(R"("rating": "taken")", -10, -5);
    bool done = false;
    SubmarineEventController::TryGetRatingReward().Done([&done] { done = true; });
    EXPECT_TRUE(done);
    Settle();
    EXPECT_TRUE(Sent("submarine_rating_reward").empty());
}

// Ending needs a room whose times have passed and whose prize has been received. The scripted drop
// has negative counts alone, coins and fuel taken back. The second half applies a room that still
// runs with its default times and expects the count of end commands to stay at one.
TEST_F(SubmarineEventControllerTest, TheEndOfTheEventClearsTheRoomAndAnAllNegativeDropShowsNothing)
{
    StoreFiles();
    Room(R"("end": 1)", -10, -5);
    // The "end" key in the player's data is what marks the prize as received; the end step depends
    // on it.
    ASSERT_TRUE(State->IsGotPrize());
    _server.Push({200, R"({"responses": [{"drop": [{"drop": [{"id": 1602, "cnt": -20}, {"id": 1601, "cnt": -2}]}]}]})"});
    bool done = false;
    SubmarineEventController::TryEndEvent().Done([&done] { done = true; });
    ASSERT_TRUE(RunUntil([&done] { return done; }, "the end of the event"));
    EXPECT_EQ(Sent("submarine_end").size(), 1u);
    EXPECT_EQ(State->CurrentMiniGame, nullptr) << "the room is cleared before the answer is applied";

    // Still running: the end step sends nothing.
    Room({});
    bool second = false;
    SubmarineEventController::TryEndEvent().Done([&second] { second = true; });
    EXPECT_TRUE(second);
    Settle();
    EXPECT_EQ(Sent("submarine_end").size(), 1u);
}

} // namespace
