// A quest of the sample island played against the development server: as the
// island shows, it locks the island's input, moves the camera, speaks two phrases that the
// player taps through and unlocks a decoration, which goes out as
// "story_decor_unlock" and frees its shop entry on the server.

#include "integration/GameStartFixture.h"

#include "integration/FarmScriptRun.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Story/Actions/Base/LockAllAction.h"
#include "UI/Screens/DialogueWindow.h"
#include "UI/Screens/Quests/QuestsScreen.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class StoryQuestScriptTest : public GameStartFixture {
protected:
    static constexpr int SAMPLE_ISLAND = 101;
    static constexpr IsoCell CAMERA_CELL{8, 8};

    // A quest that locks the island, moves the camera, speaks two lines and unlocks
    // a bench the island's story sells, locked until then.
    StoryQuestScriptTest() : GameStartFixture("story-quest", "story-quest-bench-dialogue") {}

    static DialogueWindow* Phrase()
    {
        WindowsController* windows = Game::Windows();
        return windows != nullptr ? windows->GetOpenWindow<DialogueWindow>() : nullptr;
    }
    static bool ShowsPhrase(const std::string& key)
    {
        DialogueWindow* phrase = Phrase();
        return phrase != nullptr && phrase->txtPhrase && phrase->txtPhrase->GetText() == Game::Localize(key);
    }
    static bool IslandLocked()
    {
        const MapBase* map = Game::Map();
        if (map == nullptr) {
            return false;
        }
        const std::vector<MapObject*> objects = map->MapObjects();
        return std::any_of(objects.begin(), objects.end(), [](const MapObject* object) {
            const auto* keys = object->GetMapComponent<MapObjectLockKeysComponent>();
            return keys != nullptr && keys->HasKey(LockAllAction::LOCK_KEY);
        });
    }
    bool Sent(const std::string& command) const
    {
        const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
        return std::find(commands.begin(), commands.end(), command) != commands.end();
    }
};

TEST_F(StoryQuestScriptTest, AQuestLocksTheIslandMovesTheCameraSpeaksTwoPhrasesAndUnlocksADecoration)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    engine::SceneManager::LoadScene(std::string(GameScenes::START));
    ASSERT_TRUE(RunUntil([] { return FullyLoaded(); }));
    ASSERT_TRUE(Settle(Game::Instance()->GoToUserIslandMap(SAMPLE_ISLAND)));
    // The island's first quest starts behind the loading curtain, so no quests
    // screen announces it: its scene plays as the island shows.
    GameInputScriptView view;
    ASSERT_TRUE(RunUntil([] { return ShowsPhrase("tutor_welcome"); })) << "the quest's first phrase";
    EXPECT_EQ(Game::Windows()->GetOpenWindow<QuestsScreen>(), nullptr);
    EXPECT_TRUE(IslandLocked()) << "the island takes no taps while the quest speaks";
    EXPECT_EQ(Game::Map()->ViewPort->CenterPoint(), CAMERA_CELL);

    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "story quest phrase.png";
    ASSERT_TRUE(RunScript(host->PlayInputScript(
        engine::InputScript::Parse("wait 1\nscreenshot " + shot.string() + "\ntap-ui bubble/btnContinue\nwait 1\n"),
        view)));
    ASSERT_TRUE(RunUntil([] { return ShowsPhrase("tutor_tap_to_continue"); })) << "the second phrase";
    EXPECT_FALSE(Sent("story_decor_unlock")) << "not before the phrases are over";
    ASSERT_TRUE(RunScript(host->PlayInputScript(engine::InputScript::Parse("tap-ui bubble/btnContinue\nwait 1\n"), view)));

    ASSERT_TRUE(RunUntil([this] { return Sent("story_decor_unlock"); }));
    ASSERT_TRUE(RunUntil([this] {
        const auto entry = FarmScriptRun::SavedRecord(_server)["shop"]["935"];
        return entry.is_object() && !entry.contains("unlock");
    })) << "the server unlocked the bench of area 101's decoration 1";
    render_test::Image image(shot);
    ASSERT_TRUE(image.Loaded());
}

} // namespace
