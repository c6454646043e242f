// The speed-up house's charge panel: a full house shows no timer and no "+1",
// one that is charging shows both, and the charge bar follows the time left.

#include "game/UI/Floating/FloatingPanelsFixture.h"

#include "Core/GameTime.h"
#include "UI/Floating/BoostPanel.h"
#include "UI/IconPlacer.h"
#include "Static/Entities/Entity.h"
#include "User/Map/SpeedUpHouse/UserMapObjectSpeedUpHouse.h"

#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t BOOST_NOW = 1'716'400'000;

// Object 3 of the fixture's farm is the house under test. The clock is pinned, so its charge
// depends only on the TimeFull a test sets.
class BoostPanelTest : public test::FloatingPanelsFixture {
protected:
    BoostPanelTest()
    {
        GameTime::Reset();
        GameTime::SetDeviceClock([] { return BOOST_NOW; });
        GameTime::SetDirty();
        // The cast gives null if object 3 has another kind of model, and the next line
        // dereferences it, so the farm must keep a speed-up house under that id.
        House = dynamic_cast<UserMapObjectSpeedUpHouse*>(Shown(3).UserMapObject.get());
        House->MaxCount = 3;
        // Seconds for one charge. The bar check further down divides by the same 100, so the two
        // must change together.
        House->OneItemChargeTime = 100;
    }
    // The clock is global state. Without the reset, later tests would still read the pinned time.
    ~BoostPanelTest() override { GameTime::Reset(); }

    BoostPanel* Open()
    {
        return Manager->VariablePanelInstance()->OpenPanel<BoostPanel>(PanelType::Boost, &Shown(3), true);
    }

    UserMapObjectSpeedUpHouse* House = nullptr;
};

TEST_F(BoostPanelTest, AFullHouseShowsNoTimerAndNoPlusOne)
{
    // TimeFull is the moment the last charge completes, so setting it to the present leaves
    // nothing to charge.
    House->TimeFull = BOOST_NOW;
    BoostPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->txtTimer->GetText(), "");
    EXPECT_FALSE(panel->txtPlusOne->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel->txtAmount->GetText(), std::to_string(House->CurrentCountWithItem()) + "/3");
}

TEST_F(BoostPanelTest, AChargingHouseShowsTheTimeToTheNextChargeAndFillsTheBar)
{
    // At 100 seconds a charge, 150 seconds are one whole charge and half of another, so the house
    // is short of its maximum of 3.
    House->TimeFull = BOOST_NOW + 150;
    ASSERT_FALSE(House->IsFull());
    BoostPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    const std::int64_t left = House->TimeLeft();
    EXPECT_NE(panel->txtTimer->GetText(), "");
    EXPECT_TRUE(panel->txtPlusOne->GetGameObject().ActiveSelf());
    // The bar shows the part already charged: with 50 seconds left of 100 it stands at 0.5.
    EXPECT_NEAR(panel->slider->Value(), 1.0f - static_cast<float>(left) / 100.0f, 1e-4f);
}

TEST_F(BoostPanelTest, TheResourceAndBackgroundFollowTheKindOfHouse)
{
    // Pointers to members let one loop compare the shown picture with the panel's own field for
    // that kind, without naming any picture path.
    struct KindCase {
        std::string Model;
        std::optional<engine::Sprite> BoostPanel::*Resource;
        std::optional<engine::Sprite> BoostPanel::*Back;
    };
    const std::vector<KindCase> cases{
        {"PumpHouse", &BoostPanel::resourceWater, &BoostPanel::backWater},
        {"Tresher", &BoostPanel::resourceFeed, &BoostPanel::backFeed},
        {"Vagon", &BoostPanel::resourceGear, &BoostPanel::backGear},
    };
    const std::shared_ptr<Entity> pump = House->Entity;
    for (const KindCase& kind : cases) {
        // The entity is held by shared pointer, so changing ModelId in place would change it for
        // every other holder. The copy keeps the rest of the pump's data and is swapped into this
        // house only.
        auto entity = std::make_shared<Entity>(*pump);
        entity->ModelId = kind.Model;
        House->Entity = entity;
        BoostPanel* panel = Open();
        ASSERT_NE(panel, nullptr) << kind.Model;
        // Both picture fields are optionals, and the comparison below dereferences them.
        ASSERT_TRUE(panel->*kind.Resource) << "the template gives every picture";
        EXPECT_EQ(panel->resource->GetSprite()->PicturePath, (panel->*kind.Resource)->PicturePath) << kind.Model;
        EXPECT_EQ(panel->back->GetSprite()->PicturePath, (panel->*kind.Back)->PicturePath) << kind.Model;
        // The panel is closed and a frame is run, so the next kind is opened afresh and not judged
        // by the pictures of the one before.
        Manager->VariablePanelInstance()->CloseAll();
        Frame();
    }
    House->Entity = pump;
}

// No kind's art is on this machine: the resource is a tile named after what
// the house makes, so each kind's tells apart, never a missing picture; the
// back is a plain tile.
TEST_F(BoostPanelTest, WithoutArtEachKindsResourceIsATileOfItsOwnName)
{
    const std::shared_ptr<Entity> pump = House->Entity;
    std::set<std::string> labels;
    for (const std::string model : {"PumpHouse", "Tresher", "Vagon"}) {
        auto entity = std::make_shared<Entity>(*pump);
        entity->ModelId = model;
        House->Entity = entity;
        BoostPanel* panel = Open();
        ASSERT_NE(panel, nullptr) << model;
        Frame();
        for (const engine::Image* image : {panel->resource.Get(), panel->back.Get()}) {
            EXPECT_FALSE(IconPlacer::FoundNoArt(*image)) << model;
        }
        const auto resource = engine::SpriteStandIn::FromPath(panel->resource->GetSprite()->PicturePath);
        ASSERT_TRUE(resource) << model;
        EXPECT_NE(resource->Label, "") << model;
        labels.insert(resource->Label);
        const auto back = engine::SpriteStandIn::FromPath(panel->back->GetSprite()->PicturePath);
        ASSERT_TRUE(back) << model;
        EXPECT_EQ(back->Label, "") << model;
        Manager->VariablePanelInstance()->CloseAll();
        Frame();
    }
    // A set drops duplicates, so three entries mean that no two kinds share a label.
    EXPECT_EQ(labels.size(), 3U);
    House->Entity = pump;
}

} // namespace
