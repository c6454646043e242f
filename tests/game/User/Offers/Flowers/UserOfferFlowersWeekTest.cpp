// A flower week as its records build it: the days each edition has, their order
// and the current one, the day states, the waiting rewards, the start time and
// the building a week waits for, and the reward entities of "eid".

#include "game/User/Offers/Flowers/FlowersFixture.h"

#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "User/Map/UserMapObject.h"
#include "User/Offers/Flowers/UserOfferFlowersWeek.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

// Each test writes a week's record as text, has OneWeek build an offer around it and reads the
// answers off the week and its days. The offer is held in _offer, and the week is handed out by
// reference into it. The constructor puts a fresh entity table into Game::Static, which AddEntity
// fills before a record names those ids in "eid" or "build_eid". Where a week has to change after
// it was built, the test acts on the same offer with a second record or a new map object.
class UserOfferFlowersWeekTest : public test::FlowersFixture {
protected:
    UserOfferFlowersWeekTest() { Game::Static->Entities = std::make_shared<Entities>(); }

    static std::shared_ptr<Entity> AddEntity(int id, const std::string& model)
    {
        auto entity = Entity::EntityBuilder().SetModelId(model).Build();
        // The builder is given only the model, so the id is set here and has to equal the table
        // key below.
        entity->Id = id;
        (*Game::Static->Entities->All)[id] = entity;
        return entity;
    }

    // Reduces the days to their ids and keeps their order, so a comparison checks the order as
    // well as the members.
    static std::vector<int> Ids(const std::vector<const UserOfferFlowersDay*>& days)
    {
        std::vector<int> ids;
        for (const auto* day : days) {
            ids.push_back(day->Id);
        }
        return ids;
    }

    // The one week of an offer of `type` at `step`, from the week's record text.
    const UserOfferFlowersWeek& OneWeek(const std::string& type, int step, const std::string& week)
    {
        // The table tests call this in a loop. Emptying the player's list keeps the offer of the
        // previous case from being met again by the next MakeOffer.
        Game::User->Offers->All.clear();
        _offer = MakeOffer(type, step, 3600, {{"1", nlohmann::ordered_json::parse(week)}});
        // The fatal ASSERT macros need a function returning void, so a helper that returns a
        // reference has to use EXPECT.
        EXPECT_EQ(_offer->Weeks.size(), 1U);
        return *_offer->Weeks.front();
    }

    // Keeps alive the week that OneWeek returns by reference. The next OneWeek call replaces it,
    // so a reference from an earlier call must not be read after that.
    std::shared_ptr<UserOfferFlowers> _offer;
};

TEST_F(UserOfferFlowersWeekTest, TheFirstRecordMakesEveryDayOfTheEditionAndLaterKeysOutsideAreIgnored)
{
    struct Case {
        const char* Type;
        std::vector<int> Days;
    };
    const Case cases[] = {{"fw", {1, 2, 3, 4, 5}}, {"fw2", {1, 2, 3, 4}}, {"fw_ny", {1, 2, 3, 4}}};
    for (const Case& c : cases) {
        // The keys come as 3, 1, 9 and ordered_json keeps that order, so ids running 1, 2, 3 and
        // on show that the order comes from the edition. Day 9 belongs to none of the three
        // editions.
        const auto& week = OneWeek(c.Type, 1, R"({"task": {"3": {"cnt": 3}, "1": {"cnt": 1}, "9": {"cnt": 9}}})");
        std::vector<int> ids;
        for (const auto& day : week.Days) {
            ids.push_back(day.Id);
        }
        EXPECT_EQ(ids, c.Days) << c.Type;
        ASSERT_NE(week.GetDayById(3), nullptr);
        EXPECT_EQ(week.GetDayById(3)->NeedCnt, 3) << c.Type;
        EXPECT_EQ(week.GetDayById(1)->NeedCnt, 1) << c.Type;
        EXPECT_EQ(week.GetDayById(9), nullptr) << c.Type;
        EXPECT_EQ(week.Days.front().OfferType, c.Type) << "the days carry the type for their titles";
    }
}

TEST_F(UserOfferFlowersWeekTest, TheCurrentDayIsTheFirstNotTakenAndOnlyDaysUpToItAreActive)
{
    struct Case {
        const char* Name;
        int Step;
        const char* Week;
        int CurDay;
        std::vector<UserOfferFlowersDay::State> States;
    };
    using S = UserOfferFlowersDay::State;
    // With days 1 and 2 ended, day 3 is current and active and days 4 and 5 stay inactive. With
    // all five ended there is no open day left, and the current one rests on the last, 5, instead
    // of being null. At step 0 the current day still moves on to 2, yet every state is Inactive,
    // even that of day 1, which has ended.
    const Case cases[] = {
        {"days 1 and 2 taken", 1, R"({"task": {"2": {"end": 1}, "1": {"end": 1}}})", 3,
            {S::Completed, S::Completed, S::Active, S::Inactive, S::Inactive}},
        {"every day taken", 1,
            R"({"task": {"1": {"end": 1}, "2": {"end": 1}, "3": {"end": 1}, "4": {"end": 1}, "5": {"end": 1}}})", 5,
            {S::Completed, S::Completed, S::Completed, S::Completed, S::Completed}},
        {"a week the server has not opened", 0, R"({"task": {"1": {"end": 1}}})", 2,
            {S::Inactive, S::Inactive, S::Inactive, S::Inactive, S::Inactive}},
    };
    for (const Case& c : cases) {
        const auto& week = OneWeek("fw", c.Step, c.Week);
        ASSERT_NE(week.CurDay, nullptr) << c.Name;
        EXPECT_EQ(week.CurDay->Id, c.CurDay) << c.Name;
        std::vector<S> states;
        for (const auto& day : week.Days) {
            states.push_back(day.Status());
        }
        EXPECT_EQ(states, c.States) << c.Name;
    }
}

TEST_F(UserOfferFlowersWeekTest, ADayThatNeedsNothingNeverWaitsForItsReward)
{
    // Day 1 has 0 of 0, which a plain comparison of progress with need would take for done. Day 2
    // has 3 of 2 and waits, day 3 is done and taken, day 4 has 1 of 2, and day 5 is not in the
    // record at all.
    const auto& week = OneWeek("fw", 1,
        R"({"task": {"1": {"cnt": 0, "prg": 0}, "2": {"cnt": 2, "prg": 3}, "3": {"cnt": 2, "prg": 2, "end": 1}, "4": {"cnt": 2, "prg": 1}}})");
    EXPECT_FALSE(week.GetDayById(1)->CanGetReward());
    EXPECT_EQ(Ids(week.GetCompletedButNotRewardedDays()), std::vector<int>{2});
    // This list joins the waiting day 2 and the taken day 3, while the lists on either side hold
    // one of them each.
    EXPECT_EQ(Ids(week.GetCompletedOrCanGetRewardDays()), (std::vector<int>{2, 3}));
    EXPECT_EQ(Ids(week.GetCompletedDays()), std::vector<int>{3});
    EXPECT_EQ(_offer->GetCountRewardToTake(), 1);
}

TEST_F(UserOfferFlowersWeekTest, TheStartTimeLeftStopsAtNought)
{
    struct Case {
        std::int64_t StartsIn;
        std::int64_t Left;
        bool NeedInit;
    };
    // The record's "stm" is START plus the offset, so 100 ahead leaves 100, and 500 behind gives 0
    // and not -500. The middle case fixes the edge: with exactly nothing left the week already
    // needs its init.
    for (const Case& c : {Case{100, 100, false}, Case{0, 0, true}, Case{-500, 0, true}}) {
        const auto& week = OneWeek("fw", 0, R"({"stm": )" + std::to_string(START + c.StartsIn) + "}");
        EXPECT_EQ(week.StartTimeLeft(), c.Left) << c.StartsIn;
        EXPECT_EQ(week.IsNeedInit(), c.NeedInit) << c.StartsIn;
    }
}

TEST_F(UserOfferFlowersWeekTest, AWeekWaitingForABuildingIsReadyOnceThePlayerStartsIt)
{
    const auto pavilion = AddEntity(70, "flower_pavilion");
    const auto other = AddEntity(71, "bench");
    // The start time 1 is long past, so the building 70 is the only thing that still holds the
    // week back.
    const auto& week = OneWeek("fw", 0, R"({"stm": 1, "build_eid": 70})");
    EXPECT_FALSE(week.IsNeedEntityBuilded());
    EXPECT_FALSE(week.IsNeedInit());

    // The map event goes to the offer, and the effect is read on its week. What counts is the
    // entity's id, 71 here and 70 below, not the object's own number.
    _offer->OnMapObjectNew(UserMapObject(1, other, nullptr));
    EXPECT_FALSE(week.IsNeedInit()) << "another building does not count";
    _offer->OnMapObjectNew(UserMapObject(2, pavilion, nullptr));
    EXPECT_TRUE(week.IsNeedInit());
}

TEST_F(UserOfferFlowersWeekTest, RewardEntitiesAreAppendedInOrderAndUnknownPartsSkipped)
{
    AddEntity(12, "orangery_spring");
    AddEntity(34, "flower_bed");
    struct Case {
        const char* Eid;
        std::vector<int> Ids;
    };
    // The third text mixes in a part that is no number, an id without an entity and an empty part.
    // Each is dropped without ending the reading, so 34 is still found after them.
    const Case cases[] = {{"12:34", {12, 34}}, {"34", {34}}, {"12:x:99::34", {12, 34}}, {"", {}}};
    for (const Case& c : cases) {
        const auto& week = OneWeek("fw", 1, R"({"eid": ")" + std::string(c.Eid) + R"("})");
        std::vector<int> ids;
        for (const auto& entity : week.RewardEntities) {
            ids.push_back(entity->Id);
        }
        EXPECT_EQ(ids, c.Ids) << c.Eid;
    }
    const auto& week = OneWeek("fw", 1, R"({"eid": "12:34", "mode": "parrot"})");
    // The orangery can only come from entity 12, whose model is "orangery_spring", and the parrot
    // from "mode". With both present the animation is named after the parrot.
    EXPECT_TRUE(week.HaveOrangery());
    EXPECT_TRUE(week.HaveParrot());
    EXPECT_EQ(week.AnimName(), "offer_fw_week_parrot");
}

TEST_F(UserOfferFlowersWeekTest, AnAnswerThatSendsTheWeekAgainKeepsItsRewardEntitiesOnce)
{
    AddEntity(12, "orangery_spring");
    const auto& week = OneWeek("fw", 1, R"({"eid": "12"})");
    // The offer is not taken from the return value, because `week` should see the second record
    // through the offer already in the list. Appending without clearing would leave entity 12
    // there twice.
    MakeOffer("fw", 1, 3600, {{"1", nlohmann::ordered_json::parse(R"({"eid": "12"})")}});
    ASSERT_EQ(week.RewardEntities.size(), 1U);
    EXPECT_EQ(week.RewardEntities.front()->Id, 12);
}

} // namespace
