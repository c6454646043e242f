// The story map against the development server, played by an input script:
// the HUD's map button, marked while the island waits for its first visit,
// opens it on the sample player's chapter with the island's pin marked too, a
// screenshot shows it, and a tap on the island's pin travels there, starting the
// island's story on the server with "story_init". A press held on an event
// button shows the event's title.

#include "integration/GameStartFixture.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Map/MapBase.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/IOperation.h"
#include "Network/Queries/QueryManager.h"
#include "UI/Screens/StoryMapWindow/StoryMapEventButton.h"
#include "UI/Screens/StoryMapWindow/StoryMapWindow.h"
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

class StoryMapScriptTest : public GameStartFixture {
protected:
    static constexpr int SAMPLE_ISLAND = 101;

    StoryMapScriptTest() : GameStartFixture("story-map") {}
};

TEST_F(StoryMapScriptTest, TheMapButtonOpensTheStoryMapAndTheIslandsPinStartsItsStory)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    std::vector<std::string> sent;
    engine::Disposable queued = Game::Network->QueryManager->OnAddOperation.Subscribe(
        [&sent](const std::shared_ptr<IOperation>& operation) {
            sent.push_back(operation->RequestObject()->Write().value("action", ""));
        });
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "story-map.png";
    GameInputScriptView view;
    const engine::InputScriptPlayer& opened = host->PlayInputScript(
        engine::InputScript::Parse("wait-ui btnMap/alarmIcon\nwait 1\ntap-ui btnMap\nwait-ui story_chapter_1/buttons/pin_1/alarm\nwait 1\nscreenshot " + shot.string() + "\n"), view);
    ASSERT_TRUE(RunScript(opened));

    auto* map = Game::Windows() != nullptr ? Game::Windows()->GetOpenWindow<StoryMapWindow>() : nullptr;
    ASSERT_NE(map, nullptr) << "the map button opens the story map";
    EXPECT_TRUE(map->CanClose.Value());
    ASSERT_FALSE(map->EventButtons().empty()) << "the sample's event waits for level 10";
    EXPECT_EQ(map->EventButtons().front()->CurState(), StoryMapEventState::LowLevel);
    EXPECT_TRUE(std::filesystem::exists(shot));

    const engine::InputScriptPlayer& travel =
        host->PlayInputScript(engine::InputScript::Parse("tap-ui story_chapter_1/buttons/pin_1\nwait 3\n"), view);
    ASSERT_TRUE(RunScript(travel));
    // The island comes from the server and loads in its own time.
    EXPECT_TRUE(RunUntil([] { return Game::Map() != nullptr && Game::Map()->Id() == SAMPLE_ISLAND && FullyLoaded(); }));
    EXPECT_NE(std::find(sent.begin(), sent.end(), "story_init"), sent.end()) << "the island's story starts";
    ASSERT_NE(Game::Map(), nullptr);
    EXPECT_EQ(Game::Map()->Id(), SAMPLE_ISLAND) << "the pin took the player to the island";
    EXPECT_EQ(Game::Windows()->GetOpenWindow<StoryMapWindow>(), nullptr);
}

// A press held on the sample's event button (the festival, at the top of the
// event column, 1040 190 at 1280x720) shows the event's title at the finger;
// past a moment the button stops taking touches, so that the release enters
// nothing, and it takes them again once the hint is gone.
TEST_F(StoryMapScriptTest, AHeldEventButtonShowsTheEventsTitle)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    ASSERT_TRUE(RunScript(host->PlayInputScript(
        engine::InputScript::Parse("wait 1\ntap-ui btnMap\nwait 2\npress 1040 190\nwait-text TextHint/text Festival island\nwait 0.5\n"),
        view)))
        << "the held press shows the title";
    auto* map = Game::Windows()->GetOpenWindow<StoryMapWindow>();
    ASSERT_NE(map, nullptr);
    ASSERT_FALSE(map->EventButtons().empty());
    StoryMapEventButton& festival = *map->EventButtons().front();
    EXPECT_FALSE(festival.Touchable()) << "held past the moment, the release does not count as a tap";
    ASSERT_TRUE(RunScript(host->PlayInputScript(engine::InputScript::Parse("release 1040 190\nwait 0.5\n"), view)));
    EXPECT_TRUE(festival.Touchable()) << "touchable again once the hint is gone";
    EXPECT_EQ(Game::Windows()->GetOpenWindow<StoryMapWindow>(), map) << "the map stays open";
}

} // namespace
