// Whether a farm object is available to the player: shown, and out of the
// clouds when it waits under them; told when it is enabled and when the
// clouds' state changes, until the object goes.

#include "UI/Utils/ObservableUtils.h"

#include "game/Map/Components/BenchFarmFixture.h"

#include "Map/Components/MapObjectUnderCloudComponent.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ObservableUtilsMapObjectTest : public test::BenchFarmFixture {
protected:
    // The object is already active, so it has to be switched off first: the report comes from the
    // change to enabled.
    static void Reenable(MapObject& object)
    {
        object.GetGameObject().SetActive(false);
        object.GetGameObject().SetActive(true);
    }
};

TEST_F(ObservableUtilsMapObjectTest, AnObjectWithoutCloudsIsToldItsShownFlagEachTimeItIsEnabled)
{
    MapObject& bench = Shown(1);
    std::vector<bool> told;
    auto group = ObservableUtils::OnMapObjectAvailableUnavailable(bench, [&told](bool active) { told.push_back(active); });
    EXPECT_TRUE(told.empty()) << "nothing until it is enabled";
    Reenable(bench);
    // Changing the flag reports nothing by itself. Two enablings give exactly two values, and the
    // new flag is read at the second.
    bench.SetIsShowed(false);
    Reenable(bench);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));

    group->Dispose();
    Reenable(bench);
    EXPECT_EQ(told.size(), 2u) << "disposed";
}

TEST_F(ObservableUtilsMapObjectTest, AnObjectUnderCloudsIsUnavailableUntilFullyOutOfThem)
{
    MapObject& bench = Shown(1);
    // The cloud component is added before the watch starts, which is why a value arrives at once
    // here and not in the test above.
    auto& cloud = bench.AddMapComponent<MapObjectUnderCloudComponent>();
    std::vector<bool> told;
    auto group = ObservableUtils::OnMapObjectAvailableUnavailable(bench, [&told](bool active) { told.push_back(active); });
    EXPECT_EQ(told, std::vector<bool>{false}) << "the clouds' state is told at once";
    Reenable(bench);
    // Half out of the clouds is still unavailable; true arrives last, when alpha reaches 1.0.
    cloud.ToAlpha(0.5f, 0.0f, false);
    cloud.ToAlpha(1.0f, 0.0f, false);
    EXPECT_EQ(told, (std::vector<bool>{false, false, true}));

    // With the component removed, enabling the object goes by its shown flag again.
    bench.RemoveMapComponent(&cloud);
    Reenable(bench);
    EXPECT_EQ(told.back(), true) << "the clouds gone, the object is available";

    // The watch must dispose itself here, as nobody calls Dispose on the group. The bench
    // reference must not be used after this line.
    engine::Object::DestroyImmediate(&bench.GetGameObject());
    EXPECT_TRUE(group->IsDisposed()) << "the watch ends with the object";
}

} // namespace
