// The night layer of a light region: its picture's size, the holes that lamps
// and characters cut into it, and when it is recomputed or released.

#include "game/Map/Components/NightIslandFixture.h"

#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapCloudsComponent.h"
#include "Map/Components/MapObjectLightComponent.h"
#include "Map/MapObject.h"

#include "engine/core/Screen.h"
#include "engine/scene/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MapLightComponentTest : public test::NightIslandFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadNight());
        Frames(2);
        ASSERT_TRUE(Layer().IsEnabled()) << "region 1 lies under the camera";
        ASSERT_NE(Layer().Texture(), nullptr);
    }
};

TEST_F(MapLightComponentTest, ThePictureIsATenthOfTheScreenInTheRegionColourAndCoversTheView)
{
    const auto& picture = *Layer().Texture();
    EXPECT_EQ(picture.Width(), 80);
    EXPECT_EQ(picture.Height(), 60);
    EXPECT_EQ(picture.GetPixel(79, 59), (engine::Color32{0, 0, 130, 120}));
    const engine::SpriteRenderer& renderer = *Layer().SpriteRenderer();
    EXPECT_EQ(renderer.SortingOrder(), 149);
    EXPECT_EQ(Layer().ImageGameObject->Parent(), &Camera().GetGameObject());
    const engine::Rect covered = renderer.WorldRect();
    const engine::Vector3 low = Camera().ScreenToWorldPoint({0, 0, 0});
    const engine::Vector3 high = Camera().ScreenToWorldPoint({800, 600, 0});
    EXPECT_NEAR(covered.width, high.x - low.x, 1e-3);
    EXPECT_NEAR(covered.height, high.y - low.y, 1e-3);
    const auto* carried = Game::Map()->Player->GetMapComponent<MapObjectLightComponent>();
    ASSERT_NE(carried, nullptr) << "characters carry a light";
    EXPECT_FLOAT_EQ(carried->LightIntensity(), 40.0f) << "at the region's radius";
}

// Each case puts the two lamps (a second one left out when it has no place)
// and reads pixels: alpha is the square of the distance over the square of the
// radius times the region's alpha, strictly inside the radius.
TEST_F(MapLightComponentTest, LampsCutHolesWhoseAlphaGrowsWithTheSquaredDistance)
{
    struct Pixel {
        int X;
        int Y;
        int Alpha;
    };
    struct Case {
        const char* Name;
        int Radius;
        std::vector<std::pair<int, int>> Lamps;
        std::vector<Pixel> Expected;
    };
    const std::vector<Case> cases{
        {"one lamp", 5, {{15, 50}}, {{15, 50, 0}, {18, 50, 9 * REGION_ALPHA / 25}, {15, 46, 16 * REGION_ALPHA / 25},
                                        {20, 50, REGION_ALPHA}, {19, 53, REGION_ALPHA}}},
        {"radius 0 draws nothing", 0, {{15, 50}}, {{15, 50, REGION_ALPHA}, {16, 50, REGION_ALPHA}}},
        {"overlaps keep the lower alpha", 5, {{15, 50}, {19, 50}},
            {{16, 50, 1 * REGION_ALPHA / 25}, {18, 50, 1 * REGION_ALPHA / 25}, {17, 50, 4 * REGION_ALPHA / 25},
                {19, 50, 0}}},
        {"half outside", 5, {{1, 58}}, {{0, 58, 1 * REGION_ALPHA / 25}, {1, 59, 1 * REGION_ALPHA / 25},
                                          {4, 58, 9 * REGION_ALPHA / 25}, {6, 58, REGION_ALPHA}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetLampRadius(c.Radius);
        Lamp("LampB").SetActive(c.Lamps.size() > 1);
        PutLamp("LampA", c.Lamps[0].first, c.Lamps[0].second);
        if (c.Lamps.size() > 1) {
            PutLamp("LampB", c.Lamps[1].first, c.Lamps[1].second);
        }
        Redraw();
        for (const Pixel& pixel : c.Expected) {
            EXPECT_EQ(AlphaAt(pixel.X, pixel.Y), pixel.Alpha) << pixel.X << "," << pixel.Y;
            EXPECT_EQ(Layer().Texture()->GetPixel(pixel.X, pixel.Y).b, 130) << "colours stay";
        }
    }
}

TEST_F(MapLightComponentTest, AScreenResizeRebuildsThePictureAtTheNewSize)
{
    const auto before = Layer().Texture();
    engine::Screen::SetSize(400, 300);
    Frame();
    ASSERT_NE(Layer().Texture(), before);
    EXPECT_EQ(Layer().Texture()->Width(), 40);
    EXPECT_EQ(Layer().Texture()->Height(), 30);
    EXPECT_EQ(Layer().Texture()->Version(), 1u) << "drawn once at the new size";
}

TEST_F(MapLightComponentTest, ThePictureIsRecomputedOnlyWhenSomethingChanged)
{
    const auto& picture = *Layer().Texture();
    const auto version = picture.Version();
    Frames(3);
    EXPECT_EQ(picture.Version(), version) << "nothing changed";
    Game::Map()->ViewPort->ChangeViewPortEvent.Invoke();
    Frame();
    EXPECT_EQ(picture.Version(), version + 1) << "the view moved";
}

TEST_F(MapLightComponentTest, DisablingReleasesThePictureAndTheRegionNodeSwitchesTheLayer)
{
    Layer().SetIsEnabled(true);
    EXPECT_NE(Layer().Texture(), nullptr) << "setting the value it has changes nothing";
    Node("Night").SetActive(false);
    EXPECT_FALSE(Layer().IsEnabled());
    EXPECT_EQ(Layer().Texture(), nullptr);
    EXPECT_FALSE(Layer().SpriteRenderer()->Enabled());
    Node("Night").SetActive(true);
    Frame();
    EXPECT_TRUE(Layer().IsEnabled());
    EXPECT_NE(Layer().Texture(), nullptr) << "rebuilt on the first frame after";
}

class MapLightUnderCloudsTest : public test::NightIslandFixture {
protected:
    // The lamp's cell is ground ringed by water, so the clouds there stay closed.
    MapLightUnderCloudsTest()
    {
        WithoutClouds = false;
        WaterCells = {{17, 17}, {18, 17}, {19, 17}, {17, 18}, {19, 18}, {17, 19}, {18, 19}, {19, 19}};
    }
};

// A lamp on a clouded cell is dark; when the clouds open there the layer that
// owns the lamp redraws at once, without waiting for the camera.
TEST_F(MapLightUnderCloudsTest, ALampUnderCloudsLightsUpWhenTheyOpen)
{
    ASSERT_TRUE(LoadNight());
    Frames(2);
    const IsoCell cell{18, 18};
    auto* clouds = Game::Map()->GetMapComponent<MapCloudsComponent>();
    ASSERT_NE(clouds, nullptr);
    ASSERT_FALSE(clouds->IsPointOpened(cell));
    const engine::Vector3 world = Game::Map()->TileMatrix->GetCellCenterWorld(cell);
    Lamp("LampA").GetTransform().SetPosition(world);
    Lamp("LampB").SetActive(false);
    Layer().InitLightPoints();
    SetLampRadius(3);
    Redraw();
    const engine::Vector3 screen = Camera().WorldToScreenPoint(world);
    const int x = static_cast<int>(std::nearbyint(screen.x / 10));
    const int y = static_cast<int>(std::nearbyint(screen.y / 10));
    ASSERT_TRUE(x >= 0 && x < 80 && y >= 0 && y < 60) << "the lamp is in view";
    EXPECT_EQ(AlphaAt(x, y), REGION_ALPHA);
    // As an opening wave ends: the cell is open, then the opening is told.
    clouds->SetPointOpened(cell);
    clouds->OnCloudsOpened.Invoke({});
    Frame();
    EXPECT_EQ(AlphaAt(x, y), 0);
}

} // namespace
