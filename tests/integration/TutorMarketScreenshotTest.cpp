// The market tutorial on the sample farm, drawn headless: started through the
// controller, the character stands by the market thinking aloud while the
// market's alarm waits over it.

#include "integration/GameStartFixture.h"

#include "GameInputScriptView.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectMarket.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorMarket.h"
#include "UI/ConcretePanels/BubbleThoughts.h"

#include "engine/scene/GameObject.h"


#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

class TutorMarketScreenshotTest : public GameStartFixture {
protected:
    TutorMarketScreenshotTest() : GameStartFixture("tutor-market") {}
};

TEST_F(TutorMarketScreenshotTest, TheCharacterThinksByTheMarketUnderItsAlarm)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::SceneManager::LoadScene(std::string(GameScenes::START));
    ASSERT_TRUE(RunUntil([] { return FullyLoaded(); }));
    MapBase* map = Game::Map();
    ASSERT_NE(map, nullptr);
    const MapObject* market = map->GetByType<MapObjectMarket>();
    ASSERT_NE(market, nullptr) << "the sample farm has its market";

    auto tutor = std::make_shared<TutorMarket>();
    Game::Tutor()->AddTutorAndStart(tutor);
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "tutor market.png";
    GameInputScriptView view;
    const engine::InputScriptPlayer& script =
        host->PlayInputScript(engine::InputScript::Parse("wait 1.5\nscreenshot " + shot.string() + "\n"), view);
    ASSERT_TRUE(RunScript(script));

    EXPECT_TRUE(Game::Tutor()->TutorsHasType<TutorMarket>());
    ASSERT_NE(tutor->AlarmPanel(), nullptr) << "the alarm waits over the market";
    EXPECT_TRUE(tutor->AlarmPanel()->ActiveInHierarchy());
    ASSERT_NE(Game::Tutor()->BubbleThoughts(), nullptr) << "the character thinks aloud";
    EXPECT_TRUE(Game::Tutor()->BubbleThoughts()->GetGameObject().ActiveInHierarchy());
    const IsoCell beside = market->Position() + IsoCell{-1, -3};
    EXPECT_EQ(map->Player->Position(), beside);
    EXPECT_TRUE(render_test::Image(shot).Loaded());
}

} // namespace
