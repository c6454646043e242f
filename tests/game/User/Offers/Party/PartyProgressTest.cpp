// The party's stage progress: stars that bring the main guest without a
// command, the star loss counted over whole intervals, the next loss computed
// even for an interval that never reaches now, the stage change's end times,
// the stage sent by the timer, and a server stage that only raises the event.

#include "game/User/Offers/Party/PartyFixture.h"

#include "Network/Queries/ServerObjects/Offers/Party/PartyProgressData.h"
#include "User/Offers/Party/PartyGuest.h"
#include "User/Offers/Party/PartyProgress.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

// Checks how server records, added stars and the clock move a party between collecting stars, the
// main guest and the cool-down. Records go in through Update as JSON text, direct changes go
// through Add and SetStage, and the results are read back from the progress object, the stage
// events and the queued commands. LastTime has two meanings: while collecting it is the moment
// losses are counted from, and in a timed stage it is the end. Loss is worked out on reading, so
// Stars and StarsCount() can differ.
class PartyProgressTest : public test::PartyFixture {
protected:
    PartyProgress& Progress() { return *Party->Progress; }
    void Apply(const std::string& text)
    {
        const auto record = Record<PartyProgressData>(text);
        Progress().Update(&record);
    }

    // Collecting 9 of 10 stars, loss counted from `lastAgo` seconds ago.
    void Collecting(int downStar, int downTm, std::int64_t lastAgo)
    {
        // A negative lastAgo puts last_calc in the future, which the cases below use on purpose.
        Apply(R"({"stage": 0, "stars": 9, "need_stars": 10, "down_star": )"
            + std::to_string(downStar) + R"(, "down_tm": )" + std::to_string(downTm) + R"(, "last_calc": )"
            + std::to_string(Now - lastAgo) + "}");
    }
};

TEST_F(PartyProgressTest, TheLastStarBringsTheMainGuestWithoutACommand)
{
    Party->AllGuests.push_back(std::make_shared<PartyGuest>(-1, Party.get()));
    // With a loss of 0 the tenth star completes the need: 9 + 1 = 10. The stage then ends 120
    // seconds from now, this guest's own time.
    Party->MainGuest()->MainGuestTime = 120;
    Collecting(0, 0, 0);

    Progress().Add(1);

    EXPECT_TRUE(Progress().IsStageMainGuest());
    EXPECT_EQ(Progress().Stars, 0);
    EXPECT_EQ(Progress().StarsCount(), 10) << "the needed stars show while the main guest is there";
    EXPECT_EQ(Progress().LastTime, Now + 120);
    EXPECT_TRUE(Queued.empty());
    ASSERT_EQ(StageEvents.size(), 1u);
    EXPECT_EQ(StageEvents[0], Party->Progress);
}

TEST_F(PartyProgressTest, TheLossIsTakenOffTheCappedStarsAndNeverShowsBelowZero)
{
    // 150 seconds hold two whole intervals of 60, so the loss is 2. Adding 5 to 9 gives 14, cut to
    // 10, and 10 - 2 = 8 is short of the need, so the stage stays.
    Collecting(1, 60, 150);
    Progress().Add(5);
    EXPECT_EQ(Progress().Stars, 10) << "capped at the needed stars";
    EXPECT_EQ(Progress().StarsCount(), 8) << "two whole intervals lost";
    EXPECT_TRUE(Progress().IsStageStarsCollect());
    EXPECT_TRUE(StageEvents.empty());

    // The loss is now over 1600 intervals, far more than the 10 stars held, so the count stops at
    // zero.
    SetNow(Now + 100'000);
    EXPECT_EQ(Progress().StarsCount(), 0);
    Collecting(1, 60, -150);
    EXPECT_EQ(Progress().DownStarsCount(), 2) << "a loss moment in the future counts like one in the past";
}

TEST_F(PartyProgressTest, TheNextLossIsTheFirstIntervalStepNotBeforeNow)
{
    struct Case {
        int Interval;
        std::int64_t LastAgo;
        std::int64_t Next; // from now
    };
    // From 130 seconds ago, steps of 60 land at -130, -70, -10 and 50, so the answer is 50. A step
    // landing exactly on now counts, and a future moment needs no step. With an interval of zero
    // or less the moment itself is returned, even when it has passed.
    const Case cases[] = {
        {60, 130, 50},
        {60, 120, 0},
        {60, -30, 30},
        {0, 130, -130},
        {-5, 130, -130},
    };
    for (const Case& c : cases) {
        Collecting(1, c.Interval, c.LastAgo);
        EXPECT_EQ(Progress().NextTime(), Now + c.Next) << c.Interval << " " << c.LastAgo;
        EXPECT_EQ(Progress().Timer(), c.Next) << c.Interval << " " << c.LastAgo;
        if (c.Interval <= 0) {
            EXPECT_EQ(Progress().DownStarsCount(), 0) << "no interval, no loss";
        }
    }
    Apply(R"({"stage": 2, "last_calc": )" + std::to_string(Now + 40) + "}");
    EXPECT_EQ(Progress().NextTime(), Now + 40) << "a timed stage ends at its end time";
}

TEST_F(PartyProgressTest, StageChangesSetTheEndTimeOfTimedStages)
{
    Party->AllGuests.push_back(std::make_shared<PartyGuest>(-1, Party.get()));
    Party->MainGuest()->MainGuestTime = 300;
    Apply(R"({"stars": 4, "down_tm": 90, "last_calc": 1000})");

    Progress().SetStage(PartyStage::MainGuest, false);
    EXPECT_EQ(Progress().LastTime, Now + 300);
    EXPECT_EQ(Progress().Stars, 0);

    // The length comes from down_tm, 90 in the record above, and not from the guest's 300.
    Progress().SetStage(PartyStage::CoolDown, false);
    EXPECT_EQ(Progress().LastTime, Now + 90) << "a cool-down lasts one loss interval";

    Progress().SetStage(PartyStage::StarsCollect, false);
    EXPECT_EQ(Progress().LastTime, Now + 90) << "collecting keeps the moment";
    EXPECT_EQ(StageEvents.size(), 3u);
    EXPECT_TRUE(Queued.empty()) << "only the timer sends the stage";
}

TEST_F(PartyProgressTest, AMainGuestStageWithoutAMainGuestLastsNoTime)
{
    // The log record must exist before the stage change, or the warning would be missed.
    LogRecord log;
    Progress().SetStage(PartyStage::MainGuest, false);
    EXPECT_EQ(Progress().LastTime, Now);
    EXPECT_FALSE(log.Texts(engine::LogLevel::Warning).empty());
}

TEST_F(PartyProgressTest, TheTimersStageChangeSendsStageZeroAloneWithTheOfferId)
{
    Game::Network->QueryManager->Server = "http://127.0.0.1:9/";
    Apply(R"({"stage": 2, "stars": 3})");

    // The second argument asks for the command to be sent; the other tests pass false and queue
    // nothing.
    Progress().SetStage(PartyStage::StarsCollect, true);

    EXPECT_TRUE(Progress().IsStageStarsCollect());
    ASSERT_EQ(Queued.size(), 1u);
    EXPECT_EQ(Queued[0].value("action", ""), "story_action_stage");
    EXPECT_EQ(Queued[0].value("aid", 0), OFFER);
    // The fallback of -1 differs from the expected 0, so a command without the key fails here.
    EXPECT_EQ(Queued[0].value("stage", -1), 0);
}

TEST_F(PartyProgressTest, AServerStageIsTakenAsItIsAndRaisesNoEventOffTheIsland)
{
    Party->AllGuests.push_back(std::make_shared<PartyGuest>(5, Party.get()));
    Party->AllGuests.back()->IslandId = 201;
    Apply(R"({"stage": 1, "stars": 6, "last_calc": 4000})");
    EXPECT_TRUE(Progress().IsStageMainGuest());
    // SetStage would have set the stars to 0; keeping 6 shows that Update writes the stage
    // directly.
    EXPECT_EQ(Progress().Stars, 6) << "no stage change ran";
    EXPECT_EQ(Progress().LastTime, 4000);
    EXPECT_TRUE(StageEvents.empty()) << "the player is not on the party island";

    Apply(R"({"need_stars": 12})");
    EXPECT_TRUE(Progress().IsStageMainGuest()) << "a missing key changes nothing";
    EXPECT_EQ(Progress().NeedStars, 12);
    // A null record has to be accepted; the call only needs to return.
    Progress().Update(nullptr);
}

} // namespace
