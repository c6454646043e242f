// The pump house's upgrade against the development server, played as a player
// taps: its close button closes it; the pump ticket its next level needs is
// bought on a second tap of its row ("itembuy"), and once the ticket has landed
// the upgrade button upgrades the house ("objupgr") and closes the screen.

#include "integration/ScreenScriptFixture.h"

#include "integration/FarmScriptRun.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/Screens/Storage/BoostUpgradeScreen.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int PUMP_HOUSE = 1091;

// The pump house (object 1091, cell 14 70) at level 2, whose level 3 wants the
// pump ticket the player lacks (10 crystals in the shop).
class BoostUpgradeScreenScriptTest : public ScreenScriptFixture {
protected:
    BoostUpgradeScreenScriptTest() : ScreenScriptFixture("boost-upgrade", "buildings-storage") {}

    static const std::string& OpenScreen()
    {
        static const std::string script = "tap-cell 14 70\nwait-ui btnUpgrade\nwait 1\ntap-ui btnUpgrade\nwait-ui upgradeButton\nwait 1\n";
        return script;
    }
};

TEST_F(BoostUpgradeScreenScriptTest, TheMissingTicketIsBoughtOnASecondTapAndTheUpgradeThenBuildsAndCloses)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;

    ASSERT_TRUE(Play(*host, view, "wait 1\ndrag-cells 21 70 24 67 0.5\nwait 1\n" + OpenScreen() + "tap-ui closeButton\nwait 1.5\n"));
    EXPECT_EQ(Open<BoostUpgradeScreen>(), nullptr) << "its close button closes it";

    ASSERT_TRUE(Play(*host, view, OpenScreen() + "tap-ui upgradeButton\nwait 1\ntap-ui row0/btnUpgrade\nwait 2\n"));
    EXPECT_TRUE(Sent("objupgr").empty()) << "the upgrade waits for the ticket";
    EXPECT_TRUE(Sent("itembuy").empty()) << "one tap only asks for a second";

    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "boost-upgrade-bought.png";
    ASSERT_TRUE(Play(*host, view,
        "tap-ui row0/btnUpgrade\nwait 0.3\ntap-ui row0/btnUpgrade\nwait 5\nscreenshot " + shot.string()
            + "\ncheck-window BoostUpgradeScreen\nwait-text row0/textAmount 1/1\ntap-ui upgradeButton\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("objupgr").empty(); }));
    EXPECT_EQ(Sent("itembuy").size(), 1u);
    const std::vector<engine::json::Value> upgrades = Sent("objupgr");
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(upgrades.front().value("id", 0), PUMP_HOUSE) << upgrades.front().dump();
    EXPECT_EQ(Open<BoostUpgradeScreen>(), nullptr) << "the upgrade closes the screen";
    EXPECT_TRUE(render_test::Image(shot).Loaded());
}

} // namespace
