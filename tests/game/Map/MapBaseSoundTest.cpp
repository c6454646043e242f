// The music and atmosphere a map sets when it is shown: a location's own,
// when it has them, in place of its area's.

#include "game/Static/Story/Quests/StoryTaskFixture.h"

#include "Core/Sound/SoundManager.h"
#include "Map/MapBase.h"
#include "Static/Areas/Area.h"
#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"
#include "User/Map/UserMap.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Loads the story island, writes music and atmosphere into its location, asks the map for its
// defaults and compares what the SoundManager reports as current. The two fall back differently:
// without music of its own the location gets its area's, without an atmosphere it is silent.
class MapBaseSoundTest : public test::StoryTaskFixture {
protected:
    MapBaseSoundTest()
    {
        // Both settings are switched on so that the player's choices cannot mute what is tested.
        Game::User->Settings->SetInt(UserSettings::MUSIC, 1);
        Game::User->Settings->SetInt(UserSettings::SOUND, 1);
        Sound = &engine::GameObject::Create("Sound").AddComponent<SoundManager>();
    }
    // The global pointer outlives the test, so it is cleared here and does not lead to this test's
    // manager.
    ~MapBaseSoundTest() override { Game::Sound = nullptr; }

    SoundManager* Sound = nullptr;
};

TEST_F(MapBaseSoundTest, ALocationsOwnMusicAndAtmospherePlayInPlaceOfItsAreas)
{
    struct Case {
        std::optional<std::string> Music;
        std::optional<std::string> Atmosphere;
        // Empty: the area's own.
        const char* ExpectedMusic;
        const char* ExpectedAtmosphere;
    };
    ASSERT_TRUE(LoadIsland());
    MapBase& map = *Game::Map();
    auto* location = map.UserMap().GetUserMapComponent<UserMapLocationStatic>();
    ASSERT_NE(location, nullptr);
    const std::string areaMusic = map.UserMap().Area().Music();
    // An area without music would make the fallback check meaningless.
    ASSERT_FALSE(areaMusic.empty());
    for (const Case& c : {Case{"storm_loop", "sea", "storm_loop", "sea"}, Case{"", "", "", ""},
             Case{std::nullopt, std::nullopt, "", ""}}) {
        // Each case starts from sounds that none expects, so a call that changed nothing would
        // fail, also where silence is expected.
        Sound->PlayMusic("something_else");
        Sound->PlayAtmosphere(std::string("wind"));
        location->AreaMusic = c.Music;
        location->AreaAtmosphere = c.Atmosphere;

        // Called after the location has changed, so the map has to read its values now and not
        // rely on those from loading.
        map.SetDefaultMusic();
        map.SetDefaultAtmosphere();
        const std::string music = *c.ExpectedMusic != '\0' ? std::string(c.ExpectedMusic) : areaMusic;
        EXPECT_EQ(Sound->CurrentMusic(), music) << c.Music.value_or("(none)");
        EXPECT_EQ(Sound->CurrentAtmosphere(), c.ExpectedAtmosphere)
            << c.Atmosphere.value_or("(none)") << ": a location without one is silent, not the area's";
    }
}

} // namespace
