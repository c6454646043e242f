// The fish ponds on the farm scene: one model object shown as up to fourteen
// ponds at their computed cells, the placeholder that sells the next pond and
// becomes the bought one where it stands, the taps before and after the fish
// storage is built, a pond's own harvest, and the animal-food offer that sells
// the ponds' speed-up item.

#include "game/Map/MapObjects/ServiceSceneFixture.h"
#include "game/User/Offers/ScriptedFoodOffer.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"

#include "Map/MapObjects/MapObjectFishSlot.h"
#include "Map/MapObjects/MapObjectFishSlotsContainer.h"
#include "Map/MapObjects/MapObjectFishStorage.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/EntitySpeedupHouse.h"
#include "Static/StaticData.h"
#include "User/Map/Production/UserMapObjectFishSlot.h"
#include "User/Offers/UserOffers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Opened = test::RecordingMapObjectPanels::Opened;

// Runs one model with many slots through its container, which makes one scene object for each
// shown slot and, while a cell is left, a placeholder for the next purchase.
class MapObjectFishSlotsTest : public test::ServiceSceneFixture {
protected:
    static constexpr int PONDS = 700;
    static constexpr int STORAGE = 602;
    static constexpr int PONDS_ID = 70;
    static constexpr int STORAGE_ID = 71;
    // The model's own cell, from which every pond's cell is derived. The container itself stands
    // elsewhere.
    static constexpr IsoCell CELL{30, 66};

    MapObjectFishSlotsTest()
    {
        // Every pond from the second to the sixteenth costs an egg and a coin.
        std::string prices;
        // Fifteen prices, for slots 2 to 16, since the first slot comes with level 1. That is two
        // more than the fourteen ponds need, so the scene's limit is met before the model's.
        for (int slot = 2; slot <= 16; ++slot) {
            prices += (prices.empty() ? "" : ",") + std::string(R"({"id": )") + std::to_string(slot)
                + R"(, "price": [{"id": 4, "cnt": 1}, {"id": 1, "cnt": 1}]})";
        }
        CatalogueFixture::Load({{"entity.json", R"({"production": {"700": {"id": 700, "#id": "FishSlots", "wx": 2, "wy": 2,
                "contrs": [30], "lvls": {"1": {"slots": 1, "slotprice": [)" + prices + R"(]}}}},
            "decor": {"602": {"id": 602, "#id": "FishStorage", "lvls": {"1": {}, "2": {}, "3": {}}}}})"}});
        // The art is an empty object, which is enough for the ponds to have content. The animation
        // test attaches its own recorder.
        AddArt("Entities/object_FishSlots", [](engine::GameObject&) {});
        Config().LEVEL_NEED_FISH_STORAGE = 5;
    }

    // "c" is the number of slots bought, which may exceed the number of ponds shown.
    void PutPonds(int slots)
    {
        Put(PONDS_ID, PONDS, CELL, R"({"c": )" + std::to_string(slots) + "}");
    }
    // "l" is the storage's level. At 1 it is not built yet, and from 2 on the ponds treat it as
    // built.
    void PutStorage(int level) { Put(STORAGE_ID, STORAGE, {40, 70}, R"({"l": )" + std::to_string(level) + "}"); }
    static MapObjectFishSlotsContainer& Ponds() { return ShownAs<MapObjectFishSlotsContainer>(PONDS_ID); }
    static UserMapObjectFishSlot& Model() { return dynamic_cast<UserMapObjectFishSlot&>(*Farm()[PONDS_ID]); }
    // Goes through at(), so a pond that was never made throws instead of reading past the end of
    // the list.
    static MapObjectFishSlot& Pond(std::size_t index) { return *Ponds().Slots().at(index).second; }
    // Each slot costs one egg and one coin, so `count` is also the number of purchases that can be
    // paid.
    static void GiveCoinsAndEggs(int count)
    {
        GiveEggs(count);
        Game::User->Items->AddItems(*Game::Static->Items->Get(1), count, 1);
    }
    // Written out by hand so the container's calculation is checked against something independent.
    // The order counts too: with the cell at (30, 66), the second pond is at (30, 64) and the
    // fourteenth at (22, 62).
    static std::vector<IsoCell> ExpectedCells()
    {
        const int x = CELL.x;
        const int y = CELL.y;
        return {{x, y}, {x, y - 2}, {x - 2, y - 2}, {x - 2, y}, {x, y + 2}, {x - 2, y + 2}, {x - 4, y}, {x - 4, y - 2},
            {x - 4, y - 4}, {x + 2, y + 3}, {x - 6, y - 2}, {x - 6, y - 4}, {x, y + 4}, {x - 8, y - 4}};
    }
    // Counts on the map and not in the container, so a pond the container has forgotten is still
    // found. The placeholder is counted as well.
    static int ScenePonds()
    {
        int count = 0;
        for (MapObject* object : Game::Map()->MapObjects()) {
            count += dynamic_cast<MapObjectFishSlot*>(object) != nullptr ? 1 : 0;
        }
        return count;
    }
};

TEST_F(MapObjectFishSlotsTest, SixteenBoughtSlotsShowFourteenPondsAtTheirCellsAndNoFifteenth)
{
    PutPonds(16);
    MapObjectFishSlotsContainer& ponds = Ponds();
    EXPECT_EQ(ponds.SceneClass, "MapObjectFishSlotsContainer");
    EXPECT_FALSE(ponds.IsRepresentInMatrix()) << "the container takes no tiles";
    // The container has a fixed cell of its own, so the ponds' cells must come from the model's
    // position and not from it.
    EXPECT_EQ(ponds.Position(), MapObjectFishSlotsContainer::CONTAINER_CELL);
    ASSERT_EQ(ponds.FishSlotsPositions(), ExpectedCells());
    // Stops the test on a wrong count, because the loop below indexes the expected cells and the
    // model's slots by pond.
    ASSERT_EQ(ponds.Slots().size(), 14U);
    for (std::size_t index = 0; index < ponds.Slots().size(); ++index) {
        SCOPED_TRACE(index);
        // Pond n shows slot n. The model's slots 14 and 15 have no pond.
        EXPECT_EQ(ponds.Slots()[index].first, Model().Slots[index]);
        EXPECT_EQ(Pond(index).Slot, Model().Slots[index]);
        EXPECT_EQ(Pond(index).Position(), ExpectedCells()[index]);
        EXPECT_EQ(Pond(index).GetGameObject().Name(), "FISH_SLOT");
    }
    EXPECT_EQ(ponds.EmptySlotBuy(), nullptr) << "no cell is left for a placeholder";
    EXPECT_EQ(ScenePonds(), 14);

    // A later record of the model reaches the container, which adds nothing.
    Put(PONDS_ID, PONDS, CELL, R"({"c": 16})");
    // The same address proves that the container took the new record in and was not built again.
    EXPECT_EQ(&Ponds(), &ponds);
    EXPECT_EQ(ScenePonds(), 14);
}

TEST_F(MapObjectFishSlotsTest, ThePlaceholderBecomesTheBoughtPondWhereItStandsAndANewOneFollows)
{
    // Level 2 is a built storage, so the ponds behave as usable ones here.
    PutStorage(2);
    // Enough for one purchase, so the alarm must show on the first placeholder and stay away from
    // the one that follows it.
    GiveCoinsAndEggs(1);
    PutPonds(1);
    // The pointer is kept to prove below that the purchase reuses this object.
    MapObjectFishSlot* placeholder = Ponds().EmptySlotBuy();
    ASSERT_NE(placeholder, nullptr);
    // A placeholder is recognised by its empty slot. The purchase fills the slot in.
    EXPECT_EQ(placeholder->Slot, nullptr);
    EXPECT_EQ(placeholder->Position(), ExpectedCells()[1]);
    Frames(3);
    EXPECT_TRUE(placeholder->alarm.IsAlive()) << "the next pond can be paid";
    EXPECT_FALSE(Pond(0).alarm.IsAlive()) << "a bought pond sells nothing";

    // Bought through the model, without a tap, so the container has to learn of the new slot from
    // the model.
    ASSERT_TRUE(Model().BuySlot());
    Frames(3);
    ASSERT_EQ(Ponds().Slots().size(), 2U);
    EXPECT_EQ(&Pond(1), placeholder) << "the same scene object, now bought";
    EXPECT_EQ(placeholder->Slot, Model().Slots[1]);
    EXPECT_EQ(placeholder->Position(), ExpectedCells()[1]);
    EXPECT_FALSE(placeholder->alarm.IsAlive());
    MapObjectFishSlot* next = Ponds().EmptySlotBuy();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, placeholder);
    EXPECT_EQ(next->Position(), ExpectedCells()[2]);
    EXPECT_FALSE(next->alarm.IsAlive()) << "nothing is left to pay the third pond";
    EXPECT_EQ(Commands(), (std::vector<std::string>{"objaddslot"}));
    // Two bought ponds and one placeholder.
    EXPECT_EQ(ScenePonds(), 3);

    // The server's answer records the two slots again: the ponds stay as they are.
    Put(PONDS_ID, PONDS, CELL, R"({"c": 2})");
    // The purchase was already shown before the answer came. Making ponds for every record would
    // double them here.
    EXPECT_EQ(&Pond(1), placeholder);
    EXPECT_EQ(Ponds().EmptySlotBuy(), next);
    EXPECT_EQ(ScenePonds(), 3);
}

TEST_F(MapObjectFishSlotsTest, TheFourteenthPurchaseLeavesNoPlaceholderThoughTheModelSellsMore)
{
    GiveCoinsAndEggs(1);
    PutPonds(13);
    MapObjectFishSlot* placeholder = Ponds().EmptySlotBuy();
    ASSERT_NE(placeholder, nullptr);
    // Index 13 is the last cell there is, so this placeholder can have no successor.
    EXPECT_EQ(placeholder->Position(), ExpectedCells()[13]);

    ASSERT_TRUE(Model().BuySlot());
    Frames(3);
    EXPECT_EQ(Ponds().Slots().size(), 14U);
    EXPECT_EQ(&Pond(13), placeholder);
    EXPECT_EQ(Ponds().EmptySlotBuy(), nullptr);
    // The price list runs to slot 16, so the placeholder is missing for want of a cell and not for
    // want of a price.
    EXPECT_FALSE(Model().GetNextSlotPrice().empty()) << "the model would sell a fifteenth";
    EXPECT_EQ(ScenePonds(), 14);
}

TEST_F(MapObjectFishSlotsTest, BeforeTheStorageIsBuiltATapGoesToTheStorageAndTheArtWaitsForIt)
{
    PutStorage(1);
    PutPonds(1);
    // The recorder goes in before UpdateGraphics, or the first play of "st_0" would be missed.
    test::PlayRecorder& art = RecordPlays(Pond(0), {"st_0", "st_1"});
    Pond(0).UpdateGraphics();
    Pond(0).OnClick();
    // The panel carries the storage's id, which shows that the pond passed the tap on instead of
    // opening a panel of its own.
    EXPECT_EQ(PanelsOpened(), (std::vector<Opened>{{STORAGE_ID, "NeedBuyWindow", 0}})) << "the storage's own tap";

    GiveEggs(1);
    ASSERT_TRUE(ShownAs<MapObjectFishStorage>(STORAGE_ID).Upgrade());
    ASSERT_TRUE(ShownAs<MapObjectFishStorage>(STORAGE_ID).IsBuilt());
    // Nobody calls UpdateGraphics after the upgrade: the pond notices the built storage by itself
    // while these frames pass.
    Frames(40);
    EXPECT_EQ(art.Played, (std::vector<std::string>{"st_0 loop", "st_1 loop"})) << "within half a second of the build";

    // Drops the storage's panels, so the list below holds only what the two later taps open.
    PanelsOpened().clear();
    Pond(0).OnClick(2);
    // A contract ending 60 seconds ahead makes the slot busy. The free slot opened "Planting" just
    // before, the busy one opens "FishProcess", and both carry the model's id, since the ponds
    // share it.
    Model().Slots[0]->Update(Wheat(), GameTime::Now() + 60);
    Pond(0).OnClick();
    EXPECT_EQ(PanelsOpened(), (std::vector<Opened>{{PONDS_ID, "Planting", 2}, {PONDS_ID, "FishProcess", 0}}));
}

TEST_F(MapObjectFishSlotsTest, APondHarvestsOnlyItsOwnSlotAndAnswersForItAlone)
{
    PutStorage(2);
    PutPonds(2);
    // Only the second slot is given a contract, and its end lies one second back, so it is ready
    // while the first slot is free.
    Model().Slots[1]->Update(Wheat(), GameTime::Now() - 1);
    MapObjectFishSlot& first = Pond(0);
    MapObjectFishSlot& second = Pond(1);
    // The shared model does hold a finished contract, so null here proves that the pond looks no
    // further than its own slot.
    EXPECT_EQ(first.GetFirstCompletedContract(), nullptr);
    EXPECT_EQ(second.GetFirstCompletedContract(), Wheat());
    EXPECT_EQ(first.GetFreeSlots(), (MapObjectProductionAbstract::SlotList{Model().Slots[0]}));
    EXPECT_TRUE(second.GetFreeSlots().empty());
    EXPECT_EQ(second.GetActiveOrCompletedSlot(), Model().Slots[1].get());
    // True although the first pond's slot is empty, so this answer does not tell whether anything
    // is growing there.
    EXPECT_TRUE(first.HasContract(Wheat().get()));

    EXPECT_FALSE(first.CollectContract(nullptr)) << "the first pond holds no catch";
    // Slot 0 is handed in and slot 1 is collected. Trusting the argument would let one pond's tap
    // act on another.
    ASSERT_TRUE(second.CollectContract(Model().Slots[0].get())) << "a pond harvests its own slot whatever it is given";
    EXPECT_TRUE(Model().Slots[1]->IsFree());
    EXPECT_EQ(HeldWheat(), 2);
}

TEST_F(MapObjectFishSlotsTest, ThePondsGoWithTheirContainer)
{
    PutPonds(3);
    // Three bought ponds and the placeholder.
    ASSERT_EQ(ScenePonds(), 4);
    Game::Map()->RemoveChild(Ponds());
    // The ponds are counted after two frames, which gives the removal time to reach the ponds as
    // well as the container.
    Frames(2);
    EXPECT_EQ(ScenePonds(), 0) << "no pond is left behind without its container";
}

TEST_F(MapObjectFishSlotsTest, EveryOwnPondFollowsTheAnimalFoodOfferThatSellsItsSpeedUpItem)
{
    auto house = std::make_shared<EntitySpeedupHouse>();
    house->SpeedupItemId = EGG;
    (*Game::Static->Entities->All)[130] = house;
    // The ponds' entity leads to house 130, the house to the egg, and the egg to the offer that
    // sells it.
    Game::Static->Entities->Get(PONDS)->SpeedUpHouse = 130;
    if (Game::User->Offers == nullptr) {
        Game::User->Offers = std::make_shared<UserOffers>();
    }
    auto wheat = std::make_shared<test::ScriptedFoodOffer>();
    wheat->SoldItem = 20;
    auto eggs = std::make_shared<test::ScriptedFoodOffer>();
    eggs->SoldItem = EGG;
    // Set before the ponds are put down, so they must find the offer while being made, without any
    // event.
    Game::User->Offers->All = {wheat, eggs};
    PutPonds(1);
    MapObjectFishSlot* placeholder = Ponds().EmptySlotBuy();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(Pond(0).OfferFishBoost, eggs) << "the offer of the speed-up item, after the content";
    // The placeholder looks the offer up as well, though it has no slot yet, so it needs no new
    // lookup when it is bought.
    EXPECT_EQ(placeholder->OfferFishBoost, eggs);

    auto next = std::make_shared<test::ScriptedFoodOffer>();
    next->SoldItem = EGG;
    Game::User->Offers->All.push_back(next);
    EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>(next.get()));
    EXPECT_EQ(Pond(0).OfferFishBoost, eggs) << "kept while it runs";
    // The ended offer stays until an update for an offer of eggs arrives. The wheat event does not
    // make the ponds look again.
    eggs->Available = false;
    EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>(wheat.get()));
    EXPECT_EQ(Pond(0).OfferFishBoost, eggs) << "an offer of wheat changes nothing";
    EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>(next.get()));
    EXPECT_EQ(Pond(0).OfferFishBoost, next) << "the ended offer gives way to the next one";
}

} // namespace
