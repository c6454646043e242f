// An orangery on the farm scene, run through its model on the game clock: the
// crop's "start" and "progress" parameters as it grows, its fade on collect,
// and a state update without a slot that removes it.

#include "game/Map/MapObjects/ProductionSceneFixture.h"

#include "Map/MapObjects/MapObjectOrangery.h"
#include "User/Map/Production/UserMapObjectOrangery.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "Utils/AnimationController/AnimationController.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The crop's controller: keeps the parameters it is given.
class CropRecorder : public AnimationController {
public:
    void SetInteger(std::string_view name, int value) override { Integers[std::string(name)] = value; }
    void SetBoolean(std::string_view name, bool value) override { Booleans[std::string(name)] = value; }

    std::map<std::string, int> Integers;
    std::map<std::string, bool> Booleans;
};

class MapObjectOrangeryTest : public test::ProductionSceneFixture {
protected:
    static constexpr int ORANGERY_ID = 7;
    static constexpr int ORANGE = 22;

    MapObjectOrangeryTest()
    {
        CatalogueFixture::Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "20": {"id": 20, "#id": "Wheat"},
                "22": {"id": 22, "#id": "Orange"}}})"},
            {"drops.json", R"({"42": {"it": {"1": "items:22"}, "cnt": {"1": 2}}})"},
            {"contr.json", R"({"31": {"id": 31, "time": 400, "in_it": [{"id": 20, "cnt": 1}], "dropmain": 42}})"},
            {"entity.json", R"({"visibleslotsprod": {"330": {"id": 330, "#id": "orangery", "type": "visibleslotsprod",
                "wx": 3, "wy": 3, "contrs": [31], "lvls": {"1": {"slots": 1}}}}})"}});
        AddArt("Grass/object_Orange", [](engine::GameObject& root) { root.AddComponent<CropRecorder>(); });
        SetFarm(R"({"map":[[7,330,34,60,0]],"objects":{"7":{"c":1}}})");
        Frames(3);
    }

    static MapObjectOrangery& Orangery() { return dynamic_cast<MapObjectOrangery&>(Shown(ORANGERY_ID)); }
    static UserMapObjectOrangery& Model() { return dynamic_cast<UserMapObjectOrangery&>(*Farm()[ORANGERY_ID]); }
    static CropRecorder* Crop() { return dynamic_cast<CropRecorder*>(Orangery().CurrentCrop()); }
    void Plant()
    {
        GiveWheat(1);
        ASSERT_TRUE(Orangery().RunContract(Model().ProductionEntity()->Contracts.front(), nullptr));
        Frames(3);
    }
};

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

TEST_F(MapObjectOrangeryTest, CollectingFadesTheCropOutOverHalfASecondAndTheNextRunLoadsANewOne)
{
    Plant();
    Later(401);
    const CropRecorder* grown = Crop();
    ASSERT_NE(grown, nullptr);
    ASSERT_TRUE(Orangery().CollectContract(nullptr));
    Frames(15, 0.02f);
    ASSERT_EQ(Crop(), grown);
    EXPECT_GT(grown->Alpha(), 0.0f);
    EXPECT_LT(grown->Alpha(), 1.0f) << "fading";
    EXPECT_TRUE(Orangery().IsCollecting());
    Frames(20, 0.02f);
    EXPECT_EQ(Crop(), nullptr) << "faded and gone";
    EXPECT_FALSE(Orangery().IsCollecting());

    Plant();
    ASSERT_NE(Crop(), nullptr);
    EXPECT_FLOAT_EQ(Crop()->Alpha(), 1.0f);
}

TEST_F(MapObjectOrangeryTest, AStateUpdateWithoutASlotRemovesTheCrop)
{
    Plant();
    ASSERT_NE(Crop(), nullptr);
    Model().Slots[0]->CollectContract();
    Orangery().UpdateState();
    Frames(2);
    EXPECT_EQ(Crop(), nullptr);
}

} // namespace
