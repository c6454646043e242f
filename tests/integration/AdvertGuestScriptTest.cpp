// The advert guest of the "orders-advert-guest" scenario against the
// development server: once the test partner's rewarded advert has loaded
// (after the farm is built), the guest of advert point 5 walks in to its two
// cells on the road; its panel's Take plays the advert and tells the server
// it was watched, which pays the partner's 3 crystals, and its Remove refuses
// the offer, which pays nothing. Either way the server withdraws the offer.

#include "integration/FarmScriptRun.h"

#include "integration/DevServerProcess.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int CRYSTALS = 2;
// The sample player's crystals.
constexpr int HELD_CRYSTALS = 25;
constexpr int PARTNER = 50;
const std::string TAP_GUEST = "wait-loaded\nwait-object MapObjectPersAdvertStatic_1\n"
                              "tap-object MapObjectPersAdvertStatic_1\nwait-ui watchAd\nwait 1\n";

class AdvertGuestScriptTest : public ::testing::Test {
protected:
    AdvertGuestScriptTest() { _server.Start({{"--scenario", "orders-advert-guest"}, {}}); }

    int SavedCrystals() const { return FarmScriptRun::SavedRecord(_server)["items"].value(std::to_string(CRYSTALS), 0); }

    void Play(const std::string& script)
    {
        std::string output;
        EXPECT_EQ(FarmScriptRun("advert-guest").Play(_server, TAP_GUEST + script + "quit\n", 90, output), 0) << output;
    }

    // The one `action` the run sent, `other` never sent.
    engine::json::Value OnlySent(const std::string& action, const std::string& other) const
    {
        EXPECT_TRUE(FarmScriptRun::Sent(_server, other).empty()) << other;
        const std::vector<engine::json::Value> sent = FarmScriptRun::Sent(_server, action);
        EXPECT_EQ(sent.size(), 1u) << action;
        return sent.empty() ? engine::json::Value::object() : sent.front();
    }

    DevServerProcess _server;
};

TEST_F(AdvertGuestScriptTest, TakingTheGuestsGiftWatchesTheAdvertAndTheServerPaysIt)
{
    // The test advert pays after 5 s; the player then closes its notice.
    Play("tap-ui watchAd\nwait 7\nkey Escape\nwait 3\n");
    EXPECT_EQ(OnlySent("adprtntr", "adprtntr_cancel").value("id", 0), PARTNER);
    EXPECT_EQ(SavedCrystals(), HELD_CRYSTALS + 3) << "the partner's reward";
}

TEST_F(AdvertGuestScriptTest, RemovingTheGuestRefusesTheOfferForNothing)
{
    Play("tap-ui delete\nwait 2\n");
    EXPECT_EQ(OnlySent("adprtntr_cancel", "adprtntr").value("id", 0), PARTNER);
    EXPECT_EQ(SavedCrystals(), HELD_CRYSTALS);
}

} // namespace
