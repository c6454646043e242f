// A wheat field on the farm scene, driven through the model's commands on the
// game clock: the crop's stages as it grows, the harvest, the panels a tap
// opens, a field whose use time runs out (with room and with a full shed) and a
// crop picture that fails to load; the animal-food offer of its speed-up item.

#include "game/Map/MapObjects/ProductionSceneFixture.h"
#include "game/User/Offers/ScriptedFoodOffer.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Map/MapObjects/MapObjectField.h"
#include "Map/MapPlaceholders.h"
#include "Static/Contracts/Contract.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/EntitySpeedupHouse.h"
#include "Static/StaticData.h"
#include "User/Buffs/UserBuffs.h"
#include "User/Map/Production/UserMapObjectField.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"

#include "engine/scene/PolygonCollider2D.h"
#include "engine/scene/ShapeRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using Opened = test::RecordingMapObjectPanels::Opened;
using Pictures = std::vector<std::string>;

// A field whose harvest the model refuses, as with a full shed.
class FullShedField : public UserMapObjectField {
public:
    using UserMapObjectField::UserMapObjectField;
    // Refuses every slot, ripe or not, so a test can reach the refusal without filling a shed.
    bool CanCollectContract(const UserMapObjectSlot*) const override { return false; }
};

// Keeps the contracts of the plantings it is told of.
class PlantingBuffs : public UserBuffs {
public:
    // Only the contract id is kept, and the base class's own handling is not called, so planting
    // applies no buff in the test that uses this.
    void OnFieldPlant(MapObject&, const Contract& contract) override { Planted.push_back(contract.Id); }
    std::vector<int> Planted;
};

class MapObjectFieldTest : public test::ProductionSceneFixture {
protected:
    // Looks the field up by id at each call, so it follows the scene. Once the field has removed
    // itself, tests ask Game::Map()->GetById instead, which may answer null.
    static MapObjectField& Field()
    {
        auto* field = dynamic_cast<MapObjectField*>(&Shown(FIELD_ID));
        EXPECT_NE(field, nullptr) << "the factory made no field";
        return *field;
    }
    // The model behind the scene object. The reference cast throws std::bad_cast if the farm holds
    // another type under this id.
    static UserMapObjectField& Model() { return dynamic_cast<UserMapObjectField&>(*Farm()[FIELD_ID]); }

    // Null in two cases: the field has left the map, or it stands without a crop. A test that must
    // tell them apart also checks GetById.
    static FieldAnimationController* Crop()
    {
        MapObject* field = Game::Map()->GetById(FIELD_ID);
        return field != nullptr ? field->GetGameObject().GetComponentInChildren<FieldAnimationController>(true) : nullptr;
    }
    // The crop's pictures shown now.
    static Pictures Stage()
    {
        Pictures shown;
        if (FieldAnimationController* crop = Crop()) {
            // Every picture is looked at, in growth order, so comparing with a one-element list
            // also proves that no second stage is shown at the same time. Without a crop the list
            // is empty.
            for (const auto* picture : {crop->stage1.Get(), crop->stage2.Get(), crop->stage3.Get(), crop->ready.Get(), crop->harvest.Get()}) {
                if (picture->GetGameObject().ActiveSelf()) {
                    shown.push_back(picture->Name());
                }
            }
        }
        return shown;
    }

    void Plant()
    {
        // Exactly one wheat, the price of one sowing, so the held count is 0 after planting and
        // whatever is held later comes from the harvest.
        GiveWheat(1);
        ASSERT_TRUE(Field().RunContract(Wheat(), nullptr));
        // The crop's art appears some frames after the model has accepted the contract, so Stage()
        // is read only after these.
        Frames(20);
    }

    // Makes the field's use time end `seconds` from now.
    void UseTimeEndsIn(std::int64_t seconds)
    {
        // Written straight into the model as an absolute moment on the game clock. The scene
        // object is told nothing and has to notice the end by itself.
        Model().EndUseTime = GameTime::Now() + seconds;
    }
};

TEST_F(MapObjectFieldTest, APlantedFieldGrowsThroughItsStagesOnTheGameClockAndIsHarvested)
{
    Plant();
    EXPECT_EQ(HeldWheat(), 0);
    EXPECT_EQ(Commands(), std::vector<std::string>{"contrstrt"});
    EXPECT_EQ(Stage(), Pictures{"stage1"});

    struct Step {
        // Counted from the step before, not from the planting: 100, 2, 99 and 99 add up to 100,
        // 102, 201 and 300 seconds.
        std::int64_t Seconds;
        const char* Picture;
    };
    // 100 of 300 s is 33 %, 102 s is 34 %, 201 s is 67 %, 300 s ripe.
    for (const Step step : {Step{100, "stage1"}, Step{2, "stage2"}, Step{99, "stage3"}, Step{99, "ready"}}) {
        Later(step.Seconds);
        EXPECT_EQ(Stage(), Pictures{step.Picture}) << "after " << step.Seconds << " s more";
    }

    ASSERT_TRUE(Field().CollectContract(nullptr));
    EXPECT_EQ(Commands().back(), "contrend");
    // The model pays out and the command is queued at once, while the harvest animation is still
    // to play: the one wheat sown has become two.
    EXPECT_EQ(HeldWheat(), 2);
    EXPECT_TRUE(Field().IsCollecting());
    // Without the check for a running harvest this tap would reach a field whose slot is already
    // free and open a panel over the animation.
    Field().OnClick();
    EXPECT_TRUE(Panels->Panels->empty()) << "a tap during the harvest does nothing";

    // Enough frames for the harvest animation to end, after which the crop object is taken down.
    Frames(100);
    EXPECT_FALSE(Field().IsCollecting());
    EXPECT_EQ(Crop(), nullptr) << "the harvested crop is gone";
    EXPECT_FALSE(Field().CollectContract(nullptr)) << "nothing left to harvest";
}

// Without the field's own art its placeholder shows the crop's stage, kept up
// by the field's growth timer; the seconds within a stage leave the drawing
// and its touch shape as they were.
TEST_F(MapObjectFieldTest, TheFieldsPlaceholderTakesTheColourOfItsCropsStage)
{
    // Reads the fill of the last polygon, which carries the crop's colour. A missing, inactive or
    // empty renderer gives the clear colour, so the helper never dereferences null.
    auto colour = [] {
        const auto* look = Field().GetGameObject().GetComponent<engine::ShapeRenderer>();
        return look != nullptr && look->IsActiveAndEnabled() && !look->Polygons.empty() ? look->Polygons.back().Fill
                                                                                         : engine::Color::Clear();
    };
    EXPECT_EQ(colour(), MapPlaceholders::BareField);
    Plant();
    EXPECT_EQ(colour(), MapPlaceholders::GrowingField);
    const auto* touch = Field().GetGameObject().GetComponent<engine::PolygonCollider2D>();
    ASSERT_NE(touch, nullptr);
    // A shape set anew is built while the old one is still held, so its paths never share the old address.
    const auto* growingShape = touch->Paths().data();
    // 10 of 300 seconds is about 3 %, still the first stage, so the growth timer has ticked
    // without a reason to redraw.
    Later(10);
    EXPECT_EQ(colour(), MapPlaceholders::GrowingField);
    EXPECT_EQ(touch->Paths().data(), growingShape) << "a second within the stage set the touch shape anew";
    // 310 seconds since planting, past the 300 the crop needs.
    Later(300);
    EXPECT_EQ(colour(), MapPlaceholders::ReadyField);
    EXPECT_NE(touch->Paths().data(), growingShape) << "the ripe field kept the growing field's touch shape";
    // The touch shape has one path for each drawn polygon, so the area that takes a tap matches
    // what is seen.
    EXPECT_EQ(touch->Paths().size(), Field().GetGameObject().GetComponent<engine::ShapeRenderer>()->Polygons.size());
    ASSERT_TRUE(Field().CollectContract(nullptr));
    // The bare look returns only when the harvest animation has ended, so the colour is read after
    // it.
    Frames(100);
    EXPECT_EQ(colour(), MapPlaceholders::BareField);
}

TEST_F(MapObjectFieldTest, OnlyAnAcceptedPlantingIsToldToTheBuffs)
{
    auto buffs = std::make_shared<PlantingBuffs>();
    // Put in place before the first attempt, so that a wrong report of the refused planting would
    // be recorded too.
    Game::User->Buffs = buffs;
    EXPECT_FALSE(Field().RunContract(Wheat(), nullptr)) << "no wheat to sow";
    Plant();
    // Two attempts and one entry: the refused one left no trace.
    EXPECT_EQ(buffs->Planted, std::vector<int>{WHEAT_CONTRACT});
}

TEST_F(MapObjectFieldTest, ATapOpensTheGrowthPanelWhileTheCropGrowsAndThePlantingPanelOtherwise)
{
    Field().OnClick();
    // The argument reaches the panel as the third value of Opened. A tap without one gives 0.
    Field().OnClick(2);
    Plant();
    Field().OnClick();
    // The crop is ripe but not collected, and a tap already opens the planting panel again: the
    // growth panel belongs to a running contract only.
    Later(300);
    Field().OnClick();

    EXPECT_EQ(*Panels->Panels, (std::vector<Opened>{{FIELD_ID, "Planting", 0}, {FIELD_ID, "Planting", 2},
                                   {FIELD_ID, "FieldProcess", 0}, {FIELD_ID, "Planting", 0}}));
}

TEST_F(MapObjectFieldTest, AnEmptyFieldWhoseUseTimeRunsOutRemovesItselfAndTellsTheServer)
{
    UseTimeEndsIn(5);
    // Held here so that IsRemoved can still be read when the farm and the map have let the field
    // go.
    const auto model = Farm()[FIELD_ID];
    // One second is left, so the field must still stand. The two seconds that follow pass the end
    // by one.
    Later(4);
    EXPECT_NE(Game::Map()->GetById(FIELD_ID), nullptr);

    Later(2);
    EXPECT_EQ(Game::Map()->GetById(FIELD_ID), nullptr);
    EXPECT_TRUE(model->IsRemoved);
    EXPECT_EQ(Commands(), std::vector<std::string>{"objdel"});
}

TEST_F(MapObjectFieldTest, AnExpiredFieldWithACropStaysUntilItsHarvestThenGoesWithoutTheAnimation)
{
    Plant();
    // The use time ends at 100 seconds and the crop needs 300, so the field spends 200 seconds
    // expired with a crop in its slot.
    UseTimeEndsIn(100);
    Later(300);
    ASSERT_NE(Game::Map()->GetById(FIELD_ID), nullptr) << "the ripe crop keeps the field";

    ASSERT_TRUE(Field().CollectContract(nullptr));
    // A single frame, where an ordinary harvest is given 100: the expired field leaves without
    // waiting for an animation.
    Frame();
    EXPECT_EQ(HeldWheat(), 2);
    EXPECT_EQ(Game::Map()->GetById(FIELD_ID), nullptr);
    EXPECT_EQ(Commands(), (std::vector<std::string>{"contrstrt", "contrend", "objdel"})) << "collected, then removed";
}

TEST_F(MapObjectFieldTest, ARefusedHarvestOfAnExpiredFieldKeepsTheFieldAndItsCrop)
{
    Plant();
    Later(300);
    // Stands in for the field's model under the same id, entity and farm, so only the answer to
    // CanCollectContract differs.
    auto full = std::make_shared<FullShedField>(FIELD_ID, EntityOf(FIELD), &Farm());
    // Takes over the slots with the ripe wheat. Without them there would be nothing to refuse.
    full->Slots = Model().Slots;
    // One second in the past, so the field counts as expired when the harvest is tried.
    full->EndUseTime = GameTime::Now() - 1;
    // Both sides must change: the farm holds the model by id, and the scene object keeps the one
    // it was last given.
    Farm().SetMapObject(FIELD_ID, full);
    Field().UpdateByUserMapObject(full, false, false);

    EXPECT_FALSE(Field().CollectContract(nullptr));
    Frames(3);
    ASSERT_NE(Game::Map()->GetById(FIELD_ID), nullptr);
    // Removal depends on a harvest that succeeded. If expiry alone were enough here, the player
    // would lose the ripe crop.
    EXPECT_FALSE(full->IsRemoved);
    EXPECT_EQ(Stage(), Pictures{"ready"}) << "the crop is still shown";
    EXPECT_EQ(Commands(), std::vector<std::string>{"contrstrt"}) << "nothing was sent";
    EXPECT_TRUE(full->Slots.front()->HasContract());
}

TEST_F(MapObjectFieldTest, ACropPictureThatFailedToLoadIsTriedAgain)
{
    // With the picture gone from the loader's cache and no art behind it, the load fails, while
    // the planting itself still succeeds in the model.
    AssetsManager::Create().Loader->Cache.erase("Grass/object_Wheat");
    // Has to exist before the planting, because the message is written while the crop is being
    // loaded.
    LogRecord log;
    Plant();
    EXPECT_EQ(Crop(), nullptr);
    const auto debug = log.Texts(engine::LogLevel::Debug);
    EXPECT_NE(std::find(debug.begin(), debug.end(), "field object 'Grass/object_Wheat' not loaded"), debug.end());

    AddCropArt();
    // The retry comes from the field itself within a second of game time. No new planting or
    // update is asked for.
    Later(1);
    EXPECT_EQ(Stage(), Pictures{"stage1"});
}

TEST_F(MapObjectFieldTest, TheFieldFollowsTheAnimalFoodOfferThatSellsItsSpeedUpItem)
{
    auto house = std::make_shared<EntitySpeedupHouse>();
    // The offer is found along a chain: the field's entity 300 names house 130, the house names
    // item 4, and the offer must sell item 4.
    house->SpeedupItemId = 4;
    (*Game::Static->Entities->All)[130] = house;
    Game::Static->Entities->Get(300)->SpeedUpHouse = 130;
    if (Game::User->Offers == nullptr) {
        Game::User->Offers = std::make_shared<UserOffers>();
    }
    auto wheat = std::make_shared<test::ScriptedFoodOffer>();
    wheat->SoldItem = 20;
    auto eggs = std::make_shared<test::ScriptedFoodOffer>();
    eggs->SoldItem = 4;
    // The wheat offer stands first, so taking the first offer in the list would give the wrong
    // one.
    Game::User->Offers->All = {wheat, eggs};

    // The offers were set after the field was already shown, so its lookup is run once more by
    // hand.
    Field().UpdateAfterContent();
    ASSERT_EQ(Field().OfferFieldBoost, eggs) << "the offer of the speed-up item, after the content";

    auto next = std::make_shared<test::ScriptedFoodOffer>();
    next->SoldItem = 4;
    Game::User->Offers->All.push_back(next);
    // The new offer sells the right item, but the one held is still available and is not replaced.
    EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>(next.get()));
    EXPECT_EQ(Field().OfferFieldBoost, eggs) << "kept while it runs";
    // Ending the offer changes nothing by itself. The field looks again only when an update
    // arrives for an offer that sells item 4, so the event for item 20 leaves the ended offer in
    // place.
    eggs->Available = false;
    EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>(wheat.get()));
    EXPECT_EQ(Field().OfferFieldBoost, eggs) << "an offer of wheat changes nothing";
    EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>(next.get()));
    EXPECT_EQ(Field().OfferFieldBoost, next);
}

} // namespace
