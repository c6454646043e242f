// The mini-game static data: files routed by event type, game type and file
// name, the game types marked once a file arrived, one kind of record per game
// type, and the sample files read against the sample catalogue.

#include "game/Static/CatalogueFixture.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/MiniGames/ForestStatic.h"
#include "Static/MiniGames/MiniGamesData.h"
#include "Static/MiniGames/SubmarineElement.h"
#include "Static/MiniGames/SubmarineElementLevel.h"
#include "Static/MiniGames/SubmarineGameConfig.h"
#include "Static/MiniGames/SubmarineGameMap.h"
#include "Static/MiniGames/SubmarineGameMaps.h"
#include "Static/MiniGames/SubmarineStatic.h"
#include "Static/StaticData.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::json::Value;

// The outer key 1 and the record's own id 7 differ, so a look-up by either number shows which of
// them the maps are stored under.
const Value MapsFile = Value::parse(R"({"1": {"id": 7, "fuel": 2}})");

// Walks HaveData through its states on one MiniGamesData. A null file leaves the game type
// unmarked, while a file that is present marks it even when nothing can be read from it.
TEST(MiniGamesDataTest, AGameTypeHasDataOnceAnyOfItsFilesArrived)
{
    MiniGamesData data;
    EXPECT_FALSE(data.HaveData("submarine"));
    data.Update("submarine", "submarine", "submarine.json", nullptr);
    EXPECT_FALSE(data.HaveData("submarine")) << "a missing file marks nothing";

    // One file out of several is enough for the mark, so HaveData being true does not mean the
    // record is complete. Maps are in by now, yet Elements is still empty.
    data.Update("submarine", "submarine", "submarine_maps.json", &MapsFile);
    EXPECT_TRUE(data.HaveData("submarine"));
    EXPECT_FALSE(data.HaveData("forest"));
    EXPECT_TRUE(data.GetSubmarine("submarine")->Elements.empty()) << "the other files have not come";

    // The event type is forest and the game type hforest. The mark goes to the game type, the
    // second argument.
    const Value notAnObject = Value::parse("[1, 2]");
    data.Update("forest", "hforest", "forest_settings.json", &notAnObject);
    EXPECT_TRUE(data.HaveData("hforest")) << "a file that is not an object still marks its game type";
}

// Follows one record through several Update calls. The event type picks the reader, and the file
// name, built from the game type, picks the part of the record that is filled.
TEST(MiniGamesDataTest, ASubmarineFileFillsTheRecordOfItsOwnGameTypeByName)
{
    MiniGamesData data;
    data.Update("submarine", "submarine", "submarine_maps.json", &MapsFile);
    // This pointer is kept across the later calls. Elements read from submarine.json show up
    // through it, so the record is filled in place and holders need not ask for it again.
    auto submarine = data.GetSubmarine("submarine");
    ASSERT_NE(submarine->Maps, nullptr);
    ASSERT_NE(submarine->Maps->GetById(7), nullptr) << "maps are keyed by their own id, not the file's key";
    EXPECT_EQ(submarine->Maps->GetById(7)->FuelNeed, 2);
    EXPECT_EQ(submarine->Maps->GetById(1), nullptr);

    // The name belongs to another game type: marked, an empty record, nothing parsed.
    data.Update("submarine", "party", "submarine_maps.json", &MapsFile);
    EXPECT_TRUE(data.HaveData("party"));
    ASSERT_NE(data.GetSubmarine("party"), nullptr);
    EXPECT_EQ(data.GetSubmarine("party")->Maps, nullptr);

    // Both calls below pass this same valid tree and differ just in the file name, so the name
    // alone decides whether the elements are read.
    const Value elements = Value::parse(R"({"1": {"id": 1, "#id": "Hull", "levels": {"1": {"val": 0}}}})");
    data.Update("submarine", "submarine", "submarine_extra.json", &elements);
    EXPECT_TRUE(submarine->Elements.empty()) << "an unknown file name is ignored";
    data.Update("submarine", "submarine", "submarine.json", &elements);
    ASSERT_EQ(submarine->Elements.size(), 1U);
}

// Asking for a record creates it when there is none, and the first request fixes its kind. A
// getter for the other kind then returns null instead of replacing what is stored, so callers must
// expect null from a mismatched game type.
TEST(MiniGamesDataTest, AGameTypeKeepsTheKindOfRecordItWasFirstAskedFor)
{
    MiniGamesData data;
    // No file has arrived at this point, so the record comes from the getter itself.
    auto submarine = data.GetSubmarine("submarine");
    ASSERT_NE(submarine, nullptr);
    EXPECT_EQ(data.GetForest("submarine"), nullptr);
    EXPECT_EQ(data.GetSubmarine("submarine"), submarine) << "the record is not replaced";

    // A forest file is read as settings whatever its name, into a forest record.
    const Value settings = Value::parse(R"({"link_items": {"data": {}}})");
    data.Update("forest", "forest", "anything.json", &settings);
    EXPECT_NE(data.GetForest("forest"), nullptr);
    EXPECT_EQ(data.GetSubmarine("forest"), nullptr);
    // A submarine file under a forest game type finds no submarine record.
    EXPECT_NO_THROW(data.Update("submarine", "forest", "forest_maps.json", &MapsFile));
}

class MiniGamesSampleTest : public test::CatalogueFixture {
protected:
    // Reads one sample file and passes it on the way a delivered file would go, through
    // Game::Static. The catalogue must be loaded first, because that is what creates
    // MiniGamesData.
    static void Hand(const std::string& eventType, const std::string& gameType, const std::string& name)
    {
        // The tree is a local and the update gets its address, so the pointer is good just for the
        // length of the call.
        const auto file = Value::parse(test::ReadText(test::SampleCatalogueFolder() / name));
        Game::Static->UpdateMiniGames(eventType, gameType, name, &file);
    }
};

// An end-to-end check that the sample mini-game files and the sample items agree. It catches an id
// that was changed on one side and not on the other.
TEST_F(MiniGamesSampleTest, TheSampleFilesReadIntoTheSubmarineRecordWithCatalogueItems)
{
    // The order matters: the catalogue root creates MiniGamesData and brings the items whose ids
    // the mini-game files refer to.
    Game::Static->LoadWithCrc(*test::SamplePart());
    ASSERT_NE(Game::Static->MiniGamesData, nullptr) << "created with the catalogue root";
    for (const char* name : {"submarine.json", "submarine_settings.json", "submarine_maps.json"}) {
        Hand("submarine", "submarine", name);
    }
    Hand("forest", "forest", "forest_settings.json");
    EXPECT_TRUE(Game::Static->MiniGamesData->HaveData("forest"));

    auto submarine = Game::Static->MiniGamesData->GetSubmarine("submarine");
    ASSERT_NE(submarine, nullptr);
    // AllItems keeps a null entry for an item it could not find, so a missing id shows up here as
    // a null and not as a shorter list.
    for (const auto& item : submarine->AllItems()) {
        EXPECT_NE(item, nullptr) << "an upgrade, fuel or coin item missing from the sample items";
    }
    for (const auto* type : {"coin", "part_1", "part_2", "part_3"}) {
        EXPECT_NE(submarine->GetGameItemByType(type), nullptr) << type;
    }
    // A run applies the hull, screw and start levels; the player starts at level 1 of each.
    for (auto modelId : {SubmarineElement::BODY, SubmarineElement::SCREW, SubmarineElement::CATAPULT,
             SubmarineElement::PERISCOPE}) {
        auto element = submarine->GetElementByModelId(modelId);
        ASSERT_NE(element, nullptr) << modelId;
        EXPECT_NE(element->GetLevel(1), nullptr) << modelId;
        for (const auto& level : element->Levels()) {
            // A price holds an item id and resolves it through GetItem, so an id absent from the
            // catalogue stays hidden until this look-up.
            for (const auto& price : level->InItems) {
                EXPECT_NE(price.GetItem(), nullptr) << modelId << " level " << level->LevelId;
            }
        }
    }
    ASSERT_NE(submarine->Maps, nullptr);
    EXPECT_FALSE(submarine->Maps->All.empty());
    EXPECT_FLOAT_EQ(submarine->Config->TapStrength, 15.0F);
}

} // namespace
