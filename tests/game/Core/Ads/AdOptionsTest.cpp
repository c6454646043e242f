#include "Core/Ads/AdOptions.h"

#include <gtest/gtest.h>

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
    options.AdvertParams = AdOptions::Params{{"value", 0.25}, {"currencyCode", "USD"}, {"precision", "estimated"}};
    EXPECT_EQ(options.ToString(),
        R"(Adp_id = 12, Stm = 1700000000, Tp = 1, AdvertParams = {"value":0.25,"currencyCode":"USD","precision":"estimated"})");
}

} // namespace
