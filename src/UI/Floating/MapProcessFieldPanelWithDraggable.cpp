/*
 * Adds a booster to the timer panel and redirects the timer's getters to suit it. Init decides
 * whether the booster is offered, wires it, installs the getters and starts the interval. A tap
 * goes through BoostByTap; a drag goes through the hover controller, whose LastAdded triggers the
 * boost. The existence of that controller also tells Refresh that a booster is in play, and
 * DisposeBooster ends this state on Close or on destruction.
 */
#include "UI/Floating/MapProcessFieldPanelWithDraggable.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapObjects/MapObjectProductionAbstract.h"
#include "Static/Entities/EntitySpeedupHouse.h"
#include "Static/Items/ItemCount.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/DropController.h"
#include "UI/Floating/MapProgressPanelExtensions.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "UI/General/DragItem.h"
#include "User/Map/Production/UserMapObjectFishSlot.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "User/Map/SpeedUpHouse/UserMapObjectSpeedUpHouse.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

void ShowBoosterNode(const engine::Handle<engine::GameObject>& node, bool shown)
{
    if (node) {
        node->SetActive(shown);
    }
}

bool AnyRunning(const MapObjectProductionAbstract& obj)
{
    const UserMapObjectProduction* model = obj.ProductionModel();
    return model != nullptr && model->IsAnyRunning();
}

// Shows one unit of the speed-up house's item leaving at the object; without a house entity, an
// item or a drop controller nothing is shown.
void ShowBoosterLeaving(const MapObjectProductionAbstract& obj, UserMapObjectProduction& model)
{
    const auto houseEntity = model.SpeedUpHouseEntity();
    const auto item = houseEntity != nullptr ? houseEntity->SpeedupItem() : nullptr;
    if (DropController* drop = DropController::Instance(); drop != nullptr && item != nullptr) {
        drop->ShowDecrease(obj, {ItemCount(item, 1)});
    }
}

} // namespace

engine::GameObject& MapProcessFieldPanelWithDraggable::Init(::MapObject* obj)
{
    // Set first, because OfferBooster, BoosterCount and SetupGetters all read this handle. It is
    // empty when the object is of another kind, and then no booster is offered.
    production = dynamic_cast<MapObjectProductionAbstract*>(obj);
    ShowBoosterNode(notDragContent, true);
    const bool offered = obj != nullptr && OfferBooster();
    if (offered) {
        SetupBooster(*obj);
    }
    ShowBoosterNode(dragContent, offered);
    SetupGetters();
    // SetupForField has already refreshed and started a timer with its own getters. Both are done
    // again so that the replaced getters take effect at once.
    Refresh();
    InitIntervalUpdateUpdate(MapProgressPanelExtensions::REFRESH_INTERVAL);
    return UiPanelBase::Init(obj, true);
}

// The charge count is written even during a drag, but the base refresh is then skipped, which
// leaves the time, the price and the close test alone until the booster is let go.
void MapProcessFieldPanelWithDraggable::Refresh()
{
    if (_productionHoverController != nullptr) {
        if (count) {
            count->SetText(std::to_string(BoosterCount()));
            if (auto* parent = dynamic_cast<engine::RectTransform*>(count->GetTransform().Parent())) {
                // The count's text may change width, so its parent is laid out now instead of
                // showing the old arrangement.
                engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
            }
        }
        const bool dragged = IsDragged();
        ShowBoosterNode(notDragContent, !dragged);
        if (dragged) {
            return;
        }
    }
    MapProcessPanel::Refresh();
}

void MapProcessFieldPanelWithDraggable::Close()
{
    DisposeBooster();
    UiPanelBase::Close();
}

void MapProcessFieldPanelWithDraggable::OnDestroy()
{
    DisposeBooster();
    _tap.Dispose();
    MapProcessPanel::OnDestroy();
}

// A fish net is boosted otherwise.
bool MapProcessFieldPanelWithDraggable::OfferBooster() const
{
    MapObjectProductionAbstract* obj = production.Get();
    UserMapObjectProduction* model = obj != nullptr ? obj->ProductionModel() : nullptr;
    return model != nullptr && dynamic_cast<UserMapObjectFishSlot*>(model) == nullptr && model->SpeedUpHouse() != nullptr
        && model->IsSpeedHouseAvailable();
}

void MapProcessFieldPanelWithDraggable::SetupBooster(::MapObject& obj)
{
    // This is the booster's own group of subscriptions; the refresh timer sits in the base class's
    // private member of the same name and keeps running.
    sub.Clear();
    if (count) {
        count->SetText(std::to_string(BoosterCount()));
    }
    if (BasicButton* button = dragButton.Get()) {
        // Earlier handlers are dropped first, so setting up again does not make one tap boost
        // twice.
        button->onClick().Clear();
        _tap = button->onClick().Subscribe([this](const engine::Unit&) { BoostByTap(); });
    }
    // The condition runs when an object is hovered, so one with nothing running is passed over and
    // can still be taken later.
    _productionHoverController = std::make_unique<HoverController>(
        dynamic_cast<MapObjectProductionAbstract*>(&obj), [](MapObjectProductionAbstract& x) { return AnyRunning(x); });
    sub.Add(_productionHoverController->LastAdded.SubscribeSkipFirst(
        [this](const engine::Handle<MapObjectProductionAbstract>& added) {
            MapObjectProductionAbstract* x = added.Get();
            // The handle can be empty, as the controller's Reset clears LastAdded.
            if (x != nullptr && AnyRunning(*x)) {
                x->ProductionModel()->SpeedupByBoost(nullptr);
                VariablePanelLoader::CloseThroughHost(*this);
            }
        }));
    if (DragItem* booster = drag.Get()) {
        sub.Add(booster->IsDragging().SubscribeSkipFirst([this](bool dragging) { OnDragging(dragging); }));
    }
}

void MapProcessFieldPanelWithDraggable::BoostByTap()
{
    MapObjectProductionAbstract* obj = production.Get();
    UserMapObjectProduction* model = obj != nullptr ? obj->ProductionModel() : nullptr;
    // The order matters: SpeedupByBoost acts on the model, so it is called last, once something is
    // known to run. The sound and the item effect follow only if it succeeds.
    if (model == nullptr || !model->IsAnyRunning() || !model->SpeedupByBoost(nullptr)) {
        return;
    }
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundCollectPlant();
    }
    ShowBoosterLeaving(*obj, *model);
    Refresh();
}

// A starting drag clears what was taken before, so the list read at the end belongs to this drag
// alone. If it is empty on release, the panel stays open and shows its timer again.
void MapProcessFieldPanelWithDraggable::OnDragging(bool dragging)
{
    Refresh();
    // Tested after Refresh on purpose: with the drag over, the refresh may find the time up and
    // close the panel, which drops the controller.
    if (_productionHoverController == nullptr) {
        return;
    }
    if (dragging) {
        _productionHoverController->Reset();
    } else if (!_productionHoverController->GetActivatedObjects().empty()) {
        VariablePanelLoader::CloseThroughHost(*this);
    }
}

// The field's getters, but a price that starts below 0, a speed-up that closes
// through the host, and no closing while the booster is dragged.
void MapProcessFieldPanelWithDraggable::SetupGetters()
{
    MapObjectProductionAbstract* obj = production.Get();
    if (obj == nullptr) {
        return;
    }
    MapProgressPanelExtensions::SetupForField(*this, *obj);
    const UserMapObjectSlot* current = obj->GetActiveOrCompletedSlot();
    // The slot is fixed by id when the panel opens, so a different slot becoming active later does
    // not change what the panel shows.
    const int slotId = current != nullptr ? current->Id : -1;
    auto slotOf = [owner = production, slotId]() -> UserMapObjectSlot* {
        const MapObjectProductionAbstract* alive = owner.Get();
        const UserMapObjectProduction* model = alive != nullptr ? alive->ProductionModel() : nullptr;
        return model != nullptr ? model->GetSlotById(slotId) : nullptr;
    };
    // The start value of -1 lies below the 0 given for a missing slot, so even a first price of 0
    // differs from it.
    ButtonTextGetter = std::make_shared<SmartStringGetter<std::int32_t>>(
        [slotOf] {
            const UserMapObjectSlot* slot = slotOf();
            return slot != nullptr ? slot->GetMoney2ForSpeedUp() : 0;
        },
        [](const std::int32_t& price) { return std::to_string(price); }, -1);
    ButtonAction = [this, slotOf] {
        MapObjectProductionAbstract* alive = production.Get();
        if (alive != nullptr && alive->SpeedUpContract(slotOf(), std::nullopt)) {
            VariablePanelLoader::CloseThroughHost(*this);
        }
    };
    // With the time at 0 and the booster still held this is false; once it is released the next
    // refresh closes the panel.
    CloseCondition = [this, slotOf] {
        const UserMapObjectSlot* slot = slotOf();
        return (slot == nullptr || slot->TimeLeft() <= 0) && !IsDragged();
    };
}

bool MapProcessFieldPanelWithDraggable::IsDragged()
{
    DragItem* booster = drag.Get();
    return booster != nullptr && booster->IsDragging().Value();
}

int MapProcessFieldPanelWithDraggable::BoosterCount() const
{
    MapObjectProductionAbstract* obj = production.Get();
    UserMapObjectProduction* model = obj != nullptr ? obj->ProductionModel() : nullptr;
    const auto house = model != nullptr ? model->SpeedUpHouse() : nullptr;
    return house != nullptr ? house->CurrentCountWithItem() : 0;
}

// Close and OnDestroy may both come here, and a second run finds nothing left. The tap
// subscription is kept apart and lasts until OnDestroy.
void MapProcessFieldPanelWithDraggable::DisposeBooster()
{
    _productionHoverController.reset();
    sub.Clear();
}
