// The ready-contract icons over an animal house: one per ready contract spaced
// a fifth of the way between the house's contract points (mirrored with the
// house), extra icons only deactivated when the count falls, the count read
// again each second, taps passed to the house, and nothing left polling once
// the panel is gone.

#include "game/SceneUiFixture.h"

#include "Map/MapObjects/MapObjectProduction.h"
#include "Static/Contracts/Contract.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Floating/HiveFinishContractsIconPlacer.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Feeds the icon placer from a house whose ready count a test can set, then checks which icons are
// active, where they sit and how often the house is asked. A read of the count raises Reads, which
// makes polling visible as a number, and a click on the house raises Taps. The fixture builds the
// house and the panel, and Show binds them through the base Init and then the placer's own, which
// starts the poll. From there a test changes Ready and lets a second pass before it looks again.
class ReadyHouse : public MapObjectProduction {
public:
    std::int32_t Ready = 0;
    int Taps = 0;
    // Mutable because the count is read through a const method that still has to record the call.
    mutable int Reads = 0;

    std::int32_t ReadyContractsCount() const override
    {
        ++Reads;
        return Ready;
    }
    std::shared_ptr<const Contract> ReadyContract() const override
    {
        auto honey = std::make_shared<Contract>();
        honey->IconName = "honey";
        return honey;
    }
    void OnClick() override { ++Taps; }
};

class HiveFinishContractsIconPlacerTest : public SceneUiFixture {
protected:
    HiveFinishContractsIconPlacerTest()
    {
        auto& houseNode = engine::GameObject::Create("Hive");
        // The house stands away from the origin, so local and world positions of an icon differ
        // and cannot be mistaken for one another.
        houseNode.GetTransform().SetPosition({10.0f, 20.0f, 0.0f});
        House = &houseNode.AddComponent<ReadyHouse>();
        // The two points lie 5 apart on both axes, so a fifth of the way is exactly one unit in x
        // and in y.
        House->ContractsFromPoint = {0.0f, 1.0f};
        House->ContractsToPoint = {5.0f, 6.0f};
        // As the panel resource builds it: the template icon is set before the panel wakes.
        const engine::Template panel("Panels/HiveResult", [](engine::GameObject& root) {
            engine::RectTransform::Ensure(root);
            auto& prefabNode = engine::GameObject::Create("icon", &root);
            engine::RectTransform::Ensure(prefabNode).SetSizeDelta({64.0f, 64.0f});
            root.AddComponent<HiveFinishContractsIconPlacer>().iconPrefab = &prefabNode.AddComponent<engine::Image>();
        });
        Panel = panel.Instantiate().GetComponent<HiveFinishContractsIconPlacer>();
        Frames(1);
    }

    void Show(bool rotated = false)
    {
        // The rotation is set before Init so that the icons are laid out for the side the house
        // already faces.
        House->SetIsRotated(rotated);
        // The qualified name picks the base class's Init, and the placer's own follows once the
        // base has its house.
        Panel->UiPanelBase::Init(House);
        Panel->Init(House);
    }
    std::vector<bool> Active() const
    {
        std::vector<bool> active;
        for (const auto& icon : Panel->Images()) {
            // An icon that no longer exists counts as inactive, so the list keeps its length and a
            // destroyed icon cannot pass for an active one.
            active.push_back(icon.Get() != nullptr && icon->GetGameObject().ActiveSelf());
        }
        return active;
    }
    engine::Vector3 IconAt(std::size_t k) const { return Panel->Images().at(k)->GetTransform().LocalPosition(); }

    ReadyHouse* House = nullptr;
    HiveFinishContractsIconPlacer* Panel = nullptr;
};

TEST_F(HiveFinishContractsIconPlacerTest, ReadyIconsAreSpacedAFifthApartAndAFallingCountOnlyDeactivates)
{
    House->Ready = 3;
    Show();

    // The icon set as the prefab is only a pattern: it stays hidden while its copies are shown.
    EXPECT_FALSE(Panel->iconPrefab->GetGameObject().ActiveSelf());
    EXPECT_EQ(Panel->GetGameObject().Parent(), &House->GetGameObject());
    ASSERT_EQ(Active(), (std::vector<bool>{true, true, true}));
    for (std::size_t k = 0; k < 3; ++k) {
        // For k = 0, 1, 2 the steps are 0, 0.2 and 0.4, which puts the icons at (0, 1), (1, 2) and
        // (2, 3) in local space.
        const float step = static_cast<float>(k) / 5.0f;
        EXPECT_NEAR(IconAt(k).x, 5.0f * step, 1e-4f) << k;
        EXPECT_NEAR(IconAt(k).y, 1.0f + 5.0f * step, 1e-4f) << k;
        EXPECT_EQ(Panel->Images()[k]->GetTransform().Parent(), &Panel->GetTransform());
    }
    const engine::Vector3 first = IconAt(0);

    House->Ready = 1;
    // Slightly more than a second, so that the poll surely falls inside the wait.
    Seconds(1.05f);
    // The list still has three entries: the two extra icons are switched off and kept, not
    // removed.
    EXPECT_EQ(Active(), (std::vector<bool>{true, false, false}));
    EXPECT_NEAR(IconAt(0).x, first.x, 1e-4f);
    EXPECT_NEAR(IconAt(0).y, first.y, 1e-4f);

    House->Ready = 2;
    Seconds(1.0f);
    EXPECT_EQ(Active(), (std::vector<bool>{true, true, false})) << "icons are reused, never made again";
}

TEST_F(HiveFinishContractsIconPlacerTest, AMirroredHouseLaysItsIconsOutMirrored)
{
    House->Ready = 2;
    Show(true);
    // In the world the points are mirrored about the house, whatever the panel's own scale.
    for (std::size_t k = 0; k < 2; ++k) {
        const engine::Vector3 world = Panel->Images()[k]->GetTransform().Position();
        // Only x is mirrored. Icon 1 is offset by (1, 2) from a house at (10, 20), so it lands at
        // (10 - 1, 20 + 2) = (9, 22).
        EXPECT_NEAR(world.x, 10.0f - static_cast<float>(k), 1e-4f) << k;
        EXPECT_NEAR(world.y, 21.0f + static_cast<float>(k), 1e-4f) << k;
    }
}

TEST_F(HiveFinishContractsIconPlacerTest, TheCountIsReadEverySecondAndNoIconsComeForNone)
{
    Show();
    EXPECT_TRUE(Panel->Images().empty());
    EXPECT_EQ(Panel->LastReadyCount(), 0);

    House->Ready = 2;
    Seconds(0.5f);
    EXPECT_TRUE(Panel->Images().empty()) << "the first refresh comes a second after Init";
    // Together the two waits make 1.05 seconds, just past the first poll.
    Seconds(0.55f);
    EXPECT_EQ(Active(), (std::vector<bool>{true, true}));
}

TEST_F(HiveFinishContractsIconPlacerTest, ATapOnAnIconActsLikeATapOnTheHouse)
{
    House->Ready = 2;
    Show();
    // The second icon is tapped, which shows that the handler is not tied to the first one alone.
    Panel->Images()[1]->GetGameObject().GetComponent<BasicButton>()->onClick().OnNext(engine::Unit{});
    EXPECT_EQ(House->Taps, 1);
}

TEST_F(HiveFinishContractsIconPlacerTest, NoPollIsLeftOnceThePanelIsGoneAndASecondInitReplacesThePoll)
{
    Show();
    Show();
    // Taken after both calls to Show, so reads made by Init itself stay out of the count. In the
    // next 1.05 seconds one poll adds 1, where two polls side by side would add 2.
    const int reads = House->Reads;
    Seconds(1.05f);
    EXPECT_EQ(House->Reads, reads + 1) << "one poll however often Init runs";

    engine::Object::Destroy(&Panel->GetGameObject());
    // The frame lets the destruction take effect before the baseline is read. From here on only
    // the house is used, as the panel is gone.
    Frames(1);
    const int afterDestroy = House->Reads;
    Seconds(3.0f);
    EXPECT_EQ(House->Reads, afterDestroy);
}

} // namespace
