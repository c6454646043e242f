// The sample farm's field against the development server: wheat is planted,
// the crop grows through its stages as the game clock moves on, the growth is
// finished for crystals and the crop is harvested; each command reaches the
// server, whose saved record follows, and the harvested crop's picture goes.

// The catalogue's settings record is named unqualified inside engine::json, so
// it must be declared before the device store of the same name.
#include "Static/Settings.h"

#include "integration/GameStartFixture.h"

#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectField.h"
#include "Static/Contracts/Contracts.h"
#include "Static/StaticData.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "Utils/AnimationController/FieldAnimationController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/Template.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

namespace {

class FieldOnTheFarmTest : public GameStartFixture {
protected:
    static constexpr int FIELD_ID = 1;
    static constexpr int WHEAT_CONTRACT = 1; // one wheat in, two out, 120 s
    static constexpr int WHEAT = 10;
    static constexpr int CRYSTALS = 2;

    FieldOnTheFarmTest() : GameStartFixture("field-on-the-farm")
    {
        GameTime::SetDeviceClock([this] { return static_cast<std::int64_t>(std::time(nullptr)) + _ahead; });
    }
    // The game that the base fixture ends still reads the clock, which must not reach this test any more.
    ~FieldOnTheFarmTest() override { GameTime::SetDeviceClock(nullptr); }

    // The sample content has no crop art: the picture of a wheat crop with its stages.
    static void AddCropArt()
    {
        AssetsManager::Create().Loader->Cache.insert_or_assign("Grass/object_Wheat",
            engine::Asset::Of(std::make_shared<const engine::Template>("Grass/object_Wheat", [](engine::GameObject& root) {
                auto& crop = root.AddComponent<FieldAnimationController>();
                auto picture = [&root](const char* name) {
                    return &engine::GameObject::Create(name, &root).AddComponent<engine::SpriteRenderer>();
                };
                crop.stage1 = picture("stage1");
                crop.stage2 = picture("stage2");
                crop.stage3 = picture("stage3");
                crop.ready = picture("ready");
                crop.harvest = picture("harvest");
            })));
    }

    static FieldAnimationController* Crop()
    {
        MapObject* field = Game::Map()->GetById(FIELD_ID);
        return field != nullptr ? field->GetGameObject().GetComponentInChildren<FieldAnimationController>(true) : nullptr;
    }
    // The one crop picture shown now; empty while none or several are.
    static std::string Stage()
    {
        FieldAnimationController* crop = Crop();
        if (crop == nullptr) {
            return {};
        }
        std::vector<std::string> shown;
        for (const auto* picture : {crop->stage1.Get(), crop->stage2.Get(), crop->stage3.Get(), crop->ready.Get()}) {
            if (picture->GetGameObject().ActiveSelf()) {
                shown.push_back(picture->Name());
            }
        }
        return shown.size() == 1 ? shown.front() : std::string();
    }

    // The game clock runs `seconds` ahead of the device's from now on.
    void Ahead(std::int64_t seconds)
    {
        _ahead += seconds;
        GameTime::SetDirty();
    }

private:
    std::int64_t _ahead = 0;
};

TEST_F(FieldOnTheFarmTest, WheatIsPlantedGrowsThroughItsStagesAndIsHarvestedWhileTheServerFollows)
{
    engine::SceneManager::LoadScene(std::string(GameScenes::START));
    ASSERT_TRUE(RunUntil([] { return FullyLoaded() && Game::Map() != nullptr && Game::Map()->GetById(FIELD_ID) != nullptr; }));
    auto* field = dynamic_cast<MapObjectField*>(Game::Map()->GetById(FIELD_ID));
    ASSERT_NE(field, nullptr) << "the sample farm's field is a field";
    AddCropArt();
    const int wheat = Saved(WHEAT);
    const int crystals = Saved(CRYSTALS);

    ASSERT_TRUE(field->RunContract(Game::Static->Contracts->Get(WHEAT_CONTRACT), nullptr));
    ASSERT_TRUE(UntilAnswered([this, wheat] { return Saved(WHEAT) == wheat - 1; })) << "contrstrt reached the server";
    ASSERT_TRUE(RunUntil([] { return Stage() == "stage1"; }));

    // 48 of 120 s is 40 %, 84 s is 70 %.
    Ahead(48);
    ASSERT_TRUE(RunUntil([] { return Stage() == "stage2"; }));
    Ahead(36);
    ASSERT_TRUE(RunUntil([] { return Stage() == "stage3"; }));

    ASSERT_TRUE(field->SpeedUpContract(field->GetCompleteOrActiveSlot(), std::nullopt));
    ASSERT_TRUE(UntilAnswered([this, crystals] { return Saved(CRYSTALS) == crystals - 1; })) << "contrendforce reached the server";
    ASSERT_TRUE(RunUntil([] { return Stage() == "ready"; })) << "the server's end time was applied";

    ASSERT_TRUE(field->CollectContract(nullptr));
    ASSERT_TRUE(UntilAnswered([this, wheat] { return Saved(WHEAT) == wheat + 1; })) << "contrend reached the server";
    ASSERT_TRUE(RunUntil([] { return Crop() == nullptr; })) << "the harvested crop's picture went";
    EXPECT_FALSE(field->HaveContract());
}

} // namespace
