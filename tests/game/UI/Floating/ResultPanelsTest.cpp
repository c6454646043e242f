// The finished-product panels spawned through the panels service: the fish
// slots' product icon polled four times a second, its tap passed to the slots,
// and the animal house's ready-contract icons bound to the house.

#include "game/UI/ConcretePanels/StoryBubblesFixture.h"

#include "Core/GameTime.h"
#include "Map/MapObjects/MapObjectProduction.h"
#include "Static/Contracts/Contract.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Entities/EntityProduction.h"
#include "UI/ControlElements/BasicButton.h"
#include "Map/MapObjects/MapObjectFishSlot.h"
#include "UI/Floating/FishFinishIcon.h"
#include "UI/Floating/HiveFinishContractsIconPlacer.h"
#include "User/Map/Production/UserMapObjectFishSlot.h"
#include "User/Map/UserMap.h"

#include "engine/core/Unit.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

// Start of the test clock in seconds. End times are written relative to it: +10 is still to come,
// -5 is already past.
constexpr std::int64_t CLOCK_START = 1'716'500'000;

// Counts taps and does not call the base handler, so a tap on the icon can be checked without the
// slots' own click behaviour running.
class TappedSlots : public MapObjectFishSlot {
public:
    int Taps = 0;
    void OnClick() override { ++Taps; }
};

// Lets a test set the ready count directly, with no contracts to start or finish. The panel sees a
// change only when it next asks for the count.
class CountedHouse : public MapObjectProduction {
public:
    std::int32_t Ready = 0;
    std::int32_t ReadyContractsCount() const override { return Ready; }
};

// Tests drive time on two separate tracks: Later moves the game clock that decides whether a catch
// is ready, and Frames lets the panels poll. A change in the model therefore shows on a panel only
// after enough frames have run.
class ResultPanelsTest : public test::StoryBubblesFixture {
protected:
    ResultPanelsTest()
    {
        GameTime::Reset();
        // The lambda reads _now on each call, so moving that field moves the clock. The field
        // already holds CLOCK_START here, since member initialisers run before the constructor
        // body.
        GameTime::SetDeviceClock([this] { return _now; });
        GameTime::SetDirty();
    }
    // The installed clock captures this fixture, so the reset comes while the fixture still
    // exists.
    ~ResultPanelsTest() override { GameTime::Reset(); }

    // Fish slots of two slots, the second one shown by a bare scene slot.
    TappedSlots& FishSlots()
    {
        auto entity = std::make_shared<EntityProduction>();
        entity->Id = 310;
        entity->ModelId = "FishSlots";
        auto level = std::make_shared<EntityLevel>();
        level->Id = 1;
        level->MaxSlots = 2;
        // Levels has to hold a container before the next line reaches into it through the arrow.
        entity->Levels.emplace();
        entity->Levels->insert_or_assign(1, level);
        auto model = std::make_shared<UserMapObjectFishSlot>(31, entity, &Farm());
        model->SetLevel(level);
        // Text that fails to parse falls back to a default object instead of stopping here. The
        // tests index Slots[0] and Slots[1], so the model needs both slots after this call.
        model->UpdateData(engine::json::FromText<ServerUserMapObject>(R"({"c":2})").value_or(ServerUserMapObject{}));
        Model = model;
        auto& slots = engine::GameObject::Create("fish slots").AddComponent<TappedSlots>();
        slots.UserMapObject = model;
        // The scene object stands for index 1, which leaves index 0 as the neighbour whose catch
        // must not affect the icon.
        slots.Slot = model->Slots[1];
        return slots;
    }
    // The id follows from the item, so item 4 would give contract 74 and different items never
    // share one. The end time is not set here; callers pass it to the slot's Update.
    static std::shared_ptr<Contract> Catch(int itemId)
    {
        auto contract = std::make_shared<Contract>();
        contract->Id = 70 + itemId;
        contract->Time = 60;
        contract->SetShowResult(ItemCount(itemId, 1));
        return contract;
    }
    // Moves the clock only. No frame runs here, so callers follow it with Frames before they look
    // at a panel.
    void Later(std::int64_t seconds)
    {
        _now += seconds;
        GameTime::SetDirty();
    }

    // Null until FishSlots() has run; tests use it to change the slots behind the icon.
    std::shared_ptr<UserMapObjectFishSlot> Model;

private:
    std::int64_t _now = CLOCK_START;
};

TEST_F(ResultPanelsTest, TheFishIconShowsTheReadyCatchWithinAQuarterSecondAndHidesWhenCollected)
{
    TappedSlots& slots = FishSlots();
    // Ends ten seconds after the clock's start, so the icon has to begin hidden.
    Model->Slots[1]->Update(Catch(EGG), CLOCK_START + 10);
    auto* icon = dynamic_cast<FishFinishIcon*>(MapObjectPanels::Instance().SpawnFishResultPanel(slots));
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->IsShown());
    EXPECT_FALSE(icon->icon->GetGameObject().ActiveSelf());
    // This catch ended five seconds ago but sits in the other slot. An icon that looked at the
    // whole model instead of its own slot would show up here.
    Model->Slots[0]->Update(Catch(EGG), CLOCK_START - 5);
    Frames(13);
    EXPECT_FALSE(icon->IsShown()) << "the other pond's catch is ready, not this one's";

    Later(10);
    // The clock now equals the end time exactly, so a catch counts as ready at that very second.
    // Thirteen frames of 0.02 s make 0.26 s, just past one polling interval.
    Frames(13);
    EXPECT_TRUE(icon->IsShown()) << "a quarter second after the catch is ready";
    EXPECT_TRUE(icon->icon->GetGameObject().ActiveSelf());

    icon->btn->onClick().OnNext(engine::Unit{});
    EXPECT_EQ(slots.Taps, 1) << "a tap on the icon is a tap on the slots";

    // A null contract empties the slot, as collecting the catch would.
    Model->Slots[1]->Update(nullptr, 0);
    Frames(13);
    EXPECT_FALSE(icon->IsShown());
    EXPECT_FALSE(icon->icon->GetGameObject().ActiveSelf());
}

TEST_F(ResultPanelsTest, TheFishIconIgnoresAnObjectThatIsNoFishSlotsAndStopsPollingWhenItGoes)
{
    // The panel is still created for an object of another kind; it just never finds a catch to
    // show.
    auto* icon = dynamic_cast<FishFinishIcon*>(MapObjectPanels::Instance().SpawnFishResultPanel(Shown(1)));
    ASSERT_NE(icon, nullptr);
    Frames(13);
    EXPECT_FALSE(icon->IsShown());
    icon->Close();
    // Runs past another polling interval after the close. There is nothing to assert: a poll still
    // touching the closed panel would have its chance to run here.
    Frames(13);
}

TEST_F(ResultPanelsTest, TheHouseIconsPanelIsBoundToTheHouseItIsSpawnedFor)
{
    auto& house = engine::GameObject::Create("hive").AddComponent<CountedHouse>();
    house.ContractsToPoint = {5.0f, 0.0f};
    house.Ready = 2;
    auto* placer = dynamic_cast<HiveFinishContractsIconPlacer*>(MapObjectPanels::Instance().SpawnHiveResultPanel(house));
    ASSERT_NE(placer, nullptr);
    EXPECT_EQ(placer->MapObject(), &house);
    EXPECT_EQ(placer->GetGameObject().Parent(), &house.GetGameObject());
    EXPECT_EQ(placer->LastReadyCount(), 2);
    // An assertion that stops the test, because Images()[0] is read below.
    ASSERT_EQ(placer->Images().size(), 2U);
    house.Ready = 0;
    // 51 frames of 0.02 s make 1.02 s, just over the one-second refresh. The image stays in the
    // list when the count drops to zero and is only switched off.
    Frames(51);
    EXPECT_FALSE(placer->Images()[0]->GetGameObject().ActiveSelf()) << "read again every second";
}

} // namespace
