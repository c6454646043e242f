// The sample farm's mill against the development server: a contract is run,
// finished for crystals and collected; each command reaches the server, whose
// saved record follows and whose answers the client applies, and the product
// flies to the HUD.

// The catalogue's settings record is named unqualified inside engine::json, so
// it must be declared before the device store of the same name.
#include "Static/Settings.h"

#include "integration/GameStartFixture.h"

#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectProduction.h"
#include "Static/Contracts/Contracts.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "Core/BasePrefabs.h"
#include "UI/DropController.h"
#include "UI/General/ItemCountViewWithName.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

class ProductionOnTheFarmTest : public GameStartFixture {
protected:
    static constexpr int MILL_ID = 2;
    static constexpr int CHICKEN_FOOD_CONTRACT = 3; // three wheat in, three chicken food out
    static constexpr int WHEAT = 10;
    static constexpr int CRYSTALS = 2;
    static constexpr int CHICKEN_FOOD = 30;

    ProductionOnTheFarmTest() : GameStartFixture("production-on-the-farm") {}

    static int Held(int itemId) { return Game::User->Items->GetCount(itemId, false, 1); }
};

TEST_F(ProductionOnTheFarmTest, TheMillRunsAContractAndItsProductFliesToTheHudWhileTheServerFollows)
{
    engine::SceneManager::LoadScene(std::string(GameScenes::START));
    ASSERT_TRUE(RunUntil([] { return FullyLoaded() && Game::Map() != nullptr && Game::Map()->GetById(MILL_ID) != nullptr; }));
    auto* mill = dynamic_cast<MapObjectProduction*>(Game::Map()->GetById(MILL_ID));
    ASSERT_NE(mill, nullptr) << "the mill is a production building";
    ASSERT_NE(DropController::Instance(), nullptr) << "the HUD's flights";

    ASSERT_TRUE(mill->RunContract(Game::Static->Contracts->Get(CHICKEN_FOOD_CONTRACT), nullptr));
    EXPECT_EQ(Held(WHEAT), 9);
    ASSERT_TRUE(UntilAnswered([this] { return Saved(WHEAT) == 9; })) << "contrstrt reached the server";

    ASSERT_TRUE(mill->SpeedUpContract(mill->GetActiveOrCompletedSlot(), std::nullopt));
    ASSERT_TRUE(UntilAnswered([this] { return Saved(CRYSTALS) == 23; })) << "contrendforce reached the server";

    // The scene's shared templates have no flying count view yet: the HUD's own one.
    ASSERT_TRUE(Game::BasePrefabs);
    Game::BasePrefabs->DropItemCount = engine::Template("DropItemCount", [](engine::GameObject& root) {
        auto& view = root.AddComponent<ItemCountViewWithName>();
        view.count = &engine::GameObject::Create("count", &root).AddComponent<engine::Text>();
        view.item_name = &engine::GameObject::Create("item_name", &root).AddComponent<engine::Text>();
    });
    ASSERT_TRUE(mill->CollectContract(nullptr));
    const Item& food = *Game::Static->Items->Get(CHICKEN_FOOD);
    ASSERT_TRUE(RunUntil([&food] { return DropController::Instance()->GetDroppedItemsCount(food) == 3; }))
        << "the chicken food is in the air";
    EXPECT_EQ(Held(CHICKEN_FOOD), 0) << "held back while it flies";
    ASSERT_TRUE(UntilAnswered([this] { return Saved(CHICKEN_FOOD) == 3; })) << "contrend reached the server";
    ASSERT_TRUE(RunUntil([&food] { return DropController::Instance()->GetDroppedItemsCount(food) == 0; })) << "landed";
    EXPECT_EQ(Held(CRYSTALS), 23) << "the speed-up's answer was applied";
    EXPECT_EQ(Held(WHEAT), 9);
    const UserMapObjectProduction& model = *mill->ProductionModel();
    EXPECT_FALSE(model.HasCompletedContract());
    EXPECT_FALSE(model.IsWorking()) << "the collect's answer left the slot free";
}

} // namespace
