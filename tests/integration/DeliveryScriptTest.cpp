// The delivery car on the sample farm against the development server: a tap on
// the car shows its plans, a plan's hire button hires it ("scarinit"), a second
// tap shows the silo's goods, and naming one sends the car out for it
// ("scarfind"); a resting car is freed for a delivery ticket ("scarup").
// Headless screenshots of the hire, search and rest windows.

#include "integration/ScreenScriptFixture.h"

#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/Screens/Delivery/DeliveryChooseItemWindow.h"
#include "UI/Screens/Delivery/DeliveryChooseResultWindow.h"
#include "UI/Screens/Delivery/DeliveryChooseWindow.h"
#include "UI/Screens/Delivery/DeliveryRestWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The delivery car's farm on a headless screen of 1280x720 that the scripts play.
class DeliveryCarScriptTest : public ScreenScriptFixture {
protected:
    using ScreenScriptFixture::ScreenScriptFixture;

    void Start()
    {
        _host = render_test::StartHeadlessHost(_application, 1280, 720);
        _pointer = _host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
        Load();
    }
    ::testing::AssertionResult Play(const std::string& script) { return ScreenScriptFixture::Play(*_host, _view, script); }

    std::unique_ptr<engine::EngineHost> _host;
    engine::Disposable _pointer;
    GameInputScriptView _view;
};

class DeliveryScriptTest : public DeliveryCarScriptTest {
protected:
    DeliveryScriptTest() : DeliveryCarScriptTest("delivery-car") {}
};

TEST_F(DeliveryScriptTest, TheCarIsHiredAndSentForAnItemOfTheSilo)
{
    Start();
    // The car stands at the farm's left edge: the player zooms out to reach it.
    const std::filesystem::path hire = std::filesystem::temp_directory_path() / "delivery-hire.png";
    ASSERT_TRUE(Play("wait 1\npinch 640 400 600 100 1\nwait 1\ntap-cell 14 76\nwait 2\nscreenshot " + hire.string() + "\n"));
    ASSERT_NE(Open<DeliveryChooseWindow>(), nullptr) << "a tap on the car shows its plans";
    ASSERT_TRUE(Play("tap-ui button\nwait 0.5\ntap-ui button\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("scarinit").empty(); }));
    EXPECT_EQ(Open<DeliveryChooseWindow>(), nullptr) << "hiring closes the plans";

    const std::filesystem::path search = std::filesystem::temp_directory_path() / "delivery-search.png";
    ASSERT_TRUE(Play("tap-cell 14 76\nwait 2\ntap-ui SiloButton\nwait 1\ntap-ui SiloAndShedItemView/btn\nwait 1\nscreenshot " + search.string() + "\n"));
    ASSERT_NE(Open<DeliveryChooseItemWindow>(), nullptr) << "the hired car asks for the goods to look for";
    ASSERT_TRUE(Play("tap-ui FindButton\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("scarfind").empty(); }));
    EXPECT_EQ(Open<DeliveryChooseItemWindow>(), nullptr) << "naming the goods sends the car out";
    const engine::json::Value saved = FarmScriptRun::SavedRecord(_server);
    EXPECT_FALSE(saved["scar"].empty()) << "the server keeps the hired car";
    EXPECT_TRUE(render_test::Image(hire).Loaded());
    EXPECT_TRUE(render_test::Image(search).Loaded());
}

// A car that drives off leaves the camera back at the farm's start, so each later tap zooms out to it again.
class DeliveryOffersScriptTest : public DeliveryScriptTest {
protected:
    static constexpr const char* AT_THE_CAR = "pinch 640 400 600 100 1\nwait 1\ntap-object DeliveryCar\nwait 2\n";

    // Hires the car, sends it for the silo's first goods and opens the offers it brings back: the item's id.
    std::string OffersFound()
    {
        Start();
        EXPECT_TRUE(Play("wait 1\npinch 640 400 600 100 1\nwait 1\ntap-cell 14 76\nwait 2\n"
                         "tap-ui button\nwait 0.5\ntap-ui button\nwait 2\n"
                         "tap-cell 14 76\nwait 2\ntap-ui SiloButton\nwait 1\ntap-ui SiloAndShedItemView/btn\nwait 1\n"
                         "tap-ui FindButton\nwait 20\n"));
        EXPECT_TRUE(UntilAnswered([this] { return !Sent("scarfind").empty(); }));
        EXPECT_TRUE(Play(AT_THE_CAR));
        EXPECT_NE(Open<DeliveryChooseResultWindow>(), nullptr) << "the car back from its search shows the offers";
        return Sent("scarfind").empty() ? std::string() : std::to_string(Sent("scarfind").front().value("id", 0));
    }
};

// The first offer (the smallest count) is bought and, once the car is back with it, taken.
TEST_F(DeliveryOffersScriptTest, TheFirstOfferIsBoughtAndTakenFromTheCar)
{
    const std::string item = OffersFound();
    ASSERT_NE(Open<DeliveryChooseResultWindow>(), nullptr);
    const int held = FarmScriptRun::SavedRecord(_server)["items"].value(item, 0);
    ASSERT_TRUE(Play("tap-ui buttonBuy\nwait 20\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("scarbuyit").empty(); }));
    EXPECT_EQ(Sent("scarbuyit").front().value("id", 0), 1) << "the first offer";

    ASSERT_TRUE(Play(AT_THE_CAR));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("scargetit").empty(); })) << "a tap on the car back with the goods takes them";
    EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["items"].value(item, 0), held + 5);
}

TEST_F(DeliveryOffersScriptTest, DiscardedOffersLeaveTheHireForAnotherSearch)
{
    OffersFound();
    ASSERT_NE(Open<DeliveryChooseResultWindow>(), nullptr);
    ASSERT_TRUE(Play("tap-ui buttonDiscard\nwait 20\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("scarcancel").empty(); }));
    EXPECT_FALSE(FarmScriptRun::SavedRecord(_server)["scar"].contains("its")) << "the server dropped the offers";

    ASSERT_TRUE(Play(AT_THE_CAR));
    EXPECT_NE(Open<DeliveryChooseItemWindow>(), nullptr) << "the hire still runs: the car asks for other goods";
}

class DeliveryRestScriptTest : public DeliveryCarScriptTest {
protected:
    // The truck rests for an hour while its hire runs; the player holds one delivery ticket (item 151).
    DeliveryRestScriptTest() : DeliveryCarScriptTest("delivery-rest", "delivery-car-resting") {}
};

TEST_F(DeliveryRestScriptTest, TheRestingTruckIsFreedForADeliveryTicket)
{
    Start();
    const std::filesystem::path rest = std::filesystem::temp_directory_path() / "delivery-rest.png";
    ASSERT_TRUE(Play("wait 1\npinch 640 400 600 100 1\nwait 1\ntap-cell 14 76\nwait 2\nscreenshot " + rest.string() + "\n"));
    ASSERT_NE(Open<DeliveryRestWindow>(), nullptr) << "a tap on the resting truck shows its rest";
    ASSERT_TRUE(Play("tap-ui buttonTicket\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("scarup").empty(); })) << "the ticket ends the rest";
    EXPECT_EQ(Open<DeliveryRestWindow>(), nullptr);
    EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["items"].value("151", -1), 0) << "the server took the ticket";

    ASSERT_TRUE(Play("tap-cell 14 76\nwait 2\n"));
    EXPECT_NE(Open<DeliveryChooseItemWindow>(), nullptr) << "the rested truck asks for the goods to look for";
    EXPECT_TRUE(render_test::Image(rest).Loaded());
}

// A hire sale runs for an hour and the truck wears its golden look for a day:
// the plans show their discounts, the first is hired at its sale price (3
// crystals instead of 5), and each window tells the look's time left.
class DeliverySaleScriptTest : public DeliveryCarScriptTest {
protected:
    DeliverySaleScriptTest() : DeliveryCarScriptTest("delivery-sale", "delivery-car-sale-and-skin") {}
};

TEST_F(DeliverySaleScriptTest, TheFirstPlanIsHiredAtItsSalePrice)
{
    Start();
    const int crystals = FarmScriptRun::SavedRecord(_server)["items"].value("2", 0);
    const std::filesystem::path hire = std::filesystem::temp_directory_path() / "delivery-sale.png";
    ASSERT_TRUE(Play("wait 1\npinch 640 400 600 100 1\nwait 1\ntap-cell 14 76\nwait 2\n"
                     "wait-text Desc Hire the truck at a discount for a limited time!\n"
                     "wait-text sale -40%\nwait-text money 3\nwait-text oldPrice 5\n"
                     "screenshot " + hire.string() + "\n"));
    const DeliveryChooseWindow* plans = Open<DeliveryChooseWindow>();
    ASSERT_NE(plans, nullptr);
    EXPECT_NE(plans->lifeTimer->GetText().find("Ends in "), std::string::npos) << plans->lifeTimer->GetText();
    EXPECT_GT(plans->lifeTimer->GetText().size(), std::string("Ends in ").size()) << "the look's time follows";

    ASSERT_TRUE(Play("tap-ui button\nwait 0.5\ntap-ui button\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("scarinit").empty(); }));
    EXPECT_EQ(Sent("scarinit").front().value("offer", 0), 1) << Sent("scarinit").front().dump();
    EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["items"].value("2", 0), crystals - 3);

    ASSERT_TRUE(Play("tap-cell 14 76\nwait 2\n"));
    const DeliveryChooseItemWindow* search = Open<DeliveryChooseItemWindow>();
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->lifeTime->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(render_test::Image(hire).Loaded());
}

} // namespace
