// The farm editor's file of a player map: the format mark, the grid and the
// objects always; the location settings only when the map has them, with
// music and atmosphere written as null when unset; never the size.

#include "game/User/Map/MapFixture.h"

#include "Network/Queries/ServerObjects/Story/FarmEditorLocationData.h"
#include "Static/Areas/Area.h"
#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"
#include "User/Map/UserMap.h"

#include "engine/json/Mapper.h"
#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Works on the farm map that the map fixture provides.
class FarmEditorLocationDataTest : public test::MapFixture {
protected:
    // Goes through the written text and parses it again, so the tests see the file as it would be
    // stored. That keeps a key that is left out apart from one written as null.
    static engine::json::Value Saved(const UserMap& map)
    {
        return engine::json::Value::parse(engine::json::ToText(FarmEditorLocationData::OfUserMap(map)));
    }
};

TEST_F(FarmEditorLocationDataTest, AMapWithoutLocationSettingsIsSavedWithItsGridAndNullSounds)
{
    ServerUserMap record = MapRecord(R"({"map":[[1,100,20,66,0]]})");
    Farm().Update(&record);
    const engine::json::Value saved = Saved(Farm());
    // Without a location component these keys must be absent altogether, not null. Width and
    // height are in the list because the size is not saved here either.
    for (const char* key : {"start", "main_pers", "ver", "clouds", "region_clouds", "balloon_model_id", "catalog", "width", "height"}) {
        EXPECT_FALSE(saved.contains(key)) << key;
    }
    // Here the key has to exist: at() throws for a missing one, so this passes only for a written
    // null.
    EXPECT_TRUE(saved.at("music").is_null());
    EXPECT_TRUE(saved.at("atmosphere").is_null());
    EXPECT_EQ(saved.at("format"), FarmEditorLocationData::FORMAT_MARK);
    EXPECT_EQ(saved.at("id"), Farm().Area().Id);
    ASSERT_EQ(saved.at("map").size(), 1u);
    EXPECT_EQ(saved.at("map")[0][0], 1);
    EXPECT_EQ(saved.at("map")[0][1], 100);
}

TEST_F(FarmEditorLocationDataTest, TheLocationSettingsAreCopiedAndReadBackByTheLocation)
{
    // Adding this component is what brings the settings into the file. It is filled through the
    // reference, so all values must be set before Saved is called.
    auto& location = Farm().AddMapComponent<UserMapLocationStatic>();
    location.StartPosition = {7, 9};
    location.MainPers = "hero";
    location.Version = 3;
    location.Clouds = {"cloud_a"};
    // The region is a number in memory but a JSON object key is text, so region 2 is expected
    // under "2".
    location.CloudsByRegion = {{2, {"cloud_b"}}};
    location.AreaMusic = "sea_loop";
    location.BalloonModelId = "Zeppelin";
    location.Catalog = 12;
    const engine::json::Value saved = Saved(Farm());
    EXPECT_EQ(saved.at("start"), engine::json::Value::parse("[7, 9]"));
    EXPECT_EQ(saved.at("region_clouds"), engine::json::Value::parse(R"({"2": ["cloud_b"]})"));
    // The atmosphere was not set above, so it is null even though the map has location settings.
    EXPECT_TRUE(saved.at("atmosphere").is_null());
    EXPECT_FALSE(saved.contains("width"));

    // The way back: the saved text is read as location data and given to a fresh component.
    // Comparing that with the first one shows that the key names and forms written are those the
    // location reads.
    const auto read = engine::json::FromText<BaseLocationData>(saved.dump());
    ASSERT_TRUE(read.has_value());
    UserMapLocationStatic again;
    again.Init(*read);
    EXPECT_EQ(again.StartPosition, location.StartPosition);
    EXPECT_EQ(again.MainPers, location.MainPers);
    EXPECT_EQ(again.Version, 3);
    EXPECT_EQ(again.Clouds, location.Clouds);
    EXPECT_EQ(again.CloudsByRegion, location.CloudsByRegion);
    EXPECT_EQ(again.AreaMusic, location.AreaMusic);
    EXPECT_EQ(again.BalloonModelId, "Zeppelin");
    EXPECT_EQ(again.Catalog, 12);
}

} // namespace
