// The light region as a scene description gives it: values past their range
// keep their defaults, since a texture scale of 50 would ask for a layer fifty
// times the screen and a radius of 1e30 for circles no integer can hold.

#include "game/Map/Components/NightIslandFixture.h"

#include <gtest/gtest.h>

namespace {

class LightRegionDataTest : public test::NightIslandFixture {};

TEST_F(LightRegionDataTest, ARadiusOrTextureScaleOutOfRangeKeepsItsDefault)
{
    IslandMapNodes = R"(, {"name": "Night", "lightRegion": {"region": 1, "textureScale": 50, "radius": 1e30},
        "children": [{"name": "LampA"}, {"name": "LampB"}]})";
    ASSERT_TRUE(LoadNight());
    const LightRegionData* data = Node("Night").GetComponent<LightRegionData>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->region, 1);
    EXPECT_FLOAT_EQ(data->radius, 40);
    EXPECT_FLOAT_EQ(data->textureScale, 0.095f);
}

} // namespace
