// The forest event's tutorials on the sample farm against the development
// server: the first lobby opening shows the event's greeting, which once tapped
// away stores "forest_1_tut" alone in a "flash" and opens the animated
// tutorial; the keys tab's first showing then brings the keys text, stored
// alone as "forest_keys_tut". Headless screenshots of both texts.

#include "integration/TutorScriptFixture.h"

#include "integration/DevServerFixture.h"
#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/Screens/MiniGames/ForestGame/Help/ForestGameAnimTutorWindow.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindow.h"
#include "Utils/Gestures/PointerInputState.h"
#include "Utils/Utils.h"

#include "engine/core/Random.h"
#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class ForestTutorScriptTest : public TutorScriptFixture {
protected:
    // The stock sample: its player has seen none of the forest's tutorials.
    ForestTutorScriptTest() : TutorScriptFixture("forest-tutor") {}
};

TEST_F(ForestTutorScriptTest, TheFirstLobbyGreetsThenTheKeysTabExplainsKeysEachStoredAlone)
{
    engine::Random::Seed(178);
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1920, 1080);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "h178_forest_tut_start.png";
    const std::filesystem::path keysShot = std::filesystem::temp_directory_path() / "h178_forest_tut_keys.png";
    ASSERT_TRUE(Play(*host, view, "wait 1\n" + hud_offers::TapIcon("panelLeft", hud_offers::FOREST)));
    // The lobby opens on the server's answer, and greets once it has shown.
    EXPECT_TRUE(RunUntil([] { return ForestMainWindow::Instance.Get() != nullptr && !LineText().empty(); }));
    ASSERT_TRUE(Play(*host, view, "wait 1\nscreenshot " + shot.string() + "\n"));
    ASSERT_NE(ForestMainWindow::Instance.Get(), nullptr) << "a tap on the icon opens the lobby";
    EXPECT_EQ(LineText(), Utils::Localize("forest_tut_start"));
    bool alone = false;
    EXPECT_EQ(Flashes("forest_1_tut", alone), 0) << "stored once read";

    ASSERT_TRUE(Play(*host, view, "tap 300 300\nwait 1\n"));
    ASSERT_TRUE(UntilAnswered([&] { return Flashes("forest_1_tut", alone) > 0; }));
    EXPECT_EQ(Flashes("forest_1_tut", alone), 1);
    EXPECT_TRUE(alone) << "the key goes alone";
    EXPECT_TRUE(RunUntil([] { return Open<ForestGameAnimTutorWindow>() != nullptr; }));
    ASSERT_NE(Open<ForestGameAnimTutorWindow>(), nullptr) << "the animated tutorial follows the greeting";

    // "Tap to continue": a tap on its picture, not only its close button, ends it.
    ASSERT_TRUE(Play(*host, view, "wait-ui ForestGameAnimTutorWindow/Content/Panel/closeButton\nwait 4\ntap 960 450\nwait 1\n"));
    EXPECT_EQ(Open<ForestGameAnimTutorWindow>(), nullptr) << "the tap it asks for closes the animated tutorial";
    ASSERT_TRUE(Play(*host, view, "wait-ui bookmark2\nwait 1\ntap-ui bookmark2\n"));
    EXPECT_TRUE(RunUntil([] { return LineText() == Utils::Localize("forest_tut_keys"); }));
    EXPECT_EQ(LineText(), Utils::Localize("forest_tut_keys"));
    ASSERT_TRUE(Play(*host, view, "wait 1\nscreenshot " + keysShot.string() + "\n"));
    ASSERT_TRUE(Play(*host, view, "wait 1\ntap 300 300\nwait 1\n"));
    ASSERT_TRUE(UntilAnswered([&] { return Flashes("forest_keys_tut", alone) > 0; }));
    EXPECT_EQ(Flashes("forest_keys_tut", alone), 1);
    EXPECT_TRUE(alone);
    EXPECT_TRUE(render_test::Image(shot).Loaded());
    EXPECT_TRUE(render_test::Image(keysShot).Loaded());
}

} // namespace
