#pragma once
// The fish ponds: one model object shown as a row of scene slots, one per
// bought slot at its own cell, plus a placeholder that sells the next one.
// The container itself shows nothing and takes no tiles; the scene slots are
// its own, not the factory's, and forward their production calls to it.

#include "IsoEngine/IsoCell.h"
#include "Map/MapObjects/MapObjectProductionAbstract.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

class MapObjectFishSlot;
class UserMapObjectFishSlot;

class MapObjectFishSlotsContainer : public MapObjectProductionAbstract {
public:
    using SceneSlot = engine::Handle<MapObjectFishSlot>;
    // A bought model slot and the scene slot that shows it, in the order they were added.
    using SlotEntry = std::pair<std::shared_ptr<UserMapObjectSlot>, SceneSlot>;

    // The steps from one slot cell to the next; the first one is not used.
    static constexpr std::array<IsoCell, 13> FISH_SLOTS_RELATIVE_POSITIONS{{{-4, 64}, {0, 2}, {-2, 0}, {-2, -2}, {0, 2},
        {2, 2}, {2, 0}, {2, 0}, {-7, -6}, {5, 8}, {2, 0}, {-8, -6}, {8, 8}}};
    // Where the invisible container parks once its slots stand.
    static constexpr IsoCell CONTAINER_CELL{20, 40};

    // The model when it is fish slots, else none.
    UserMapObjectFishSlot* UserFishSlots() const;
    const std::vector<SlotEntry>& Slots() const { return slots; }
    MapObjectFishSlot* EmptySlotBuy() const { return emptySlotBuy.Get(); }
    // The cell of the n-th scene slot; empty before the first model update.
    const std::vector<IsoCell>& FishSlotsPositions() const { return FISH_SLOTS_POSITIONS; }
    static IsoCell Swap(IsoCell v) { return {v.y, v.x}; }

    void Init(IsoCell size, IsoObjectContainer* container) override;
    void SetContent(engine::GameObject* content) override;
    void UpdateByUserMapObject(
        std::shared_ptr<::UserMapObject> userMapObject, bool changeContainerPosition, bool needRender) override;
    void UpdateContent() override;
    void UpdateAfterContent() override;
    // Harvests one model slot (none: the first ready one); the catch leaves from its scene slot.
    bool CollectContract(UserMapObjectSlot* slot) override;

protected:
    void OnDestroy() override;

private:
    void SetupFishPositionsFromRelative();
    void UpdateSlotsMapObjects();
    void AddMapSlot(const std::shared_ptr<UserMapObjectSlot>& slot);
    MapObjectFishSlot* SceneSlotOf(const UserMapObjectSlot* slot) const;
    void SubscribeSlotBought();
    engine::Vector3 CellWorld(IsoCell cell) const;

    std::vector<SlotEntry> slots;
    SceneSlot emptySlotBuy;
    std::vector<IsoCell> FISH_SLOTS_POSITIONS;
    std::weak_ptr<::UserMapObject> lastUserMapObject;
    engine::Disposable _slotBought;
};
