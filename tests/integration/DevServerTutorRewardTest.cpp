// The development server's tutorial reward offer: "actionrwrs" pays its
// reward once while it runs and ends it; a claim on an ended offer, or one
// after an advert nobody watched, is refused and changes nothing. A claim
// after a watched advert of the offer's point adds the partner's reward.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int EGG = 4;

class DevServerTutorRewardTest : public DevServerMapTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            player["action"]["74"] = {{"id", 74}, {"type", "tutor_reward"}, {"tm", WallSecondsNow() + 3600},
                {"rits", {{{"id", EGG}, {"cnt", 3}}}}, {"advert_id", 5}};
            player["adverts"]["5"] = {{"type", "reward"}, {"cnt", 1}, {"max", 5},
                {"partners", {{{"id", 78}, {"partner", "admob"}, {"available", true},
                                  {"reward", {{"items", {{{"id", EGG}, {"cnt", 2}}}}}}}}}};
        });
        DevServerMapTest::SetUp();
    }

    static int Eggs(const Json& record) { return record["items"].value(std::to_string(EGG), 0); }
};

TEST_F(DevServerTutorRewardTest, TheRewardIsPaidOnceAndTheOfferEnds)
{
    const int before = Eggs(Record());
    EXPECT_TRUE(Command("actionrwrs", {{"aid", 74}, {"adp_id", 77}}).contains("error")) << "no advert was watched";
    EXPECT_EQ(Eggs(Record()), before);
    const Json answer = Command("actionrwrs", {{"aid", 74}});
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["items"][std::to_string(EGG)], before + 3);
    EXPECT_LE(Changed(answer)["action"]["74"]["tm"].get<std::int64_t>(), WallSecondsNow()) << "the offer is over";
    EXPECT_EQ(Eggs(Record()), before + 3);

    EXPECT_TRUE(Command("actionrwrs", {{"aid", 74}}).contains("error")) << "a second claim";
    EXPECT_EQ(Eggs(Record()), before + 3);
}

// The client names the watched advert by its options ("tp"); a request may also name the partner.
class DevServerTutorRewardAdvertTest : public DevServerTutorRewardTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DevServerTutorRewardAdvertTest, AClaimAfterAWatchedAdvertAddsThePartnersRewardOnce)
{
    const Json advert = std::string(GetParam()) == "tp" ? Json{{"aid", 74}, {"tp", 1}} : Json{{"aid", 74}, {"adp_id", 78}};
    const int before = Eggs(Record());
    const Json answer = Command("actionrwrs", advert);
    ASSERT_FALSE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(Changed(answer)["items"][std::to_string(EGG)], before + 5);
    EXPECT_EQ(Eggs(Record()), before + 5);
    EXPECT_EQ(Record()["adverts"]["5"]["partners"][0]["available"], false) << "the partner's offer is used";
    EXPECT_TRUE(Command("actionrwrs", advert).contains("error")) << "a second claim";
    EXPECT_EQ(Eggs(Record()), before + 5);
}

INSTANTIATE_TEST_SUITE_P(ByOptionsOrPartner, DevServerTutorRewardAdvertTest, ::testing::Values("tp", "adp_id"));

} // namespace
