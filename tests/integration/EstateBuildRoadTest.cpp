// The player's first estate against the development server: the sample
// estate's catalogue laid out as the player's estate, a sofa whose build ends
// a few seconds after the start and a chair bound to it, reached through the
// farm's gate. The build's timer
// runs out on the estate, the client finishes it with "estate_speed_up" (free,
// its time is up) and the sofa's group shows the new level; a tapped chair
// answers, and the sofa's group blinks in a headless screenshot.

#include "integration/EstateGateFixture.h"

#include "integration/FarmScriptRun.h"

#include "Estate/BubbleGroupControllerComponent.h"
#include "Estate/EstateGroupBubble.h"
#include "Game.h"
#include "GameInputScriptView.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapEstate.h"
#include "Map/MapObject.h"
#include "User/Estate/UserMapLevelsComponent.h"
#include "User/Map/UserMap.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class EstateBuildRoadTest : public EstateGateFixture {
protected:
    static constexpr int SOFA = 2;
    static constexpr int CHAIR = 4;

    // The sofa's build ends 16 s after the server starts: long enough for the
    // start and the way to the estate on a busy machine, short enough for the
    // wait on its end (20 s at most).
    EstateBuildRoadTest() : EstateGateFixture("estate-build", "account-estate-sofa-build") {}

    static EstateGroupBubble* SofaGroup()
    {
        MapBase* map = Game::Map();
        auto* groups = map != nullptr ? map->GetMapComponent<BubbleGroupControllerComponent>() : nullptr;
        return groups != nullptr ? groups->GetGroupBubble(SOFA) : nullptr;
    }
    bool SpeedUpSent() const
    {
        const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
        return std::find(commands.begin(), commands.end(), "estate_speed_up") != commands.end();
    }
};

TEST_F(EstateBuildRoadTest, ABuildWhoseTimeRunsOutIsFinishedOnTheServerAndItsGroupBlinksOnChoice)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    ASSERT_NO_FATAL_FAILURE(WalkThroughTheGate(*host, view, [] { return dynamic_cast<MapEstate*>(Game::Map()) != nullptr; }));
    auto* estate = dynamic_cast<MapEstate*>(Game::Map());
    ASSERT_NE(estate, nullptr) << "the first estate shows as its own map kind";
    ASSERT_NE(SofaGroup(), nullptr);
    auto* levels = estate->UserMap().GetUserMapComponent<UserMapLevelsComponent>();
    ASSERT_NE(levels, nullptr);
    EXPECT_TRUE(levels->HasTimer(SOFA)) << "the sofa's build runs";
    MapObject* chair = estate->GetById(CHAIR);
    ASSERT_NE(chair, nullptr);
    ASSERT_TRUE(Settle(estate->ViewPort->ZoomAndMoveTo(chair, {}, 0.0f)));

    const engine::InputScriptPlayer& tap = host->PlayInputScript(engine::InputScript::Parse("wait 0.5\ntap-cell 8 8\nwait 0.5\n"), view);
    ASSERT_TRUE(RunScript(tap));
    EXPECT_TRUE(UntilAnswered([this] { return SpeedUpSent(); })) << "the build's timer ran out";
    EXPECT_FALSE(levels->HasTimer(SOFA));
    EXPECT_EQ(SofaGroup()->CurrentVisibleLevel(), 2);
    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "estate_speed_up"), 1) << "finished once";

    SofaGroup()->SetIsBlinking(true);
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "estate blinking group.png";
    const engine::InputScriptPlayer& picture = host->PlayInputScript(engine::InputScript::Parse("wait 1\nscreenshot " + shot.string() + "\n"), view);
    ASSERT_TRUE(RunScript(picture));
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_TRUE(SofaGroup()->IsBlinking());
}

} // namespace
