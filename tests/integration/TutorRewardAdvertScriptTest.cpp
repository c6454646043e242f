// The tutorial reward with an advert partner's bonus against the development
// server, played by an input script: the offers-tutor-reward-advert player's
// start-up window list names the tutorial reward (offer 1441: 250 coins and
// 5 crystals), whose advert point 44 the test partner serves with 3 more
// crystals. Closing the offer's window opens the reward window with the coins
// in the plain row and the crystals, which the advert raises, in the badged
// row under a Watch button. Watching adds the partner's crystals to the
// claim; taking without it reports the refusal before the claim.

#include "integration/ScreenScriptFixture.h"

#include "integration/FarmScriptRun.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/Screens/Offers/OfferTutorRewardWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindowScrollContainer.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* TAKE = "YouGotItemsNewWindow/Content/Panel/getRwdBtn";
constexpr const char* WATCH = "YouGotItemsNewWindow/Content/Panel/adBtn";

class TutorRewardAdvertScriptTest : public ScreenScriptFixture {
protected:
    static constexpr int COINS = 1;
    static constexpr int CRYSTALS = 2;
    static constexpr int TUTOR_REWARD = 1441;
    static constexpr int PARTNER = 440;

    TutorRewardAdvertScriptTest() : ScreenScriptFixture("tutor-reward-advert", "offers-tutor-reward-advert") {}

    // Loads, closes the offer's window once the test partner's advert has
    // loaded (3 s), and waits for the reward window with its advert offer.
    ::testing::AssertionResult OpenRewardWindow(engine::EngineHost& host, GameInputScriptView& view)
    {
        Load();
        if (!RunUntil([] { return Open<OfferTutorRewardWindow>(); })) {
            return ::testing::AssertionFailure() << "the tutorial reward's window opens after loading";
        }
        if (::testing::AssertionResult played = Play(host, view, "wait 4\nkey Escape\nwait-ui " + std::string(WATCH) + "\nwait 2\n");
            !played) {
            return played;
        }
        return ::testing::AssertionSuccess();
    }

    static std::size_t Position(const std::vector<std::string>& commands, const std::string& command)
    {
        return static_cast<std::size_t>(std::find(commands.begin(), commands.end(), command) - commands.begin());
    }
};

TEST_F(TutorRewardAdvertScriptTest, TheAdvertsItemsStandInTheirOwnRowAndWatchingAddsThePartnersReward)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    GameInputScriptView view;
    ASSERT_TRUE(OpenRewardWindow(*host, view));
    const YouGotItemsNewWindow* window = Open<YouGotItemsNewWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->HaveAd());
    ASSERT_TRUE(window->normalScrollContainer && window->adScrollContainer);
    EXPECT_EQ(window->normalScrollContainer->TileCount(), 1) << "the coins, which the advert leaves alone";
    EXPECT_EQ(window->adScrollContainer->TileCount(), 1) << "the crystals, which the advert raises";
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "tutor-reward-advert.png";
    ASSERT_TRUE(Play(*host, view, "check-window YouGotItemsNewWindow\nscreenshot " + shot.string() + "\n"));
    const auto watch = view.UiElementScreenRect(WATCH);
    const auto take = view.UiElementScreenRect(TAKE);
    ASSERT_TRUE(watch.has_value() && take.has_value());
    EXPECT_LT(watch->x + watch->width, take->x) << "the two buttons stand side by side";
    const int coins = Saved(COINS);
    const int crystals = Saved(CRYSTALS);

    // The test partner's advert is a notice that pays after 5 s; the player then closes it.
    ASSERT_TRUE(Play(*host, view, "tap-ui " + std::string(WATCH) + "\n"));
    EXPECT_TRUE(UntilAnswered([&] { return Saved(CRYSTALS) == crystals + 8; }))
        << "the claim pays the offer's 5 crystals and the partner's 3";
    ASSERT_TRUE(Play(*host, view, "wait 1\nkey Escape\nwait 1\n"));
    ASSERT_EQ(Open<InfoScreen>(), nullptr) << "the advert's notice is closed";
    EXPECT_EQ(Saved(COINS), coins + 250);
    const std::vector<engine::json::Value> claims = Sent("actionrwrs");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].value("aid", 0), TUTOR_REWARD);
    EXPECT_EQ(claims[0].value("tp", 0), 1) << "the claim carries the watched advert's options: " << claims[0].dump();
    const std::filesystem::path watched = std::filesystem::temp_directory_path() / "tutor-reward-advert-watched.png";
    ASSERT_TRUE(Play(*host, view, "wait 2\nscreenshot " + watched.string() + "\ntap-ui " + std::string(TAKE) + "\nwait 1\n"));
    EXPECT_EQ(Open<YouGotItemsNewWindow>(), nullptr) << "the take button closes the claimed window";
    EXPECT_TRUE(Sent("adprtntr_cancel").empty()) << "a watched advert is no refusal";
    EXPECT_EQ(Sent("actionrwrs").size(), 1u) << "closing claims nothing more";
}

TEST_F(TutorRewardAdvertScriptTest, TakingWithoutTheAdvertReportsTheRefusalBeforeTheClaim)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    GameInputScriptView view;
    ASSERT_TRUE(OpenRewardWindow(*host, view));
    const int crystals = Saved(CRYSTALS);
    ASSERT_TRUE(Play(*host, view, "tap-ui " + std::string(TAKE) + "\n"));
    EXPECT_TRUE(UntilAnswered([&] { return Saved(CRYSTALS) == crystals + 5; })) << "the offer's crystals only";
    const std::vector<engine::json::Value> refusals = Sent("adprtntr_cancel");
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0].value("id", 0), PARTNER);
    const std::vector<engine::json::Value> claims = Sent("actionrwrs");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_FALSE(claims[0].contains("tp")) << claims[0].dump();
    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_LT(Position(commands, "adprtntr_cancel"), Position(commands, "actionrwrs"));
    EXPECT_TRUE(RunUntil([] { return Open<YouGotItemsNewWindow>() == nullptr; }));
}

} // namespace
