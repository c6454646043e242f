// An orangery on the farm scene, run through its model on the game clock: the
// crop's "start" and "progress" parameters as it grows, its fade on collect,
// a state update without a slot that removes it, crops that cannot be shown,
// and the stage its placeholder shows without art.

#include "game/Map/MapObjects/ProductionSceneFixture.h"

#include "Map/MapObjects/MapObjectOrangery.h"
#include "Map/MapPlaceholders.h"
#include "User/Map/Production/UserMapObjectOrangery.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "Utils/AnimationController/AnimationController.h"

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ShapeRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>

namespace {

// The crop's controller: keeps the parameters it is given.
class CropRecorder : public AnimationController {
public:
    void SetInteger(std::string_view name, int value) override { Integers[std::string(name)] = value; }
    void SetBoolean(std::string_view name, bool value) override { Booleans[std::string(name)] = value; }

    // Holds the last value for each name. The tests read it with at(), which throws for a
    // parameter that was never set and so fails the test.
    std::map<std::string, int> Integers;
    std::map<std::string, bool> Booleans;
};

// Contract index 0 gives oranges, which have art, index 1 gives lemons, which have none, and index
// 2 has no result at all. The three cover a shown crop, a crop that fails to load and no crop.
class MapObjectOrangeryTest : public test::ProductionSceneFixture {
protected:
    static constexpr int ORANGERY_ID = 7;
    static constexpr int ORANGE = 22;

    MapObjectOrangeryTest()
    {
        // The crop's art follows from the contract: contract 31 has main drop 42, drop 42 gives
        // item 22, and that item's name "Orange" ends the path "Grass/object_Orange".
        CatalogueFixture::Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "20": {"id": 20, "#id": "Wheat"},
                "22": {"id": 22, "#id": "Orange"}, "23": {"id": 23, "#id": "Lemon"}}})"},
            {"drops.json", R"({"42": {"it": {"1": "items:22"}, "cnt": {"1": 2}}, "43": {"it": {"1": "items:23"}, "cnt": {"1": 2}}})"},
            {"contr.json", R"({"31": {"id": 31, "time": 400, "in_it": [{"id": 20, "cnt": 1}], "dropmain": 42},
                "32": {"id": 32, "time": 400, "in_it": [{"id": 20, "cnt": 1}], "dropmain": 43},
                "33": {"id": 33, "time": 400}})"},
            {"entity.json", R"({"visibleslotsprod": {"330": {"id": 330, "#id": "orangery", "type": "visibleslotsprod",
                "wx": 3, "wy": 3, "contrs": [31, 32, 33], "lvls": {"1": {"slots": 1}}}}})"}});
        // The recorder sits on the root of the art, so CurrentCrop returns it and the parameters
        // sent to the crop can be read back. The art is registered before any crop is planted.
        AddArt("Grass/object_Orange", [](engine::GameObject& root) { root.AddComponent<CropRecorder>(); });
        SetFarm(R"({"map":[[7,330,34,60,0]],"objects":{"7":{"c":1}}})");
        Frames(3);
    }

    static MapObjectOrangery& Orangery() { return dynamic_cast<MapObjectOrangery&>(Shown(ORANGERY_ID)); }
    static UserMapObjectOrangery& Model() { return dynamic_cast<UserMapObjectOrangery&>(*Farm()[ORANGERY_ID]); }
    // Null when no crop stands, which the tests use as the sign that it has been removed.
    static CropRecorder* Crop() { return dynamic_cast<CropRecorder*>(Orangery().CurrentCrop()); }
    // Takes an index into the entity's contracts, not a contract id: 0 is contract 31. A failed
    // ASSERT leaves this helper but not the test that called it, so tests check the crop again
    // before using it.
    void Plant(std::size_t contract = 0)
    {
        GiveWheat(1);
        ASSERT_TRUE(Orangery().RunContract(Model().ProductionEntity()->Contracts.at(contract), nullptr));
        Frames(3);
    }
};

// The contract takes 400 seconds. After 200 the progress is about half, hence the check for more
// than 40, and after 500 in all it must stop at 100 instead of running on to 125.
TEST_F(MapObjectOrangeryTest, TheCropStartsAtNothingAndShowsTheSlotsPercent)
{
    EXPECT_EQ(Orangery().SceneClass, "MapObjectOrangery");
    Plant();
    ASSERT_NE(Crop(), nullptr);
    EXPECT_TRUE(Crop()->Booleans.at("start"));
    EXPECT_EQ(Crop()->Integers.at("progress"), 0);

    Later(200);
    EXPECT_EQ(Crop()->Integers.at("progress"), Model().Slots[0]->GetProgress());
    EXPECT_GT(Crop()->Integers.at("progress"), 40);
    Later(300);
    EXPECT_EQ(Crop()->Integers.at("progress"), 100);
}

// Fifteen frames of 0.02 s put the fade at 0.3 s, partly transparent, and twenty more bring it to
// 0.7 s, past the half second.
TEST_F(MapObjectOrangeryTest, CollectingFadesTheCropOutOverHalfASecondAndTheNextRunLoadsANewOne)
{
    Plant();
    // One second more than the contract's 400, so the crop is ripe and can be collected.
    Later(401);
    const CropRecorder* grown = Crop();
    ASSERT_NE(grown, nullptr);
    ASSERT_TRUE(Orangery().CollectContract(nullptr));
    Frames(15, 0.02f);
    // The same pointer shows that the grown crop itself fades and was not replaced. It is not read
    // after the crop has gone.
    ASSERT_EQ(Crop(), grown);
    EXPECT_GT(grown->Alpha(), 0.0f);
    EXPECT_LT(grown->Alpha(), 1.0f) << "fading";
    EXPECT_TRUE(Orangery().IsCollecting());
    Frames(20, 0.02f);
    EXPECT_EQ(Crop(), nullptr) << "faded and gone";
    EXPECT_FALSE(Orangery().IsCollecting());

    Plant();
    ASSERT_NE(Crop(), nullptr);
    // Full alpha shows that the new crop takes nothing over from the faded one.
    EXPECT_FLOAT_EQ(Crop()->Alpha(), 1.0f);
}

TEST_F(MapObjectOrangeryTest, AStateUpdateWithoutASlotRemovesTheCrop)
{
    Plant();
    ASSERT_NE(Crop(), nullptr);
    // Collecting on the model bypasses the orangery's own CollectContract, so no fade is started
    // and only UpdateState can notice the empty slot.
    Model().Slots[0]->CollectContract();
    Orangery().UpdateState();
    Frames(2);
    EXPECT_EQ(Crop(), nullptr);
}

// At 0.2 s into the fade the slot is already empty, the same condition that removes a crop in the
// test above. While collecting, the update must leave the crop alone; at 0.84 s the fade has ended
// and it is gone.
TEST_F(MapObjectOrangeryTest, AStateUpdateDuringTheFadeLeavesTheCropToFinishIt)
{
    Plant();
    Later(401);
    const CropRecorder* grown = Crop();
    ASSERT_TRUE(Orangery().CollectContract(nullptr));
    Frames(10, 0.02f);
    Orangery().UpdateState();
    Frames(2, 0.02f);
    EXPECT_EQ(Crop(), grown) << "still fading";
    EXPECT_TRUE(Orangery().IsCollecting());
    Frames(30, 0.02f);
    EXPECT_EQ(Crop(), nullptr);
}

TEST_F(MapObjectOrangeryTest, ACropWithoutArtIsAskedForOnceWhileItGrows)
{
    // Recording starts before planting, so that the first attempt to load the art is counted.
    LogRecord log;
    Plant(1);
    // Each step gives the orangery another chance to refresh its crop; a retry on refresh would
    // raise the count above one.
    Later(100);
    Later(100);
    EXPECT_EQ(Crop(), nullptr);
    const auto tries = std::ranges::count_if(log.Lines(), [](const auto& line) {
        return line.second.find("Grass/object_Lemon' not loaded") != std::string::npos;
    });
    EXPECT_EQ(tries, 1);
}

// Without art of its own and of its crop, the orangery's placeholder shows the
// crop's stage as a field's does, and bare it keeps the look of its kind.
TEST_F(MapObjectOrangeryTest, WithoutArtTheOrangerysPlaceholderTakesTheColourOfItsCropsStage)
{
    // Clear stands for "no visible placeholder", so a missing, disabled or empty shape cannot pass
    // for a stage colour. The last polygon carries the colour that is compared.
    auto colour = [] {
        const auto* look = Orangery().GetGameObject().GetComponent<engine::ShapeRenderer>();
        return look != nullptr && look->IsActiveAndEnabled() && !look->Polygons.empty() ? look->Polygons.back().Fill
                                                                                         : engine::Color::Clear();
    };
    const engine::Color bare = colour();
    ASSERT_NE(bare, engine::Color::Clear()) << "the orangery stands as its placeholder";
    // The bare colour must differ from the growing one, or the change after planting would prove
    // nothing.
    EXPECT_NE(bare, MapPlaceholders::GrowingField);
    Plant(1);
    EXPECT_EQ(colour(), MapPlaceholders::GrowingField) << "the lemons grow";
    Later(401);
    EXPECT_EQ(colour(), MapPlaceholders::ReadyField) << "the lemons are ripe";
    ASSERT_TRUE(Orangery().CollectContract(nullptr));
    Frames(100);
    EXPECT_EQ(colour(), bare);
}

// A contract without a result item (no main drop, nothing put in) has no crop to show.
TEST_F(MapObjectOrangeryTest, ACropWithoutAResultLetsTheCollectThroughAndTheNextRunShowsItsOwn)
{
    // Contract 33 has neither a main drop nor an input, so there is no item to take a crop's name
    // from.
    Plant(2);
    Later(401);
    EXPECT_EQ(Crop(), nullptr);
    ASSERT_TRUE(Orangery().CollectContract(nullptr));
    Frames(2);
    EXPECT_FALSE(Orangery().IsCollecting()) << "a missing crop must not hold the orangery";

    // Planting the orange next shows that the earlier lack of a crop is not remembered.
    Plant();
    ASSERT_NE(Crop(), nullptr) << "the orange's crop";
    EXPECT_TRUE(Crop()->Booleans.at("start"));
}

} // namespace
