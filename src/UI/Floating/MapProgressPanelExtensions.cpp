/*
 * Fills a timer panel's getters for four kinds of work: a production slot, a building site, a
 * fruit tree and an animal house. Each set-up captures handles and, where there are slots, a slot
 * id, then passes the panel to StartRefresh, which writes it and starts the interval. The getters
 * look their object up afresh on every call and fall back to a plain value when it is gone. Three
 * kinds end by a close condition, while the animal panel hides and shows itself.
 */
#include "UI/Floating/MapProgressPanelExtensions.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectCote.h"
#include "Map/MapObjects/MapObjectFruitTree.h"
#include "Map/MapObjects/MapObjectProductionAbstract.h"
#include "Static/Contracts/Contract.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "UI/Animals/AnimalsPanel.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Floating/MapProcessPanel.h"
#include "User/Map/Production/UserMapObjectCote.h"
#include "User/Map/Production/UserMapObjectFruitTree.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "User/Map/UserMapObject.h"
#include "Utils/TextFormatting.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <algorithm>
#include <optional>

namespace {

using ProgressPanel = engine::Handle<MapProcessPanel>;

// The slot is looked up again on each call, so a slot the model dropped is never read.
UserMapObjectSlot* ProgressSlotOf(const engine::Handle<MapObjectProductionAbstract>& owner, int slotId)
{
    const MapObjectProductionAbstract* obj = owner.Get();
    const UserMapObjectProduction* model = obj != nullptr ? obj->ProductionModel() : nullptr;
    return model != nullptr ? model->GetSlotById(slotId) : nullptr;
}

UserMapObjectSlot* ProgressSlotOf(const engine::Handle<MapObjectFruitTree>& owner, int slotId)
{
    const MapObjectFruitTree* tree = owner.Get();
    const UserMapObjectFruitTree* model = tree != nullptr ? tree->UserMapObjectFruitTree() : nullptr;
    return model != nullptr ? model->GetSlotById(slotId) : nullptr;
}

// A contract without a result, or a result without an item, gives an empty name.
std::string ProgressItemName(const std::optional<ItemCount>& result)
{
    const std::shared_ptr<Item> item = result ? result->GetItem() : nullptr;
    return item != nullptr ? item->Name() : std::string();
}

std::string ProgressPrice(const std::int32_t& price) { return std::to_string(price); }

std::string ProgressCharTime(const std::int64_t& seconds)
{
    return TextFormatting::GetCharNumericTime(seconds, true, -1, false, false);
}

// Keeps the bar within its range: 1.25 becomes 1 and -0.25 becomes 0.
float ProgressShare(float progress) { return std::clamp(progress, 0.0f, 1.0f); }

// The panel is tested again after the action, because the speed-up itself may already have led to
// its removal.
void CloseOnSuccess(const ProgressPanel& panel, bool success)
{
    if (success && panel) {
        panel->Close();
    }
}

// Must come last in a set-up: the name is written from its getter when the interval starts, not on
// later ticks.
MapProcessPanel& StartRefresh(MapProcessPanel& panel)
{
    panel.Refresh();
    panel.InitIntervalUpdateUpdate(MapProgressPanelExtensions::REFRESH_INTERVAL);
    return panel;
}

} // namespace

MapProcessPanel& MapProgressPanelExtensions::SetupForField(MapProcessPanel& panel, MapObjectProductionAbstract& field)
{
    const UserMapObjectSlot* current = field.GetActiveOrCompletedSlot();
    // Without a slot the id is -1; lookups that find nothing then count as finished work.
    const int slotId = current != nullptr ? current->Id : -1;
    engine::Handle<MapObjectProductionAbstract> owner(&field);
    ProgressPanel self(&panel);
    // A slot that is gone reads as 0 seconds, which is also what makes the close condition below
    // hold.
    auto timeLeft = [owner, slotId] {
        const UserMapObjectSlot* slot = ProgressSlotOf(owner, slotId);
        return slot != nullptr ? slot->TimeLeft() : std::int64_t{0};
    };
    panel.ProgressGetter = [owner, slotId] {
        const UserMapObjectSlot* slot = ProgressSlotOf(owner, slotId);
        // Guards the division below and shows finished work as a full bar. With a full time of 200
        // and 50 left the result is 1 - 0.25 = 0.75.
        if (slot == nullptr || slot->ContractFullTime <= 0) {
            return 1.0f;
        }
        return ProgressShare(1.0f - static_cast<float>(slot->TimeLeft()) / static_cast<float>(slot->ContractFullTime));
    };
    panel.GetterTime = std::make_shared<SmartStringGetter<std::int64_t>>(
        timeLeft, [](const std::int64_t& t) { return TextFormatting::GetNumericTime(t, true, true); }, 0);
    panel.NameGetter = [owner, slotId] {
        const UserMapObjectSlot* slot = ProgressSlotOf(owner, slotId);
        const auto contract = slot != nullptr ? slot->Contract.Value() : nullptr;
        return contract != nullptr ? ProgressItemName(contract->ShowResult()) : std::string();
    };
    // The slot is looked up at the moment of the tap, and the panel closes only if the speed-up
    // reports success.
    panel.ButtonAction = [owner, slotId, self] {
        if (MapObjectProductionAbstract* obj = owner.Get()) {
            CloseOnSuccess(self, obj->SpeedUpContract(ProgressSlotOf(owner, slotId), std::nullopt));
        }
    };
    panel.ButtonTextGetter = std::make_shared<SmartStringGetter<std::int32_t>>(
        [owner, slotId] {
            const UserMapObjectSlot* slot = ProgressSlotOf(owner, slotId);
            return slot != nullptr ? slot->GetMoney2ForSpeedUp() : 0;
        },
        &ProgressPrice, 0);
    panel.CloseCondition = [timeLeft] { return timeLeft() < 1; };
    return StartRefresh(panel);
}

MapProcessPanel& MapProgressPanelExtensions::SetupForBuilding(MapProcessPanel& panel, MapObject& obj)
{
    engine::Handle<MapObject> owner(&obj);
    ProgressPanel self(&panel);
    auto timeLeft = [owner] {
        const MapObject* building = owner.Get();
        return building != nullptr && building->UserMapObject != nullptr ? building->UserMapObject->BuildTimeLeft()
                                                                          : std::int64_t{0};
    };
    panel.ProgressGetter = [owner] {
        const MapObject* building = owner.Get();
        // Progress is handled in percent here, so 45 becomes 0.45; a building that is gone counts
        // as 100, a full bar.
        const float percent = building != nullptr && building->UserMapObject != nullptr
            ? static_cast<float>(building->UserMapObject->GetBuildTimeProgress())
            : 100.0f;
        return ProgressShare(percent / 100.0f);
    };
    panel.GetterTime = std::make_shared<SmartStringGetter<std::int64_t>>(timeLeft, &ProgressCharTime, 0);
    panel.NameGetter = [owner] {
        const MapObject* building = owner.Get();
        const ::UserMapObject* model = building != nullptr ? building->UserMapObject.get() : nullptr;
        return model != nullptr && model->Entity != nullptr ? model->Entity->Name() : std::string();
    };
    panel.ButtonAction = [owner, self] {
        if (MapObject* building = owner.Get()) {
            CloseOnSuccess(self, building->SpeedUpBuild());
        }
    };
    // Starting from -1 keeps a first price of 0 distinct from the start value.
    panel.ButtonTextGetter = std::make_shared<SmartStringGetter<std::int32_t>>(
        [owner] {
            const MapObject* building = owner.Get();
            return building != nullptr && building->UserMapObject != nullptr
                ? building->UserMapObject->GetMoney2ForBuildSpeedUp()
                : 0;
        },
        &ProgressPrice, -1);
    panel.CloseCondition = [timeLeft] { return timeLeft() < 1; };
    return StartRefresh(panel);
}

MapProcessPanel& MapProgressPanelExtensions::SetupForFruitTree(MapProcessPanel& panel, MapObjectFruitTree& tree)
{
    const UserMapObjectFruitTree* model = tree.UserMapObjectFruitTree();
    const UserMapObjectSlot* current = model != nullptr ? model->GetCurrentActiveSlot() : nullptr;
    const int slotId = current != nullptr ? current->Id : -1;
    engine::Handle<MapObjectFruitTree> fruitTree(&tree);
    // A second name for the same handle. Lambdas that capture it by value copy the handle itself,
    // so none refers to this local after the method returns.
    const engine::Handle<MapObjectFruitTree>& owner = fruitTree;
    ProgressPanel self(&panel);
    // A tree that is gone gives an empty bar, unlike the field and the building, which give a full
    // one.
    panel.ProgressGetter = [fruitTree] { return fruitTree ? fruitTree->GetProgressFrom0to1() : 0.0f; };
    panel.GetterTime = std::make_shared<SmartStringGetter<std::int64_t>>(
        [owner, slotId] {
            const UserMapObjectSlot* slot = ProgressSlotOf(owner, slotId);
            return slot != nullptr ? slot->TimeLeft() : std::int64_t{0};
        },
        &ProgressCharTime, 0);
    panel.NameGetter = [owner, slotId] {
        const UserMapObjectSlot* slot = ProgressSlotOf(owner, slotId);
        const auto contract = slot != nullptr ? slot->Contract.Value() : nullptr;
        return contract != nullptr ? ProgressItemName(contract->Result()) : std::string();
    };
    panel.ButtonAction = [fruitTree, self] {
        if (MapObjectFruitTree* alive = fruitTree.Get()) {
            CloseOnSuccess(self, alive->SpeedUpContract());
        }
    };
    panel.ButtonTextGetter = std::make_shared<SmartStringGetter<std::int32_t>>(
        [owner, slotId] {
            const UserMapObjectSlot* slot = ProgressSlotOf(owner, slotId);
            return slot != nullptr ? slot->GetMoney2ForSpeedUp() : 0;
        },
        &ProgressPrice, -1);
    // Asks whether the slot still runs instead of looking at the time left, so a slot that stopped
    // for another reason closes the panel too.
    panel.CloseCondition = [owner, slotId] {
        const UserMapObjectSlot* slot = ProgressSlotOf(owner, slotId);
        return slot == nullptr || !slot->IsRunning();
    };
    return StartRefresh(panel);
}

// No close condition is set here: the panel lives inside the animals panel and follows the house
// from busy to idle and back.
MapProcessPanel& MapProgressPanelExtensions::SetupForAnimal(
    MapProcessPanel& panel, MapObjectCote& cote, AnimalsPanel& animalsPanel)
{
    engine::Handle<MapObjectCote> owner(&cote);
    auto timeLeft = [owner] { return owner ? owner->GetTimeLeft() : std::int64_t{0}; };
    panel.ProgressGetter = [owner] { return owner ? ProgressShare(owner->GetProgressFrom0to1()) : 0.0f; };
    panel.GetterTime = std::make_shared<SmartStringGetter<std::int64_t>>(timeLeft, &ProgressCharTime, 0);
    panel.NameGetter = [owner] { return owner ? owner->GetResultName() : std::string(); };
    // Shown while an animal is busy, hidden otherwise, without reopening.
    panel.BeforeRefresh = [timeLeft](MapProcessPanel& self) {
        engine::GameObject& node = self.GetGameObject();
        // An animal house that is gone gives 0 and so hides the panel. The timer keeps calling
        // this hook while the panel is hidden, which is how it reappears.
        const bool busy = timeLeft() != 0;
        // Switching only on a difference also ends any re-entry, since enabling the panel runs
        // Refresh and with it this hook.
        if (node.ActiveSelf() != busy) {
            node.SetActive(busy);
        }
    };
    UserMapObjectCote* model = cote.CoteModel();
    // Decided once at set-up. When the button is hidden, neither its action nor its price is
    // filled in.
    const bool hideDiamond = model != nullptr && model->NeedHideDiamond();
    if (ButtonText* button = panel.Button()) {
        // Set both ways, so a panel used before with a hidden button gets it back.
        button->GetGameObject().SetActive(!hideDiamond);
    }
    if (!hideDiamond) {
        engine::Handle<AnimalsPanel> host(&animalsPanel);
        // Success closes the surrounding animals panel rather than this timer; a failed speed-up
        // leaves everything open and makes no sound.
        panel.ButtonAction = [owner, host] {
            if (owner && owner->SpeedUpContract(nullptr)) {
                PlaySoundPurchase();
                if (host) {
                    host->Close();
                }
            }
        };
        panel.ButtonTextGetter = std::make_shared<SmartStringGetter<std::int32_t>>(
            [owner] { return owner ? owner->Money2ToSpeedUp() : 0; }, &ProgressPrice, -1);
    }
    return StartRefresh(panel);
}

void MapProgressPanelExtensions::PlaySoundPurchase()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundPurchase();
    }
}
