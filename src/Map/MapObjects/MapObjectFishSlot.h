#pragma once
// One pond of the fish slots: a one-slot production that forwards every
// production call to its container with its own model slot. The placeholder
// (no model slot) sells the next slot and shows an alarm while it can be paid.
// Until the fish storage is built, a tap goes to the storage.

#include "Events/UserEvents.h"
#include "Map/MapObjectPanels.h"
#include "Map/MapObjects/MapObjectProductionAbstract.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string_view>

class MapObjectFishSlotsContainer;
class MapObjectFishStorage;

namespace engine {
class GameObject;
}

class MapObjectFishSlot : public MapObjectProductionAbstract {
public:
    static constexpr float STORAGE_WAIT_SECONDS = 0.5f;
    static constexpr float BUBBLES_CHECK_SECONDS = 0.3f;
    static constexpr std::string_view BUBBLES_PATH = "Entities/fish_slots_work";

    engine::Handle<MapObjectFishSlotsContainer> FishContainer;
    // None for the placeholder.
    std::shared_ptr<UserMapObjectSlot> Slot;
    MapObjectPanels::Panel alarm;
    bool alarmPanelIsCreating = false;
    bool lastUpdateWorking = false;

    // The player's animal-food offer that sells the ponds' speed-up item, kept while it runs.
    std::shared_ptr<UserOfferBuyAnimalFood> OfferFishBoost;

    void Init(IsoCell size, IsoObjectContainer* container) override;
    void InitContainer(MapObjectFishSlotsContainer& container, std::shared_ptr<UserMapObjectSlot> slot);
    bool IsFunctional() const override { return true; }

    void OnClick() override { OnClick(0); }
    // Above 0, `needPage` opens the planting panel on that page.
    void OnClick(int needPage);
    void SetupPanels() override;
    void UpdateAfterContent() override;
    void PlaySoundOnClick() override;

    bool RunContract(std::shared_ptr<::Contract> contract, UserMapObjectSlot* slot) override;
    bool SpeedUpContract(UserMapObjectSlot* slot, const std::optional<ItemCount>& ticketItem) override;
    bool CollectContract(UserMapObjectSlot* slot) override;
    std::shared_ptr<const ::Contract> GetFirstCompletedContract() const override;
    SlotList GetFreeSlots() const override;
    UserMapObjectSlot* GetActiveOrCompletedSlot() const override;
    bool HasContract(const ::Contract* contract) const override;

    // The working bubbles under the art; none until they are found or loaded.
    engine::GameObject* WorkingBubbles();
    // The map's fish storage, kept while it exists.
    MapObjectFishStorage* Storage();
    // The art's state: "st_1" with a model slot and a built fish storage, else "st_0".
    void UpdateGraphics();
    // The placeholder's alarm while the next slot can be paid, on the own map only.
    void UpdateAlarm();
    void CheckOfferFieldBoost();
    void OnOfferAnimalUpdate(const UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>& event);

protected:
    void OnDestroy() override;

private:
    bool IsStorageBuilt();
    bool IsAlarmNeeded() const;
    void OpenSlotPurchase();
    void CheckWorkingBubbles();
    void LoadWorkingBubbles();
    void CloseAlarm();

    engine::Handle<MapObjectFishStorage> _storage;
    engine::Handle<engine::GameObject> fish_slots_work;
    bool _bubblesLoading = false;
    engine::Disposable firstSlotUpdate;
    engine::Disposable slotWorkingUpdate;
    engine::Disposable _alarmTap;
    engine::Disposable _windowClosed;
    bool _offerListening = false;
};
