// The star progress of production entities: "objst" records, the price of
// the next star and buying it, and records that cannot be applied.

#include "game/Network/Queries/QueryManagerFixture.h"
#include "game/Static/CatalogueFixture.h"
#include "game/User/RecordingBankWindows.h"

#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/StaticData.h"
#include "User/DropBox/UserDropBox.h"
#include "User/EntityStars/UserEntitiesStars.h"
#include "User/GameChecks.h"
#include "User/UserItems.h"
#include "User/UserRecordSections.h"

#include "engine/core/LogRecorder.h"
#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::test::LogRecorder;

// Matches any part of a recorded line's text, whatever its level, so a test can name just the
// words it depends on.
bool Logged(const LogRecorder& log, const std::string& part)
{
    for (const auto& line : log.Lines()) {
        if (line.Text.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

class UserEntityStarsTest : public QueryManagerFixture {
protected:
    static constexpr int CRYSTALS = 2;
    static constexpr int MILL = 30;
    static constexpr int BARE_MILL = 31;
    static constexpr int BENCH = 40;

    UserEntityStarsTest()
    {
        Game::Static = std::make_shared<StaticData>();
        // The catalogue holds one entity for each outcome. The mill has three stars at 10, 30 and
        // 60, the last without a price. The bare mill is a production without stars, and the bench
        // is decor, so no production is found under its id.
        Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json", R"({"items": {
                "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"}}})"},
            {"entity.json", R"({
                "production": {
                    "30": {"id": 30, "#id": "mill", "stars": [
                        {"cnt": 10, "it": {"id": 2, "cnt": 20}, "bonus": {"money1": 5}},
                        {"cnt": 30, "it": {"id": 2, "cnt": 40}, "bonus": {"exp": 3}},
                        {"cnt": 60, "bonus": {"entity_level": 1}}]},
                    "31": {"id": 31, "#id": "bare_mill"}},
                "decor": {"40": {"id": 40, "#id": "bench"}}})"}}));
        Game::User->Init();
        Game::Checks = std::make_shared<GameChecks>(Windows);
        // Each command is written out as JSON the moment it is added, so tests can check it
        // without a server answering.
        _queued = Manager().OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& operation) {
            Queued.push_back(operation->RequestObject()->Write());
        });
    }

    ~UserEntityStarsTest() override
    {
        // The callback captures this fixture and appends to its list of commands, so it is cut off
        // before the members and the global data go.
        _queued.Dispose();
        Game::Checks.reset();
        Game::Static.reset();
    }

    static UserEntitiesStars& Stars() { return *Game::User->EntitiesStars; }
    static UserEntityStars& Mill() { return *Stars().GetByEntity(MILL); }
    static void Hold(int crystals)
    {
        const std::map<int, int> counts{{CRYSTALS, crystals}};
        Game::User->Items->Update(&counts, 1);
    }
    // A player record as an answer's "users" entry carries it.
    static void ApplyRecord(const std::string& record)
    {
        // A failed assertion leaves only this helper and not the test that called it. The record
        // is then not applied, and the test's own checks go on against the old state.
        auto parsed = engine::json::FromText<ServerUser>(record);
        ASSERT_TRUE(parsed.has_value()) << record;
        UserRecordSections::Apply(*Game::User, *parsed);
    }

    std::shared_ptr<test::RecordingBankWindows> Windows = std::make_shared<test::RecordingBankWindows>();
    std::vector<engine::json::Value> Queued;

private:
    engine::Disposable _queued;
};

TEST_F(UserEntityStarsTest, ARecordSetsProgressAndTheStarReached)
{
    // The star count is 1-based while the definitions are indexed from 0, so 3 stars point at
    // index 2. That is the last definition, hence no next star.
    ApplyRecord(R"({"objst": {"30": {"tm": 4, "s": 3}}})");

    EXPECT_EQ(Mill().Time, 4);
    EXPECT_EQ(Mill().Stars, 3);
    EXPECT_EQ(Mill().CurrentStar, &Mill().Entity->Stars[2]) << "the third definition, counted from 1";
    EXPECT_EQ(Mill().GetNextEntityStar(), nullptr);

    // The recorder is made after the first record was applied, so it sees only the lines of the
    // second.
    LogRecorder log;
    ApplyRecord(R"({"objst": {"30": {"tm": 9, "s": 3}}})");
    EXPECT_EQ(Mill().Time, 9) << "the same star count only moves the progress";
    EXPECT_FALSE(Logged(log, "UserEntityStars")) << "and reaches neither the stars nor the map";
}

// A failing star record used to throw through the record's update, so the
// sections after it were lost; now it is logged and the rest still applies.
TEST_F(UserEntityStarsTest, ARecordThatCannotApplyIsLoggedAndTheRestOfTheAnswerStillApplies)
{
    LogRecorder log;
    // The two records that fail are placed before the good one, and the drop boxes after all the
    // stars. A failure that escaped would therefore show as a missing mill star or a missing box.
    ApplyRecord(R"({"objst": {"40": {"s": 1}, "31": {"tm": 2, "s": 1}, "30": {"tm": 5, "s": 1}}, "dbox": {"1": 1}})");

    EXPECT_TRUE(Logged(log, "No production 40"));
    EXPECT_TRUE(Logged(log, "(UserEntityStars) Entity has no stars for Stars update, EntityId: 31 modelID: bare_mill, id: 31"));
    // The progress is written before the stars are looked up, so it keeps the 2 from the record
    // although the star step failed.
    EXPECT_EQ(Stars().GetByEntity(BARE_MILL)->Time, 2) << "the steps before the failure stay done";
    EXPECT_TRUE(Logged(log, "(UserEntityStars) Failed to update entityStars user:True maps:True farm:False"))
        << "no farm map is loaded here";
    EXPECT_EQ(Mill().Stars, 1) << "the next entity's record still applies";
    EXPECT_EQ(Mill().CurrentStar, &Mill().Entity->Stars[0]);
    EXPECT_TRUE(Game::User->DropBox->IsAvailable(UserDropBox::LEVEL_UP)) << "and so does the next section";
}

TEST_F(UserEntityStarsTest, TheNextStarCostsTheShareOfItsRequirementStillToDo)
{
    struct Case {
        int Stars;
        int Time;
        int Price;
    };
    // Star 1 needs 10 from 0 for 20; star 2 needs 30 from 10 for 40; star 3 has no price.
    const Case cases[] = {{0, 5, 10}, {0, 0, 20}, {0, 3, 14}, {1, 20, 20}, {1, 10, 40}, {2, 50, 0}, {3, 0, 0}};
    for (const Case& c : cases) {
        Mill().Stars = c.Stars;
        // The current star is set along with the count because writing the count directly does not
        // move it. With 0 stars there is no definition to point at, and the index would fall below
        // the first.
        Mill().CurrentStar = c.Stars > 0 ? &Mill().Entity->Stars[static_cast<std::size_t>(c.Stars - 1)] : nullptr;
        Mill().Time = c.Time;
        // The price is the star's full price times what is left of its own span. At 0 stars and
        // time 3 that is 20 * (10 - 3) / 10 = 14; at 1 star and time 20 it is 40 * (30 - 20) / (30
        // - 10) = 20. It is 0 when the next star has no price or no star is left.
        EXPECT_EQ(Mill().GetMoney2ForBuy(), c.Price) << c.Stars << " stars, time " << c.Time;
    }
}

TEST_F(UserEntityStarsTest, BuyingAStarPaysQueuesTheCommandAndMovesOn)
{
    // Half of the first star's 10 is done, so it costs 10 of its 20 and leaves 15 of these 25
    // crystals. The command carries the same 10 as its "c".
    Hold(25);
    Mill().Time = 5;

    EXPECT_TRUE(Mill().GetStar().IsResolved());
    EXPECT_EQ(Game::User->Items->Get(CRYSTALS, 1), 15);
    EXPECT_EQ(Mill().Stars, 1);
    EXPECT_EQ(Mill().Time, 0) << "a star that is no entity level sets the progress to its hours, none here";
    ASSERT_EQ(Queued.size(), 1U);
    EXPECT_EQ(Queued[0]["action"], "objgetstar");
    EXPECT_EQ(Queued[0]["eid"], MILL);
    EXPECT_EQ(Queued[0]["c"], 10);

    // The refused purchase must leave the star count and the queue as the first one left them; the
    // bank window is its visible effect.
    EXPECT_TRUE(Mill().GetStar().IsRejected()) << "40 diamonds for the second star, 15 held";
    EXPECT_EQ(Mill().Stars, 1);
    EXPECT_FALSE(Windows->Banks.empty()) << "the bank opens for the diamonds";
    EXPECT_EQ(Queued.size(), 1U);
}

TEST_F(UserEntityStarsTest, WithAllStarsReachedBuyingIsRejectedAndChangesNothing)
{
    // With 100 crystals held, a lack of money cannot be the reason for the refusal.
    Hold(100);
    Mill().Stars = 3;
    Mill().Time = 60;

    EXPECT_TRUE(Mill().GetStar().IsRejected());
    EXPECT_EQ(Mill().Stars, 3);
    EXPECT_EQ(Game::User->Items->Get(CRYSTALS, 1), 100);
    EXPECT_TRUE(Queued.empty());
}

} // namespace
