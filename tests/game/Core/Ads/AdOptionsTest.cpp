/*
 * Checks the record that describes one advert view: its defaults, its text form and how it is
 * filled from the advert controller. The fixture supplies the controller whose start time
 * AdOptions::Of reads.
 */
#include "game/User/Ad/AdvertFixture.h"

#include "Core/Ads/AdOptions.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(AdOptionsTest, ANewRecordIsARewardedAdvertWithNothingElse)
{
    AdOptions options;
    EXPECT_EQ(options.Tp, 1);
    EXPECT_EQ(options.ToString(), "Adp_id = 0, Stm = 0, Tp = 1, AdvertParams = ");
}

TEST(AdOptionsTest, ToStringShowsTheNetworksParametersInTheirOrder)
{
    AdOptions options;
    options.Adp_id = 12;
    options.Stm = 1700000000;
    // "value" stands before "currencyCode", which alphabetical sorting would reverse, so the
    // expected text proves that insertion order is kept.
    options.AdvertParams = AdOptions::Params{{"value", 0.25}, {"currencyCode", "USD"}, {"precision", "estimated"}};
    EXPECT_EQ(options.ToString(),
        R"(Adp_id = 12, Stm = 1700000000, Tp = 1, AdvertParams = {"value":0.25,"currencyCode":"USD","precision":"estimated"})");
}

using AdOptionsOfTest = test::AdvertFixture;

// Only the low 32 bits of the 64-bit start time survive, read as a signed number: 0x100000005
// becomes 5 and 0xFFFFFFFF becomes -1.
TEST_F(AdOptionsOfTest, TakesTheViewsStartFromTheControllerAsA32BitNumber)
{
    struct Case {
        std::int64_t StartAdvTime;
        int Stm;
    };
    for (const auto& c : {Case{1'700'000'123, 1'700'000'123}, Case{0x1'0000'0005, 5}, Case{0xFFFF'FFFF, -1}}) {
        // Set before Of is called, since Of takes the start time at that moment.
        Controller().StartAdvTime = c.StartAdvTime;
        AdOptions options = AdOptions::Of(14, AdOptions::Params{{"value", 0.5}});
        EXPECT_EQ(options.Stm, c.Stm) << c.StartAdvTime;
        EXPECT_EQ(options.Adp_id, 14);
        EXPECT_EQ(options.Tp, 1);
        EXPECT_EQ(options.ToString(), "Adp_id = 14, Stm = " + std::to_string(c.Stm) + R"(, Tp = 1, AdvertParams = {"value":0.5})");
    }
}

} // namespace
