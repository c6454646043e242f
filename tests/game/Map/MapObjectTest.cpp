// The step a map object takes once its art is in: it comes once per load
// whether the art loaded or only the stand-in block shows, again when the model
// updates the object on the same art, and never for an object destroyed while
// its art was still loading.

#include "game/Map/MapSceneFixture.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Map/Components/MapObjectAbstractComponent.h"
#include "User/Map/UserMapObject.h"

#include "engine/scene/Resources.h"
#include "engine/scene/ShapeRenderer.h"
#include "engine/scene/Template.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Counts the owner's after-content steps in a count that outlives the owner.
class AfterContentCounter : public MapObjectAbstractComponent {
public:
    void UpdateAfterContent() override { ++*Runs; }

    std::shared_ptr<int> Runs = std::make_shared<int>(0);
};

class MapObjectTest : public test::MapSceneFixture {
protected:
    static constexpr int BENCH_ID = 7;

    MapObjectTest()
    {
        EXPECT_TRUE(Load(Farm()));
        // The map's load empties the loader's cache, so the loader comes after it.
        AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
    }

    ~MapObjectTest() override
    {
        AssetsManager::Create().Loader.reset();
        engine::Resources::Clear();
    }

    struct Placed {
        MapObject* Bench = nullptr;
        // The bench's after-content steps.
        std::shared_ptr<int> Runs = std::make_shared<int>(0);
    };

    // A bench put on the farm, its art (counted in Built), when it has some, asked for at once.
    Placed PlaceBench(bool withArt)
    {
        if (withArt) {
            engine::Resources::Register(BenchArt(), [this](engine::GameObject&) { ++Built; });
        }
        SetFarm(R"({"map":[[7,100,20,66,0]]})");
        Placed placed;
        placed.Bench = Game::Map()->GetById(BENCH_ID);
        if (placed.Bench != nullptr) {
            placed.Runs = placed.Bench->AddMapComponent<AfterContentCounter>().Runs;
        }
        return placed;
    }

    void RemoveBench() { SetFarm(R"({"map":[[-7,100]]})"); }

    static std::string BenchArt()
    {
        UserMapObject model(BENCH_ID, EntityOf(BENCH), &Farm());
        return model.GetAssetPath();
    }

    int Built = 0;
};

TEST_F(MapObjectTest, TheStepAfterTheArtComesOnceWithArtOrWithTheStandIn)
{
    for (const bool withArt : {false, true}) {
        const auto [bench, runs] = PlaceBench(withArt);
        ASSERT_NE(bench, nullptr) << "the map shows the new bench";
        Frames(5);

        EXPECT_EQ(*runs, 1) << (withArt ? "with art" : "without art");
        EXPECT_EQ(bench->Content() != nullptr, withArt);
        EXPECT_EQ(Built, withArt ? 1 : 0);
        const auto* block = bench->GetGameObject().GetComponent<engine::ShapeRenderer>();
        EXPECT_EQ(block != nullptr && block->Enabled(), !withArt) << "the stand-in shows only while the art is missing";

        bench->UpdateByUserMapObject(bench->UserMapObject, false, false);
        Frames(2);
        EXPECT_EQ(*runs, 2) << "a model update on the same art takes the step again, " << (withArt ? "with art" : "without art");
        EXPECT_EQ(Built, withArt ? 1 : 0) << "and loads nothing";

        RemoveBench();
        Frames(2);
    }
}

TEST_F(MapObjectTest, AnObjectDestroyedWhileItsArtLoadsTakesNoStep)
{
    for (const bool withArt : {false, true}) {
        const auto [bench, runs] = PlaceBench(withArt);
        ASSERT_NE(bench, nullptr) << "the map shows the new bench";
        engine::Object::Destroy(&bench->GetGameObject());
        Frames(5);

        EXPECT_EQ(*runs, 0) << (withArt ? "with art" : "without art");
        EXPECT_EQ(Game::Map()->GetById(BENCH_ID), nullptr);
        RemoveBench();
        Frames(1);
    }
}

} // namespace
