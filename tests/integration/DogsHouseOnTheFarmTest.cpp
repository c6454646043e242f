// The sample farm's dogs house against the development server: its dog and
// glade are on the map, a tap collects a ready contract and a second dog is
// bought; each command reaches the server, whose saved record follows and
// whose answers the client applies.

// The catalogue's settings record is named unqualified inside engine::json, so
// it must be declared before the device store of the same name.
#include "Static/Settings.h"

#include "integration/GameStartFixture.h"

#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectDogsHouse.h"
#include "User/AnimalCollectors/UserAnimalCollector.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class DogsHouseOnTheFarmTest : public GameStartFixture {
protected:
    static constexpr int HOUSE_ID = 40;
    static constexpr int TRUFFLE = 22;
    static constexpr int COINS = 1;

    DogsHouseOnTheFarmTest() : GameStartFixture("dogs-house-on-the-farm") {}

    static int Held(int itemId) { return Game::User->Items->GetCount(itemId, false, 1); }
};

TEST_F(DogsHouseOnTheFarmTest, TheHouseShowsItsDogCollectsOnATapAndSellsASecondDog)
{
    engine::SceneManager::LoadScene(std::string(GameScenes::START));
    ASSERT_TRUE(RunUntil([] { return FullyLoaded() && Game::Map() != nullptr && Game::Map()->GetById(HOUSE_ID) != nullptr; }));
    auto* house = dynamic_cast<MapObjectDogsHouse*>(Game::Map()->GetById(HOUSE_ID));
    ASSERT_NE(house, nullptr) << "the sample's dogs house";
    ASSERT_TRUE(RunUntil([house] { return house->DogsCount() == 1 && house->TruffelGladesCount() == 1; }));
    UserAnimalCollector& dogs = *Game::User->Dogs;
    EXPECT_EQ(dogs.GetReadyContractsCount(), 2);

    house->OnClick();
    ASSERT_TRUE(UntilAnswered([this] { return Saved(TRUFFLE) == 1; })) << "dogstruffels reached the server";
    EXPECT_EQ(Held(TRUFFLE), 1) << "the collect's answer was applied";
    EXPECT_EQ(dogs.GetReadyContractsCount(), 1);

    ASSERT_TRUE(dogs.AnimalBuy(nullptr));
    EXPECT_EQ(Held(COINS), 1200) << "paid at once";
    ASSERT_TRUE(UntilAnswered([this] { return Saved(COINS) == 1200; })) << "dogsbuy reached the server";
    house->UpdateDogs();
    EXPECT_EQ(house->DogsCount(), 2);
    EXPECT_EQ(dogs.AnimalsCount, 2);
}

} // namespace
