// A reward box on the farm played with the input script against the
// development server: a tap on the box opens it with "objreward", the box
// leaves the map, and the client holds what the server counted, its drop
// once.

#include "integration/GameStartFixture.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Map/MapBase.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr int COINS = 1;
constexpr int CRYSTALS = 2;

// A reward box (entity 790, drop 2: 100 coins and 2 crystals) on the free cell
// (19, 69), below the sample farm's fields.
class RewardBoxRoadTest : public GameStartFixture {
protected:
    static constexpr int BOX = 60;

    RewardBoxRoadTest() : GameStartFixture("reward-box", "rewards-reward-box") {}

    static int Held(int itemId) { return Game::User->Items->GetCount(itemId, false, 1); }
};

TEST_F(RewardBoxRoadTest, ATappedBoxGivesItsDropOnceAndLeavesTheMap)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    ASSERT_NE(Game::Map()->GetById(BOX), nullptr);
    const int coins = Held(COINS);
    const int crystals = Held(CRYSTALS);

    GameInputScriptView view;
    ASSERT_TRUE(RunScript(host->PlayInputScript(engine::InputScript::Parse("wait 1\ntap-cell 19 69\nwait 3\n"), view)));

    ASSERT_TRUE(UntilAnswered([&] { return Saved(COINS) == coins + 100; })) << "the server opened the box";
    EXPECT_EQ(Saved(CRYSTALS), crystals + 2);
    EXPECT_EQ(Held(COINS), coins + 100) << "the client counts the drop once, as the server";
    EXPECT_EQ(Held(CRYSTALS), crystals + 2);
    EXPECT_EQ(Game::Map()->GetById(BOX), nullptr) << "the box has left the map";
}

} // namespace
