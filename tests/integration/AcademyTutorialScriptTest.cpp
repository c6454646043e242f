// The academy's tutorial on its sample scenario against the development
// server, at the two screen sizes the client is played at: its first page
// brings the camera to the academy, which stands whole on the screen beside
// the page's words, however narrow the screen. A screenshot is kept.

#include "integration/ScreenScriptFixture.h"

#include "GameInputScriptView.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectAcademy.h"
#include "UI/Screens/Academy/AcademyWindowTutor.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class AcademyTutorialScriptTest : public ScreenScriptFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    AcademyTutorialScriptTest() : ScreenScriptFixture("academy-tutorial", "buildings-academy-tutorial") {}
};

TEST_P(AcademyTutorialScriptTest, TheFirstPageShowsTheAcademyWhole)
{
    const ScreenSize size = GetParam();
    const Screen screen = LoadAt(size);
    GameInputScriptView view;
    const std::filesystem::path shot = std::filesystem::temp_directory_path()
        / ("academy-tutorial-" + std::to_string(size.Width) + "x" + std::to_string(size.Height) + ".png");
    ASSERT_TRUE(Play(*screen.Host, view, "wait-ui AcademyWindowTutor\nwait 2\nscreenshot " + shot.string() + "\n"));
    ASSERT_NE(Open<AcademyWindowTutor>(), nullptr);

    const MapBase* map = Game::Map();
    ASSERT_NE(map, nullptr);
    const MapObjectAcademy* academy = map->GetByType<MapObjectAcademy>();
    ASSERT_NE(academy, nullptr);
    const engine::Camera* camera = map->ViewPort ? map->ViewPort->Camera() : nullptr;
    ASSERT_NE(camera, nullptr);
    const std::vector<engine::Collider2D*> shapes = academy->GetGameObject().GetComponentsInChildren<engine::Collider2D>(true);
    ASSERT_FALSE(shapes.empty());
    for (const engine::Collider2D* shape : shapes) {
        const engine::Rect box = shape->Bounds();
        for (const engine::Vector2 corner : {box.Min(), box.Max()}) {
            const engine::Vector3 onScreen = camera->WorldToScreenPoint({corner.x, corner.y, 0});
            EXPECT_GE(onScreen.x, 0.0f) << "the academy runs off the screen's left edge";
            EXPECT_LE(onScreen.x, static_cast<float>(size.Width)) << "the academy runs off the screen's right edge";
            EXPECT_GE(onScreen.y, 0.0f);
            EXPECT_LE(onScreen.y, static_cast<float>(size.Height));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, AcademyTutorialScriptTest, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}),
    ScreenSize::Name);

} // namespace
