// The party model: its record applied key by key, the guests it keeps, its
// phases and timer texts, a task completed locally with its command, the
// leaderboard pushes it routes.

#include "game/User/Offers/Party/PartyFixture.h"

#include "Network/Queries/ServerObjects/Party/PartyStaticData.h"
#include "User/Offers/Party/GuestTask.h"
#include "User/Offers/Party/PartyGuest.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Feeds JSON records to a party offer and checks the state, timer texts, events and commands that
// come out. The base fixture supplies the party, the held items and the queue of commands, while
// this class adds record builders and a list of completed tasks. A typical test applies a record,
// may set the progress or times directly, calls one party method and then reads both the model and
// the queue. The derived class at the end adds static data and a server address, so that the end
// of the offer can be run too.
class UserStoryOfferPartyTest : public test::PartyFixture {
protected:
    UserStoryOfferPartyTest()
    {
        // Registered in the constructor, so the first completion in a test body is already
        // recorded. The pair keeps the task and the event's own flag for whether the guest has
        // nothing left to do.
        EventController::AddListener(EventController::EventDelegate<PartyEvents::TaskCompleted>(
            this, [this](const PartyEvents::TaskCompleted& event) { Completed.emplace_back(event.Task, event.IsAllCompleted); }));
    }

    void Apply(const std::string& text) { Party->Update(engine::json::Value::parse(text)); }
    // Returns one bare member without outer braces, so several can be joined by commas inside a
    // "task" object. Guest(4, "[]") gives "4": {"island": 201, "data": {"guest_id": "g4",
    // "subtasks": []}}.
    static std::string Guest(int id, const std::string& subtasks)
    {
        return "\"" + std::to_string(id) + R"(": {"island": 201, "data": {"guest_id": "g)" + std::to_string(id)
            + R"(", "subtasks": )" + subtasks + "}}";
    }
    // The item id is spelled out inside the literal, yet the tests count payments through DISH.
    // The two have to stay equal, or completing the task would not lower the count that is
    // checked.
    static constexpr const char* DISH_TASK = R"({"type": 1, "stars": 2, "in_items": [{"id": 1730, "cnt": 1}]})";

    std::vector<std::pair<std::shared_ptr<const GuestTask>, bool>> Completed;
};

TEST_F(UserStoryOfferPartyTest, TheRecordsKeysApplyAndEveryRecordRaisesAnUpdate)
{
    Apply(R"({"id": 77, "task": {)" + Guest(1, "[]") + "," + Guest(-1, "[]") + R"(}, "store_level": 2, "ctm": 5,
        "room_progress": {"9": {"progress": 4, "progress_tm": 3}}})");
    EXPECT_EQ(Party->PartyId, 77);
    EXPECT_EQ(Party->AllGuests.size(), 2u);
    EXPECT_EQ(Party->Storage->StorageLevel, 2);
    EXPECT_EQ(Party->PartyEndExtraTime, 5);
    // The entry's body carries no user id, so the 9 has to come from its key in "room_progress".
    EXPECT_EQ(Party->LeaderboardSavedProgress->LeaderboardSavedProgressByUserId.find(9)->second->UserId, 9);
    // Five keys in one record still raise a single update; the event belongs to the record, not to
    // its keys.
    EXPECT_EQ(PartyUpdates, 1);

    Apply(R"({"ctm": 900})");
    EXPECT_EQ(Party->PartyEndExtraTime, 900);
    EXPECT_EQ(Party->PartyId, 77) << "absent keys keep their state";
    EXPECT_EQ(Party->AllGuests.size(), 2u);
    EXPECT_EQ(PartyUpdates, 2) << "a record with only \"ctm\" still raises the update";

    Apply(R"({"task": {)" + Guest(1, "[]") + "}}");
    EXPECT_EQ(Party->AllGuests.size(), 2u) << "a guest seen before is updated, not added";
}

TEST_F(UserStoryOfferPartyTest, TheMainGuestIsListedOnlyDuringItsStage)
{
    // The negative id is what marks the main guest. It is second in the record, which leaves guest
    // 3 at index 0 of AllGuests.
    Apply(R"({"task": {)" + Guest(3, "[]") + "," + Guest(-2, "[]") + "}}");
    ASSERT_NE(Party->MainGuest(), nullptr);
    EXPECT_EQ(Party->MainGuest()->Id, -2);
    EXPECT_EQ(Party->GetTaskById(3), Party->AllGuests[0]);
    EXPECT_EQ(Party->GetTaskById(4), nullptr);
    // AllGuests holds both, but outside the main guest's stage Guests() leaves out the one with
    // the negative id.
    ASSERT_EQ(Party->Guests().size(), 1u);
    EXPECT_EQ(Party->Guests()[0]->Id, 3);

    // The stage is set by hand and no new record is applied, so Guests() has to follow the current
    // stage when it is called.
    Party->Progress->Stage = PartyStage::MainGuest;
    EXPECT_EQ(Party->Guests().size(), 2u);
    EXPECT_EQ(Party->IslandId(), 201) << "the first guest's island";
}

TEST_F(UserStoryOfferPartyTest, PhasesFollowTheMainAndTheExtraTimer)
{
    struct Case {
        const char* Name;
        std::int64_t MainLeft, ExtraLeft;
        bool MainTimer, ExtraTime, NeedEnd;
        std::int64_t Shown; // -1: "completed"
    };
    // The extra timer counts as on while the main one still runs, as the first row shows, and the
    // text then prefers the main time. A timer with 0 seconds left is already over: 0 and 125 show
    // 125, while 0 and 0 show "completed" and ask for the end.
    const Case cases[] = {
        {"running", 3700, 7200, true, true, false, 3700},
        {"extra time", 0, 125, false, true, false, 125},
        {"last extra second", 0, 1, false, true, false, 1},
        {"over", 0, 0, false, false, true, -1},
        {"long over", -50, -40, false, false, true, -1},
    };
    for (const Case& c : cases) {
        // Both ends are absolute times, so the row's seconds are added to the fixture's Now; a
        // negative row puts the end in the past.
        Party->TimeEnd = Now + c.MainLeft;
        Party->PartyEndExtraTime = Now + c.ExtraLeft;
        EXPECT_EQ(Party->IsMainTimer(), c.MainTimer) << c.Name;
        EXPECT_EQ(Party->IsExtraTime(), c.ExtraTime) << c.Name;
        EXPECT_EQ(Party->NeedEnd(), c.NeedEnd) << c.Name;
        EXPECT_EQ(Party->NeedAlarm(), c.NeedEnd) << c.Name << ": no island, nothing to start";
        EXPECT_EQ(Party->TimeLeftString(),
            c.Shown < 0 ? Game::Localize("completed") : TextFormatting::GetCharNumericTime(c.Shown, true, 2, false, false))
            << c.Name;
    }
}

TEST_F(UserStoryOfferPartyTest, WithoutGuestsOrDataThePartyHasNoIslandAndNoGoods)
{
    EXPECT_EQ(Party->IslandId(), 0);
    EXPECT_EQ(Party->GetUserStory(), nullptr);
    EXPECT_FALSE(Party->NeedInit());
    EXPECT_TRUE(Party->GoToIsland().IsResolved()) << "going nowhere";

    EXPECT_FALSE(Party->HasPremiumSkin(1));
    // Starts at -1 so that the check below proves the call writes 0 even when it finds no
    // position.
    int have = -1;
    EXPECT_EQ(Party->GetPositionByType(1, have), nullptr);
    EXPECT_EQ(have, 0);
    EXPECT_TRUE(Party->GetStorageItemTypes().empty());
}

TEST_F(UserStoryOfferPartyTest, ACompletedTaskIsPaidCountedAndQueued)
{
    Hold({{DISH, 3}});
    Apply(R"({"task": {)" + Guest(4, std::string("[") + DISH_TASK + "," + DISH_TASK + "]") + "}}");
    // The two tasks bring 2 + 2 = 4 stars, which stays below this goal of 10.
    Party->Progress->NeedStars = 10;
    const auto guest = Party->GetTaskById(4);
    ASSERT_NE(guest, nullptr);
    ASSERT_EQ(guest->SubTasks.size(), 2u);
    // Taken beforehand because the check is on the gain, whatever the pass held at the start.
    const int passStars = Party->BattlePass->Stars.Value();

    // The second task is completed first, so the command's "subtask" must be 1, its index counted
    // from zero. One dish is paid, 3 to 2, and the two stars go both to the party and to the
    // battle pass.
    Party->CompleteTask(guest->SubTasks[1]);
    EXPECT_EQ(Items().Get(DISH, 1), 2);
    EXPECT_EQ(Party->Progress->Stars, 2);
    EXPECT_EQ(Party->BattlePass->Stars.Value(), passStars + 2);
    EXPECT_TRUE(guest->SubTasks[1]->IsCompleted);
    ASSERT_EQ(Completed.size(), 1u);
    EXPECT_EQ(Completed[0].first, guest->SubTasks[1]);
    EXPECT_FALSE(Completed[0].second);
    ASSERT_EQ(Queued.size(), 1u);
    EXPECT_EQ(Queued[0].value("action", ""), "story_action_subtask_end");
    EXPECT_EQ(Queued[0].value("aid", 0), OFFER);
    EXPECT_EQ(Queued[0].value("task", 0), 4);
    // The fallback is -1 because 0 is a valid index and would hide a missing key.
    EXPECT_EQ(Queued[0].value("subtask", -1), 1);

    Party->CompleteTask(guest->SubTasks[0]);
    EXPECT_TRUE(Completed[1].second) << "all of the guest's tasks are done";
}

TEST_F(UserStoryOfferPartyTest, TheMainGuestsLastTaskEndsItsStageWithoutACommand)
{
    Hold({{DISH, 1}});
    Apply(R"({"task": {)" + Guest(-1, std::string("[") + DISH_TASK + "]") + "}}");
    Party->Progress->Stage = PartyStage::MainGuest;
    // This is the main guest's single task, so completing it also finishes the stage. The queue
    // then holds the subtask's command and nothing for the stage change.
    Party->CompleteTask(Party->MainGuest()->SubTasks[0]);
    EXPECT_TRUE(Party->Progress->IsStageStarsCollect());
    EXPECT_EQ(Actions(), (std::vector<std::string>{"story_action_subtask_end"}));
}

TEST_F(UserStoryOfferPartyTest, TheGlobalSectionsRoomEntryOfThisPartyUpdatesBothBoards)
{
    Party->AddListeners();
    UserData::SaRoom rooms;
    // Room entries are keyed by offer id, so a neighbouring id must leave this party's boards
    // untouched.
    rooms[OFFER + 1] = engine::json::Value::parse(R"({"rating": {"1": {"score": 5}}})");
    Game::User->OnGlobalSaRoomUpdate.Invoke(rooms);
    EXPECT_FALSE(Party->LeaderboardGlobalRating->HasData()) << "another party's entry";

    // The other party's entry stays in the map, so the score of 9 rather than 5 shows that the
    // right key was read.
    rooms[OFFER] = engine::json::Value::parse(R"({"plrs": {"7": {"progress": 3}}, "rating": {"1": {"score": 9}}})");
    Game::User->OnGlobalSaRoomUpdate.Invoke(rooms);
    EXPECT_EQ(Party->LeaderboardRoomRating->RoomPlayersByUserId->size(), 1u);
    EXPECT_EQ(Party->LeaderboardGlobalRating->Rating->find(1)->second.Score, 9);

    rooms[OFFER] = engine::json::Value::parse(R"({"plrs": {}})");
    Game::User->OnGlobalSaRoomUpdate.Invoke(rooms);
    // Having data and having rows are separate: HasData stays true after an entry without
    // "rating", although the rows of the earlier push are gone.
    EXPECT_TRUE(Party->LeaderboardGlobalRating->HasData());
    EXPECT_TRUE(Party->LeaderboardGlobalRating->Rating->empty()) << "an entry without a rating empties it";

    Party->RemoveListeners();
    rooms[OFFER] = engine::json::Value::parse(R"({"rating": {"1": {"score": 1}}})");
    Game::User->OnGlobalSaRoomUpdate.Invoke(rooms);
    EXPECT_TRUE(Party->LeaderboardGlobalRating->Rating->empty()) << "no longer listening";
}

} // namespace

namespace {

// The party's end with the premium pass bought and no window to show: the
// storage's goods are sold at their coin price, cleared with one command,
// and the end command goes out alone after them.
class UserStoryOfferPartyEndTest : public UserStoryOfferPartyTest {
protected:
    UserStoryOfferPartyEndTest()
    {
        // A command sent alone needs a server to go to; the batch is never answered here.
        Game::Network->QueryManager->Server = "http://127.0.0.1:9/";
        // Static data gives storage type 1 the value "partyfood"; the base test shows that without
        // data the party has no storage types at all.
        Party->Static = std::make_shared<PartyStaticData>();
        Party->Static->LoadWithCrc(
            *test::AnswerPart({{"party.json", R"({"store_item_types": {"data": {"1": {"val": "partyfood"}}}})"}}));
        Apply(R"({"prm": true})");
    }
    void End()
    {
        // A failure is swallowed and leaves Ended false, so Ended turns true on success alone. The
        // frames afterwards let the steps of the chain run and queue their commands.
        Party->EndOffer().Done([this] { Ended = true; }, [](const std::exception_ptr&) {});
        Frames(3);
    }
    bool Ended = false;
};

TEST_F(UserStoryOfferPartyEndTest, TheStorageIsSoldForItsCoinsBeforeTheEndCommand)
{
    struct Case {
        const char* Name;
        int Dishes;
        std::vector<std::string> Sent;
        int Coins;
    };
    // Three dishes at 5 coins give 15, and the clear command goes before the end. An empty storage
    // skips the clear command altogether.
    const Case cases[] = {
        {"an empty storage", 0, {"story_action_end"}, 0},
        {"three dishes at 5 coins", 3, {"story_action_clear_store", "story_action_end"}, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Queued.clear();
        // Both rows share one party and one set of items, so the coins, item 1, are put back to 0
        // along with the new dish count.
        Hold({{DISH, c.Dishes}, {1, 0}});
        End();
        EXPECT_EQ(Actions(), c.Sent);
        EXPECT_EQ(Queued.back().value("id", 0), OFFER);
        EXPECT_EQ(Items().Get(DISH, 1), 0);
        EXPECT_EQ(Items().Get(1, 1), c.Coins);
        // With no dishes the first queued command is the end itself, which has no goods to check.
        // Otherwise "items" maps the item id, as text, to the amount sold.
        if (c.Dishes > 0) {
            EXPECT_EQ(Queued[0]["items"].value(std::to_string(DISH), 0), c.Dishes);
        }
        EXPECT_FALSE(Ended) << "the end waits for its answer";
    }
}

} // namespace
