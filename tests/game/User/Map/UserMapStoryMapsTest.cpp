/*
 * Checks what the story island and the party map add to an ordinary map: their map components, the
 * link to a running party offer, the cloud asset paths and the sounds their quests need. The tests
 * construct the maps directly, so state such as the offers in Game::User has to be ready first.
 * Preloads return promises watched through callbacks; some settle during the call, while loading
 * real sounds needs frames to pass. The asset loader and the action statics are shared by the
 * whole process, so the test that uses them also resets them.
 */
#include "game/GameLoopFixture.h"
#include "game/User/Map/MapFixture.h"

#include "Core/AssetsManager/AssetsLoader.h"
#include "Core/AssetsManager/AssetsManager.h"
#include "Static/Areas/Areas.h"
#include "Static/Story/Quests/AbstractAction.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "User/Map/MapAssetsPreload.h"
#include "User/Quests/UserMapQuestComponent.h"
#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"
#include "User/Map/UserMapParty.h"
#include "User/Map/UserMapStory.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "User/UserData.h"
#include "Utils/TypeName.h"

#include "engine/scene/AudioClip.h"
#include "engine/scene/Resources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

class UserMapStoryMapsTest : public test::MapFixture {
protected:
    // Starts each test with an empty offer list, so no party runs until a test pushes one.
    UserMapStoryMapsTest() { Game::User->Offers = std::make_shared<UserOffers>(); }

    static std::vector<std::string> ComponentNames(const UserMap& map)
    {
        std::vector<std::string> names;
        for (const auto& component : map.GetAllMapComponents()) {
            names.push_back(ShortTypeName(typeid(*component)));
        }
        return names;
    }

    // Quest 1 plays a sound twice, a chop with its sound, a chop without one and the island's own music;
    // quest 2 a sound with no name.
    static void GiveSoundQuests(UserMap& map)
    {
        // Quests are keyed by id, and each tutor task lists its actions under "act". For "anim"
        // the third parameter is the sound name, so "axe_hit" yields a path and the empty string
        // yields none.
        const auto file = engine::json::Value::parse(R"({
            "1": {"id": 1, "tasks": [{"type": "tutor", "id": 11, "act": [
                {"type": "play_sound", "params": ["coins", "1"]},
                {"type": "anim", "obj": 3, "params": ["chop", "1", "axe_hit", "0"]},
                {"type": "anim", "obj": 3, "params": ["chop", "1", "", "0"]},
                {"type": "play_music", "params": ["island_theme"]},
                {"type": "play_sound", "params": ["coins", "2"]}]}]},
            "2": {"id": 2, "tasks": [{"type": "tutor", "id": 21, "act": [{"type": "play_sound", "params": [""]}]}]}})");
        map.GetUserMapComponent<UserMapQuestComponent>()->Init(std::make_shared<LocationQuests>(&map, file));
    }

    // The progress a preload reports, once it has ended at once.
    static std::vector<float> PreloadProgress(UserMap& map,
        engine::Promise<void> (UserMap::*preload)(UserMap::Progress) = &UserMap::PreloadAllEntities)
    {
        // The callbacks write to these locals by reference, so the preload has to settle before
        // the function returns; the check on done catches one that is still pending.
        std::vector<float> reported;
        bool done = false;
        (map.*preload)([&reported](float p) { reported.push_back(p); }).Then([&done] { done = true; }).Done();
        EXPECT_TRUE(done);
        return reported;
    }
};

TEST_F(UserMapStoryMapsTest, TheIslandHasABeagleAndThePartyNone)
{
    // Both maps share these six components in this order, and the island appends its own at the
    // end.
    const std::vector<std::string> party = {"UserMapItemsStatisticComponent", "UserMapPersComponent",
        "UserMapQuestComponent", "UserMapEnergyContractsComponent", "UserMapBalloonComponent", "UserMapRegexComponent"};
    std::vector<std::string> island = party;
    island.push_back("UserMapBeagleComponent");
    EXPECT_EQ(ComponentNames(UserMapStory("me", Game::Static->Areas->Get(STORY_AREA))), island);
    EXPECT_EQ(ComponentNames(UserMapParty("me", Game::Static->Areas->Get(PARTY_AREA))), party);
}

TEST_F(UserMapStoryMapsTest, APartyMapMadeWithoutARunningPartyPreloadsNoIconsAndSaysSo)
{
    LogRecord log;
    // The offer list is still empty at construction, so Party stays null. The preload then skips
    // the icons with a warning but still reports both steps, 0.5 and 1.
    UserMapParty without("me", Game::Static->Areas->Get(PARTY_AREA));
    EXPECT_EQ(without.Party, nullptr);
    EXPECT_EQ(PreloadProgress(without), (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
        std::vector<std::string>{"[UserMapParty] No party offer runs: no party item icons to preload"});

    auto running = std::make_shared<UserStoryOfferParty>(3);
    running->Type = "party";
    // The offer must be listed before the second map is constructed, because Party is expected to
    // be set as soon as the constructor returns.
    Game::User->Offers->All.push_back(running);
    UserMapParty with("me", Game::Static->Areas->Get(PARTY_AREA));
    EXPECT_EQ(with.Party, running);
    EXPECT_EQ(PreloadProgress(with), (std::vector<float>{0.5f, 1.0f}));
    // The count stays at 1: that is the first map's warning, and the map with a party adds none.
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1U);
}

TEST_F(UserMapStoryMapsTest, CloudPathsListTheMainCloudsThenEachRegionsAndStayTheSame)
{
    UserMapStory island("me", Game::Static->Areas->Get(STORY_AREA));
    auto& location = island.LocationStatic();
    location.Clouds = {"cloud_a", "cloud_b"};
    // Region 2 has one cloud and region 5 has two, so with the two main clouds there are five
    // paths, regions in rising order.
    location.CloudsByRegion = {{2, {"cloud_c"}}, {5, {"cloud_d", "cloud_e"}}};
    const std::vector<std::string> expected = {
        "Entities/cloud_a", "Entities/cloud_b", "Entities/cloud_c", "Entities/cloud_d", "Entities/cloud_e"};
    EXPECT_EQ(island.GetCloudsAssetsPaths(), expected);
    // The repeated call guards against writing the prefix back into the stored names, which would
    // give "Entities/Entities/cloud_a" the second time.
    EXPECT_EQ(island.GetCloudsAssetsPaths(), expected);
    EXPECT_EQ(location.Clouds, (std::vector<std::string>{"cloud_a", "cloud_b"})) << "the names are kept as they are";
}

TEST_F(UserMapStoryMapsTest, IslandAndPartyLoadTheSoundsTheirQuestsPlayEachOnceWhereTheyPlayFrom)
{
    AbstractAction::ResetStatics();
    UserMapStory island("me", Game::Static->Areas->Get(STORY_AREA));
    UserMapParty party("me", Game::Static->Areas->Get(PARTY_AREA));
    EXPECT_EQ(PreloadProgress(island, &UserMap::PreloadAllSounds), std::vector<float>{1.0f}) << "no quests yet: nothing to wait for";

    // The second "coins" collapses into the first one's place. Sound effects and music resolve to
    // different folders, and actions without a sound name add no path.
    const std::vector<std::string> expected = {
        "sound/gameplay_sfx/coins", "sound/gameplay_sfx/axe_hit", "sound/music_ambience/island_theme"};
    for (const std::string& path : expected) {
        // Registers a small clip in memory under each path, so the loader has something to find.
        engine::Resources::Add(path, engine::Asset::Of(std::make_shared<const engine::AudioClip>(engine::AudioClip{path, 1, path})));
    }
    // Create() reaches the same manager on every call: the loader set here is the one the loop
    // reads.
    AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
    for (UserMap* map : std::vector<UserMap*>{&island, &party}) {
        // The island's pass leaves the same three paths cached. Without clearing, the party's
        // checks would pass even if it loaded nothing.
        AssetsManager::Create().Loader->Cache.clear();
        GiveSoundQuests(*map);
        EXPECT_EQ(MapAssetsPreload::QuestSoundPaths(*map), expected) << map->Area().Id;
        bool done = false;
        map->PreloadAllSounds(nullptr).Then([&done] { done = true; }).Done();
        // Unlike the empty preload above, loading the clips is given frames to run in before done
        // is checked.
        Frames(5);
        EXPECT_TRUE(done) << map->Area().Id;
        for (const std::string& path : expected) {
            EXPECT_TRUE(AssetsManager::Create().Loader->Cache.contains(path)) << map->Area().Id << " " << path;
        }
    }
    // The loader and the statics outlive the test, so they are dropped here to keep them out of
    // later ones.
    AssetsManager::Create().Loader.reset();
    AbstractAction::ResetStatics();
}

} // namespace
