// The HUD's marks as a player sees them once the farm has loaded: the coin
// counter marks the free pack of the stock sample's coin bank, the crystal
// counter the free variant of its running super offer, which takes the
// crystal bank's place, and with an advert the coin bank's advert pack can play
// (`rewards-coins-advert`) its advert badge too, logged once as seen
// ("ad_bubble_seen" at "bank:money1"); the experience counter's VIP mark
// stands only for a bought month offer (`offers-month-reward`), without the
// VIP timer.

#include "integration/ScreenScriptFixture.h"

#include "integration/FarmScriptRun.h"

#include "GameInputScriptView.h"

#include "engine/json/Value.h"
#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class HudMarksScriptTest : public ScreenScriptFixture {
protected:
    explicit HudMarksScriptTest(const std::string& scenario = {}) : ScreenScriptFixture("hud-marks", scenario) {}

    // The marks in sight after loading.
    std::string MarksInSight(const std::string& shot)
    {
        std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
        Load();
        GameInputScriptView view;
        EXPECT_TRUE(Play(*host, view, "wait-loaded\nwait 2\nscreenshot " + shot + "\n"));
        std::string marks;
        for (const char* mark : {"money1/alarm", "money1/ad", "money2/alarm", "money2/ad", "VipExpIcon", "VipTimer"}) {
            if (view.UiElementScreenRect(mark).has_value()) {
                marks += std::string(marks.empty() ? "" : " ") + mark;
            }
        }
        return marks;
    }
};

TEST_F(HudMarksScriptTest, TheCountersMarkTheCoinBanksFreePackAndTheCrystalSuperOffersFreeVariant)
{
    EXPECT_EQ(MarksInSight("/tmp/hud-marks-stock.png"), "money1/alarm money2/alarm");
}

class HudAdvertMarksScriptTest : public HudMarksScriptTest {
protected:
    HudAdvertMarksScriptTest() : HudMarksScriptTest("rewards-coins-advert") {}
};

TEST_F(HudAdvertMarksScriptTest, ACoinAdvertThatCanPlayShowsItsBadgeLoggedOnce)
{
    EXPECT_EQ(MarksInSight("/tmp/hud-marks-coin-advert.png"), "money1/alarm money1/ad money2/alarm");
    using Json = engine::json::Value;
    EXPECT_EQ(FarmScriptRun::Logs(_server, "ad_bubble_seen"), (std::vector<Json>{Json{{"place", "bank:money1"}}}));
}

class HudMonthOfferMarksScriptTest : public HudMarksScriptTest {
protected:
    HudMonthOfferMarksScriptTest() : HudMarksScriptTest("offers-month-reward") {}
};

TEST_F(HudMonthOfferMarksScriptTest, ABoughtMonthOfferShowsTheVipMarkWithoutItsTimer)
{
    EXPECT_EQ(MarksInSight("/tmp/hud-marks-month-offer.png"), "money1/alarm money2/alarm VipExpIcon");
}

} // namespace
