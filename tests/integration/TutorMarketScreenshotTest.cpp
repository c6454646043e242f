// The market tutorial on the sample farm, drawn headless: started through the
// controller, the character stands by the market thinking aloud while the
// market's alarm waits over it, the camera closed in on the character. Without
// art the character is its stand-in figure, the cloud and the alarm plain boxes.

#include "integration/GameStartFixture.h"

#include "GameInputScriptView.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectMarket.h"
#include "Map/MapPlaceholders.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorMarket.h"
#include "Tutors/TutorThought.h"
#include "UI/ConcretePanels/BubbleThoughts.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// Where a world point shows in the saved picture, whose rows count downwards.
SDL_Point MarketShotPixelOf(engine::Vector3 world)
{
    const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
    return {static_cast<int>(screen.x), engine::Screen::Height() - static_cast<int>(screen.y)};
}

// The cloud is white at 0.95: whatever lies under it, nearly white.
bool NearlyWhite(engine::Color pixel) { return pixel.r > 0.9f && pixel.g > 0.9f && pixel.b > 0.9f; }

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

    // The sample player has seen the market's tutorial: this one plays it again.
    Game::User->Settings->SetInt("tutor_market", 0);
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

    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), TutorPersHold::CAMERA_ZOOM) << "the camera closed in";
    const engine::Vector3 player = map->Player->GetTransform().Position();
    // On the character, shifted by the market's row of the visits' table.
    EXPECT_NEAR(camera->GetTransform().Position().x, player.x + 0.7f, 0.01f);
    EXPECT_NEAR(camera->GetTransform().Position().y, player.y + 0.7f, 0.01f);
    const render_test::Image image(shot);
    ASSERT_TRUE(image.Loaded());
    const SDL_Point feet = MarketShotPixelOf(player);
    EXPECT_GT(image.CountOf(MapPlaceholders::PlayerBody, {feet.x - 40, feet.y - 80, 80, 90}), 120)
        << "the character's figure at " << feet.x << ", " << feet.y;
    EXPECT_GT(image.CountWhere(NearlyWhite, {feet.x - 120, feet.y - 220, 240, 200}), 8000) << "the cloud over its head";
    const SDL_Point alarm = MarketShotPixelOf(tutor->AlarmPanel()->GetTransform().Position());
    EXPECT_GT(image.CountOf(engine::Color{0.77f, 0.52f, 0.17f}, {alarm.x - 60, alarm.y - 100, 120, 110}), 600)
        << "the alarm's icon at " << alarm.x << ", " << alarm.y;
}

} // namespace
