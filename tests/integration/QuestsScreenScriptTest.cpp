// The quests screen on the sample island against the development server: the
// island's location quests start as it loads; the HUD's quests icon opens
// their list of cards, whose task tiles name their tasks, a tap on a card opens its details and Back turns to
// the list again. Looking at quests sends nothing: no quest or task end goes out.

#include "integration/ScreenScriptFixture.h"

#include "integration/FarmScriptRun.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/Screens/Quests/QuestInfoPart.h"
#include "UI/Screens/Quests/QuestListPart.h"
#include "UI/Screens/Quests/QuestsScreen.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Quests/UserQuestAbstract.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class QuestsScreenScriptTest : public ScreenScriptFixture {
protected:
    static constexpr int SAMPLE_ISLAND = 101;

    // Two quests that ask the player to clear the bush and the crate by the start.
    QuestsScreenScriptTest() : ScreenScriptFixture("quests-screen", "story-quests-list") {}

    static QuestsScreen* Screen() { return Open<QuestsScreen>(); }
    static bool OnDetails()
    {
        QuestsScreen* screen = Screen();
        return screen != nullptr && screen->questInfoPart && screen->questInfoPart->IsActiveAndEnabled();
    }
};

TEST_F(QuestsScreenScriptTest, TheStartedQuestsShowTheirDetailsAndTheirCards)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    engine::SceneManager::LoadScene(std::string(GameScenes::START));
    ASSERT_TRUE(RunUntil([] { return FullyLoaded(); }));
    ASSERT_TRUE(Settle(Game::Instance()->GoToUserIslandMap(SAMPLE_ISLAND)));
    // The quests start behind the loading curtain, unannounced: the player
    // opens them from the HUD, on their list of cards.
    const std::filesystem::path details = std::filesystem::temp_directory_path() / "quests screen details.png";
    const std::filesystem::path list = std::filesystem::temp_directory_path() / "quests screen list.png";
    GameInputScriptView view;
    ASSERT_TRUE(Play(*host, view, "wait 2\ntap-ui QuestsIcon/button\n"));
    ASSERT_TRUE(RunUntil([] { return Screen() != nullptr; })) << "the HUD's quests icon opens the screen";
    ASSERT_FALSE(OnDetails()) << "on the list of cards";
    EXPECT_EQ(Screen()->QuestsCount(), 2);
    EXPECT_EQ(Screen()->questListPart->pager->PageCount(), 2);
    // The card tells its tasks apart by their names' letters, with no art.
    ASSERT_TRUE(Play(*host, view,
        "wait-text QuestItemPreview/panelClick/taskIconsHolder/task0/taskIcon CBu\n"
        "wait-text QuestItemPreview/panelClick/taskIconsHolder/task1/taskIcon OCr\n"))
        << "the card's task tiles name the bush and the crate";
    ASSERT_TRUE(Play(*host, view, "wait 1\nscreenshot " + list.string() + "\ntap-ui QuestItemPreview/panelClick\nwait 1\n"));

    ASSERT_TRUE(OnDetails()) << "the card's tap opened its details";
    EXPECT_EQ(Screen()->questInfoPart->Quest, Screen()->GetQuest(0));
    // Its own name in the session's English, not the editor's generated one.
    ASSERT_TRUE(Screen()->questInfoPart->txtTitle);
    EXPECT_EQ(Screen()->questInfoPart->txtTitle->GetText(), "Clear the way");
    ASSERT_TRUE(Play(*host, view, "screenshot " + details.string() + "\n"));
    Screen()->Back();
    ASSERT_NE(Screen(), nullptr) << "back from the details keeps the screen";
    ASSERT_FALSE(OnDetails()) << "on the list of cards again";
    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    for (const char* end : {"story_quest_end", "story_task_end"}) {
        EXPECT_EQ(std::find(commands.begin(), commands.end(), end), commands.end()) << end;
    }
    for (const auto& shot : {details, list}) {
        render_test::Image image(shot);
        ASSERT_TRUE(image.Loaded()) << shot;
        // The screen's parchment panel in the middle, over the dimmed island.
        const engine::Color middle = image.At(840, 300);
        EXPECT_GT(middle.r, 0.8f) << shot;
        EXPECT_GT(middle.g, 0.75f) << shot;
    }
}

} // namespace
