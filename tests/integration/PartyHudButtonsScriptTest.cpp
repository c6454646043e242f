// The party's buttons on the party island as a player finds them: taken there
// by the party's icon, the leaderboard's button stands in the bottom row
// beside the home button and the premium pass's in the bottom right corner,
// with the submarine's beside it, all wholly on screen and clear of each
// other and of the party panel at the top; the pass's button opens the pass.
// Headless screenshots at the two screen sizes the client is played at.

#include "integration/ScreenScriptFixture.h"

#include "integration/HudOfferIcons.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Map/MapBase.h"
#include "Map/MapLoader.h"
#include "UI/Screens/Party/PartyPremiumPassWindow.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr int ISLAND = 3000;

bool OnIsland()
{
    const MapBase* map = Game::MapLoader != nullptr ? Game::MapLoader->Current() : nullptr;
    return map != nullptr && map->Id() == ISLAND;
}

bool Apart(const engine::Rect& a, const engine::Rect& b)
{
    return a.XMax() <= b.x || b.XMax() <= a.x || a.YMax() <= b.y || b.YMax() <= a.y;
}

class PartyHudButtonsScriptTest : public ScreenScriptFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    // The submarine's tutorial seen, so its button shows beside the pass.
    PartyHudButtonsScriptTest() : ScreenScriptFixture("party-hud-buttons", "party-submarine-tutorial-seen") {}
};

TEST_P(PartyHudButtonsScriptTest, ThePartyButtonsStandInTheBottomRowsAndThePassOpensThePass)
{
    const ScreenSize size = GetParam();
    const Screen shown = LoadAt(size);
    engine::EngineHost* host = shown.Host.get();
    GameInputScriptView view;
    ASSERT_TRUE(Play(*host, view, "wait 1\n" + hud_offers::TapIcon("panelLeft", "OfferIconParty") + "wait 2\n"));
    ASSERT_TRUE(RunUntil([] { return OnIsland(); })) << "the party's icon takes the player to the party island";
    const std::string name = std::to_string(size.Width) + "x" + std::to_string(size.Height);
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / ("party-hud-buttons-" + name + ".png");
    ASSERT_TRUE(Play(*host, view, "wait 2\nwait-ui rightBottomButtons/submarineBtn\nwait 1\nscreenshot " + shot.string() + "\n"));

    const std::optional<engine::Rect> home = view.UiElementScreenRect("homeButton");
    const std::optional<engine::Rect> leaders = view.UiElementScreenRect("leftBottomButtons/leadersBtn");
    const std::optional<engine::Rect> submarine = view.UiElementScreenRect("rightBottomButtons/submarineBtn");
    const std::optional<engine::Rect> pass = view.UiElementScreenRect("rightBottomButtons/battlePassBtn");
    const std::optional<engine::Rect> panel = view.UiElementScreenRect("partyHUD");
    ASSERT_TRUE(home && leaders && submarine && pass && panel) << name;
    for (const auto& [what, rect] : {std::pair{"leaders", *leaders}, {"submarine", *submarine}, {"pass", *pass}}) {
        EXPECT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.XMax() <= size.Width && rect.YMax() <= size.Height)
            << name << ": the " << what << " button lies wholly on the screen";
        EXPECT_GT(rect.y, size.Height * 0.75f) << name << ": the " << what << " button stands at the bottom";
        EXPECT_TRUE(Apart(rect, *panel)) << name << ": the " << what << " button is out of the party panel";
    }
    EXPECT_TRUE(Apart(*leaders, *home) && leaders->x > home->x) << name << ": the leaderboard beside home";
    EXPECT_TRUE(Apart(*submarine, *pass) && submarine->XMax() <= pass->x) << name << ": the submarine left of the pass";
    EXPECT_GT(pass->XMax(), size.Width * 0.9f) << name << ": the pass in the right corner";

    ASSERT_TRUE(Play(*host, view, "tap-ui rightBottomButtons/battlePassBtn\nwait 2\n"));
    EXPECT_NE(Open<PartyPremiumPassWindow>(), nullptr) << name << ": the pass's button opens the pass";
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, PartyHudButtonsScriptTest, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}), ScreenSize::Name);

} // namespace
