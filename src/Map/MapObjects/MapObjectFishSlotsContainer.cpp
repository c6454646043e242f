/*
 * Turns one fish model into several ponds on the map and keeps them in step with it. A model
 * update puts the container on the map, works out the cells once and adds the ponds that are
 * missing; the model's bought event runs that last step again. The ponds share the container's
 * model and send their production calls back here, where a harvest also drops its items. A bought
 * pond's index in the slot list is also its index in the cell table, so the order of adding
 * decides where it stands.
 */
#include "Map/MapObjects/MapObjectFishSlotsContainer.h"

#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectFishSlot.h"
#include "Static/Contracts/Contract.h"
#include "Static/Entities/Entity.h"
#include "UI/DropController.h"
#include "User/Map/Production/UserMapObjectFishSlot.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

UserMapObjectFishSlot* MapObjectFishSlotsContainer::UserFishSlots() const
{
    return dynamic_cast<UserMapObjectFishSlot*>(UserMapObject.get());
}

void MapObjectFishSlotsContainer::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObjectProductionAbstract::Init(size, container);
    SetIsRepresentInMatrix(false);
}

void MapObjectFishSlotsContainer::SetContent(engine::GameObject* content)
{
    if (content != nullptr) {
        // Art handed over is destroyed at once, so that nothing of it stays in the scene.
        engine::Object::Destroy(content);
    }
}

void MapObjectFishSlotsContainer::UpdateByUserMapObject(
    std::shared_ptr<::UserMapObject> userMapObject, bool changeContainerPosition, bool /*needRender*/)
{
    // The container joins the map before its slots, so the map's look-ups by
    // model find it and hand it the model's updates, not one of its slots.
    if (IsoObjectContainer* map = IsoObject::Container(); map != nullptr && !Disposed) {
        map->AddChild(*this, false);
    }
    MapObjectProductionAbstract::UpdateByUserMapObject(std::move(userMapObject), changeContainerPosition, false);
    if (UserMapObject == nullptr) {
        return;
    }
    // The cells must come before the ponds: AddMapSlot adds nothing while the cell table is empty.
    SetupFishPositionsFromRelative();
    UpdateSlotsMapObjects();
    // Subscribes again only when the model object is a different one, which includes the first
    // update. The kept pointer is weak, so it does not hold a replaced model alive.
    if (lastUserMapObject.lock() != UserMapObject) {
        SubscribeSlotBought();
    }
    GetGameObject().SetName("FISH_CONTAINER");
}

void MapObjectFishSlotsContainer::SubscribeSlotBought()
{
    // The old subscription goes first, so a replaced model can no longer trigger updates here.
    _slotBought.Dispose();
    lastUserMapObject = UserMapObject;
    UserMapObjectFishSlot* model = UserFishSlots();
    if (model == nullptr) {
        return;
    }
    engine::Handle<MapObjectFishSlotsContainer> self(this);
    _slotBought = model->FishSlotBought.Subscribe([self](UserMapObjectFishSlot&) {
        if (MapObjectFishSlotsContainer* container = self.Get()) {
            container->UpdateSlotsMapObjects();
        }
    });
}

// The container has no art of its own: it loads none, so no placeholder block
// stands for it, and its content step runs at once.
void MapObjectFishSlotsContainer::UpdateContent()
{
    if (LoadContentPromise.IsPending()) {
        // No load will ever settle this promise, so it is resolved here for whoever waits on it.
        LoadContentPromise.Resolve();
    }
    UpdateAfterContent();
    for (const SlotEntry& entry : slots) {
        if (MapObjectFishSlot* slot = entry.second.Get()) {
            slot->UpdateContent();
        }
    }
}

void MapObjectFishSlotsContainer::UpdateAfterContent()
{
    MapObjectProductionAbstract::UpdateAfterContent();
    if (!Disposed) {
        SetPosition(CONTAINER_CELL, true, false);
    }
}

void MapObjectFishSlotsContainer::SetupFishPositionsFromRelative()
{
    // Computed once from the model's position at the first update; later updates keep these cells.
    if (!FISH_SLOTS_POSITIONS.empty()) {
        return;
    }
    const IsoCell start{UserMapObject->Position().x, UserMapObject->Position().y};
    // Thirteen steps give fourteen cells, which caps the row at fourteen ponds with the
    // placeholder included.
    FISH_SLOTS_POSITIONS.assign(FISH_SLOTS_RELATIVE_POSITIONS.size() + 1, start);
    FISH_SLOTS_POSITIONS[1] = {start.x, start.y - 2};
    for (std::size_t k = 1; k + 1 < FISH_SLOTS_POSITIONS.size(); ++k) {
        // Each step is swapped and then subtracted. From a start of {10, 50}, cell 1 is {10, 48};
        // step {0, 2} becomes {2, 0} and gives cell 2 as {8, 48}; step {-2, 0} becomes {0, -2} and
        // gives cell 3 as {8, 50}.
        FISH_SLOTS_POSITIONS[k + 1] = FISH_SLOTS_POSITIONS[k] - Swap(FISH_SLOTS_RELATIVE_POSITIONS[k]);
    }
}

void MapObjectFishSlotsContainer::UpdateSlotsMapObjects()
{
    const UserMapObjectFishSlot* model = UserFishSlots();
    if (model == nullptr || Disposed) {
        return;
    }
    bool offersNext = false;
    for (const std::shared_ptr<UserMapObjectSlot>& slot : model->GetSlotsToShow()) {
        if (slot == nullptr) {
            // The placeholder waits until the bought slots are added, so it takes the cell after
            // them wherever the empty entry stood in the list.
            offersNext = true;
        } else {
            AddMapSlot(slot);
        }
    }
    if (offersNext) {
        AddMapSlot(nullptr);
    }
}

void MapObjectFishSlotsContainer::AddMapSlot(const std::shared_ptr<UserMapObjectSlot>& slot)
{
    // Slots already shown are skipped, which lets UpdateSlotsMapObjects run again after each
    // purchase.
    if ((slot == nullptr && emptySlotBuy.IsAlive()) || SceneSlotOf(slot.get()) != nullptr) {
        return;
    }
    // With three bought ponds the next one takes index 3, the fourth cell.
    const std::size_t cell = slots.size();
    MapBase* map = Container();
    if (cell >= FISH_SLOTS_POSITIONS.size() || map == nullptr) {
        return;
    }
    if (slot != nullptr) {
        if (MapObjectFishSlot* placeholder = emptySlotBuy.Get()) {
            // The placeholder already stands on the cell this slot would get, so it becomes the
            // bought pond in place. Its handle is emptied so that a new placeholder can be made
            // for the next cell.
            emptySlotBuy = {};
            slots.emplace_back(slot, SceneSlot(placeholder));
            placeholder->InitContainer(*this, slot);
            return;
        }
    }
    const ::Entity* entity = UserMapObject->Entity.get();
    const IsoCell size = entity != nullptr ? IsoCell{entity->SizeX(), entity->SizeY()} : IsoCell{1, 1};
    MapObjectFishSlot& created = map->CreateIsoObject<MapObjectFishSlot>(size);
    created.SceneClass = "MapObjectFishSlot";
    created.AvailableTiles = AvailableTiles;
    // Drawn once it stands at its own cell as a child of the map.
    created.UpdateByUserMapObject(UserMapObject, true, false);
    created.SetPosition(FISH_SLOTS_POSITIONS[cell], true, false);
    created.GetGameObject().SetName("FISH_SLOT");
    map->AddChild(created, true);
    if (slot != nullptr) {
        slots.emplace_back(slot, SceneSlot(&created));
    } else {
        emptySlotBuy = &created;
    }
    // Comes last, when the pond is placed, on the map and recorded, since it starts the content
    // update and the timers.
    created.InitContainer(*this, slot);
}

MapObjectFishSlot* MapObjectFishSlotsContainer::SceneSlotOf(const UserMapObjectSlot* slot) const
{
    // Null stands for the placeholder and matches no entry. A recorded pond that has since been
    // destroyed also gives null.
    if (slot == nullptr) {
        return nullptr;
    }
    const auto found = std::find_if(slots.begin(), slots.end(), [slot](const SlotEntry& entry) { return entry.first.get() == slot; });
    return found != slots.end() ? found->second.Get() : nullptr;
}

bool MapObjectFishSlotsContainer::CollectContract(UserMapObjectSlot* slot)
{
    UserMapObjectFishSlot* model = UserFishSlots();
    if (model == nullptr) {
        return false;
    }
    // The contract is fetched and held before the model collects, because the drop is still read
    // from it after the slot has been emptied.
    const std::shared_ptr<const ::Contract> contract = slot != nullptr ? slot->Contract.Value() : model->GetFirstCompletedContract();
    if (contract == nullptr || !model->CollectContract(slot)) {
        return false;
    }
    const std::vector<ItemCount> drop = contract->GetFullDrop(true);
    const MapObjectFishSlot* scene = SceneSlotOf(slot);
    // Without a living pond for the slot, or with a null slot, the drop starts at the container's
    // own position.
    const engine::Vector3 from = scene != nullptr ? CellWorld(scene->PositionMax()) : GetTransform().Position();
    if (DropController* drops = DropController::Instance()) {
        drops->DropItems(drop, from, true);
    }
    return true;
}

engine::Vector3 MapObjectFishSlotsContainer::CellWorld(IsoCell cell) const
{
    const IsoObjectContainer* map = IsoObject::Container();
    return map != nullptr && map->TileMatrix != nullptr ? map->TileMatrix->GetCellTopWorld(cell) : GetTransform().Position();
}

// The scene slots are the container's own: they go with it.
void MapObjectFishSlotsContainer::OnDestroy()
{
    // Ends the subscription first, so a purchase cannot add ponds while they are being removed.
    _slotBought.Dispose();
    for (const SlotEntry& entry : slots) {
        if (MapObjectFishSlot* slot = entry.second.Get()) {
            engine::Object::Destroy(&slot->GetGameObject());
        }
    }
    if (MapObjectFishSlot* placeholder = emptySlotBuy.Get()) {
        engine::Object::Destroy(&placeholder->GetGameObject());
    }
    MapObjectProductionAbstract::OnDestroy();
}
