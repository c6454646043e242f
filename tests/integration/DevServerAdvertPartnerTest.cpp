// The development server's advert partner commands on the sample player: a
// watched advert pays the partner's reward once, shows it and uses up a view,
// a refusal pays nothing, and either withdraws the offer.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Point 58, with three of its five views left, has its partner 580 offering 3
// crystals and partner 581 with nothing to give; the mill (object 2) is under construction and its level's advert
// speed-up is point 58.
class DevServerAdvertPartnerTest : public DevServerMapTest {
protected:
    // The edits to the data files come before the base set-up, so whatever that set-up loads or
    // starts already finds the advert point and the unfinished construction in place.
    void SetUp() override
    {
        // The speed-up test needs this id to equal the key of the point written into player.json
        // below: the level names the point, and the point lists the partners that may pay for the
        // speed-up.
        Edit(Server.DataFolder() / "static" / "entity.json",
            [](Json& entities) { entities["production"]["300"]["lvls"]["1"]["advert_id"] = 58; });
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            player["maps"]["1"]["objects"]["2"]["t"] = 2000000000;
            // The assignment replaces all the player's adverts, so 58 is the only point. The order
            // of the partners matters, since the tests read 580 as partners[0].
            player["adverts"] = Json::parse(R"({"58": {"type": "reward", "cnt": 3, "max": 5, "partners": [
                {"id": 580, "partner": "scripted", "available": 1, "reward": {"items": [{"id": 2, "cnt": 3}]}},
                {"id": 581, "partner": "scripted", "available": 1}]}})");
        });
        DevServerMapTest::SetUp();
    }
};

TEST_F(DevServerAdvertPartnerTest, AWatchedAdvertPaysThePartnersRewardOnceAndUsesUpAView)
{
    // Counts are read before the command and compared as differences, so the tests don't depend on
    // how many crystals the sample player holds.
    const int crystals = Record()["items"]["2"];
    const Json answer = Command("adprtntr", {{"id", 580}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["items"]["2"], crystals + 3);
    const Json point = Changed(answer)["adverts"]["58"];
    EXPECT_EQ(point["cnt"], 2) << "one view fewer left";
    EXPECT_EQ(point["partners"][0]["available"], 0);
    EXPECT_FALSE(point["partners"][0].contains("reward"));
    ASSERT_EQ(answer["drop"].size(), 1u) << answer.dump();
    EXPECT_EQ(answer["drop"][0]["drop"], Json::parse(R"([{"id": 2, "cnt": 3}])"));
    EXPECT_EQ(answer["drop"][0]["show"], true) << "shown only: the items come whole";

    // The refusal of a repeated claim sits under "ad", not in the top-level "error" that the other
    // checks look at. The stored count then stays at +3 instead of reaching +6.
    EXPECT_EQ(Command("adprtntr", {{"id", 580}})["ad"]["error"], "1") << "paid once: the empty-video answer";
    EXPECT_EQ(Record()["items"]["2"], crystals + 3);
}

TEST_F(DevServerAdvertPartnerTest, ARefusalPaysNothingAndWithdrawsTheOffer)
{
    const int crystals = Record()["items"]["2"];
    const Json answer = Command("adprtntr_cancel", {{"id", 580}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Record()["items"]["2"], crystals);
    // Unlike a watched advert, which takes cnt from 3 to 2, a refusal leaves the views as they
    // were.
    EXPECT_EQ(Record()["adverts"]["58"]["cnt"], 3);
    EXPECT_EQ(Command("adprtntr", {{"id", 580}})["ad"]["error"], "1") << "withdrawn";
}

TEST_F(DevServerAdvertPartnerTest, APartnerWithoutRewardOrAnUnknownOneGetsTheEmptyVideoAnswer)
{
    const int crystals = Record()["items"]["2"];
    for (int id : {581, 999}) {
        const Json answer = Command("adprtntr", {{"id", id}});
        // The defaults turn an answer without "ad" into an empty string, so it fails the
        // comparison and prints its dump.
        EXPECT_EQ(answer.value("ad", Json::object()).value("error", ""), "1") << id << ": " << answer.dump();
    }
    // Claiming for an unknown partner gets an "ad" answer, but cancelling for one is refused as a
    // command.
    ExpectRefused({{"no such partner to refuse", "adprtntr_cancel", {{"id", 999}}}});
    EXPECT_EQ(Record()["adverts"]["58"]["partners"][0]["available"], 1);
    EXPECT_EQ(Record()["items"]["2"], crystals);
}

TEST_F(DevServerAdvertPartnerTest, AShowReportAndAPreShowReportAreAcknowledgedAndPayNothing)
{
    const int crystals = Record()["items"]["2"];
    // The first request differs from a paying claim only by its "act". Partners 95 and 107 are not
    // among the player's adverts, yet they are acknowledged, where 999 above gets the empty-video
    // answer.
    for (const auto& [command, request] : std::vector<std::pair<std::string, Json>>{
             {"adprtntr", {{"id", 580}, {"act", "show"}}}, {"advert_start_show", {{"id", 58}}},
             {"adprtntr", {{"id", 95}, {"adp_params", {{"adUnit", "banner"}}}}}, {"adprtntr", {{"id", 107}}}}) {
        const Json answer = Command(command, request);
        EXPECT_FALSE(answer.contains("error")) << command << ": " << answer.dump();
        EXPECT_FALSE(answer.contains("ad")) << "a banner's show is no empty video: " << answer.dump();
    }
    EXPECT_EQ(Record()["items"]["2"], crystals);
    EXPECT_EQ(Record()["adverts"]["58"]["partners"][0]["available"], 1) << "a show report withdraws nothing";
}

TEST_F(DevServerAdvertPartnerTest, AnAdvertSpeedUpEndsTheConstructionOnlyForAnOfferingPartnerOfItsPoint)
{
    // Each row departs from the accepted request below in its partner or its object. The refusals
    // go first because the accepted speed-up ends the construction and withdraws the offer they
    // are tested against.
    ExpectRefused({
        {"no such partner", "objbuild_speedup", {{"areaid", 1}, {"id", 2}, {"adp_id", 999}}},
        {"a partner with nothing to give", "objbuild_speedup", {{"areaid", 1}, {"id", 2}, {"adp_id", 581}}},
        {"no advert point on the level", "objbuild_speedup", {{"areaid", 1}, {"id", 1}, {"adp_id", 580}}},
        {"no such object", "objbuild_speedup", {{"areaid", 1}, {"id", 77}, {"adp_id", 580}}},
    });
    EXPECT_EQ(Record()["maps"]["1"]["objects"]["2"]["t"], 2000000000);

    const int crystals = Record()["items"]["2"];
    const Json answer = Command("objbuild_speedup", {{"areaid", 1}, {"id", 2}, {"adp_id", 580}, {"tp", 1}, {"stm", 0}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["maps"]["1"]["objects"]["2"]["t"], 1);
    // The speed-up uses up the partner's offer just as a claim does, though its 3 crystals are not
    // paid.
    EXPECT_EQ(Changed(answer)["adverts"]["58"]["partners"][0]["available"], 0);
    EXPECT_EQ(Record()["items"]["2"], crystals) << "the speed-up pays no reward";
    EXPECT_TRUE(Command("objbuild_speedup", {{"areaid", 1}, {"id", 2}, {"adp_id", 580}}).contains("error"))
        << "the construction has ended";
}

} // namespace
