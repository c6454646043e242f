// The run view's battery counter: every kind of battery a collection adds at
// once, the party's big bonus too, is left out while it still flies to the
// counter, and counted once it has landed.

#include "SubmarineRunHost.h"

#include "Static/Party/PartySubmarineGameConfig.h"
#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameBigBonus.h"

#include <memory>

namespace {

using submarinetest::SubmarineRunHost;

class SubmarineGameViewTest : public SubmarineRunHost {};

TEST_F(SubmarineGameViewTest, EveryBatteryStillFlyingIsLeftOutOfTheCounterUntilItLands)
{
    Init();
    auto partyConfig = std::make_shared<PartySubmarineGameConfig>();
    partyConfig->BigBonusCount = 4;
    SubmarineGameItem* battery = Pool->GetItemFromPoolByType("battery", *Templates);
    SubmarineGameItem* bonus = Pool->GetItemFromPoolByType("bonus", *Templates);
    auto& bigBonus = engine::GameObject::Create("bigBonus", Templates).AddComponent<PartySubmarineGameBigBonus>();
    const struct {
        const char* Name;
        SubmarineGameItem* Item;
        std::shared_ptr<SubmarineGameConfig> ItemConfig;
    } kinds[] = {{"battery", battery, Config}, {"bonus", bonus, Config}, {"big bonus", &bigBonus, partyConfig}};
    for (const auto& kind : kinds) {
        kind.Item->Config = kind.ItemConfig;
        const int before = Controller->CurBattery();
        Controller->AddToCollected(*kind.Item);
        ASSERT_GT(Controller->CurBattery(), before) << kind.Name;
        Items->AddToFly(*kind.Item);
        View->UpdateBatteryCount();
        EXPECT_EQ(Window->Battery(), before) << kind.Name << " still flying";
        Items->AfterFlyItems(kind.Item);
        EXPECT_EQ(Window->Battery(), Controller->CurBattery()) << kind.Name << " landed";
    }
}

} // namespace
