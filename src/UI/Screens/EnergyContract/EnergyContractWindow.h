#pragma once
// The production pet's energy window: one view per slot of the pet, a row of
// feed buttons (the shop's offers of the pet's input), the player's story
// energy and the skin's time left. Each feed buys one unit of the input;
// as soon as the player holds the whole input, the pet's contract starts in
// the current slot, and the energy it grants on start flies to the HUD.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class ButtonTextIcon;
class Contract;
class EnergySlotView;
class EntityProduction;
class Item;
class MapObjectProductionPet;
class ShopItemItem;
class UserMapObjectProductionPet;
class UserMapObjectSlot;

class EnergyContractWindow : public AbstractWindow {
public:
    static constexpr float FEED_FLY_SCALE = 2.8f;

    static EnergyContractWindow* Of(MapObjectProductionPet& mapObject);

    std::string ClassName() const override { return "EnergyContractWindow"; }
    void Init(MapObjectProductionPet* pet);
    // Feeds with offer `index` (a tap on its button also redraws every feed label).
    void Feed(int index);
    void SpeedUp(int index);

    UserMapObjectProductionPet* UserMapObject() const;
    std::shared_ptr<EntityProduction> Entity() const;
    std::shared_ptr<Contract> CurrentContract() const;
    const std::vector<std::shared_ptr<UserMapObjectSlot>>* ProductSlots() const;
    ButtonTextIcon* TutorButton() const;
    std::shared_ptr<Item> TurorButtonItem() const;
    // The first free slot whose view is partly filled, else the first free empty one; none when no slot is free.
    EnergySlotView* NextSlot() const;

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> playerEnergy;
    std::vector<engine::Handle<ButtonTextIcon>> tokenButtons;
    std::vector<engine::Handle<EnergySlotView>> _energySlots;
    engine::Handle<engine::GameObject> floatText;
    engine::Handle<engine::Text> skinTimer;
    int userEnergyAmount = 0;
    engine::Disposable timerDis;
    std::vector<std::shared_ptr<ShopItemItem>> cookies;
    engine::Handle<MapObjectProductionPet> mapObject;
    engine::Handle<EnergySlotView> currentSlot;
    engine::Event<> FullBarForTutor;
    std::string _skinName;

protected:
    void OnAwake() override;
    void OnDestroy() override;
    void OnShowPlaySound() override;

private:
    // The current slot from the next free one, filled with the input held; none when no slot is free.
    void TakeNextSlot();
    void FillCurrentSlot();
    bool HoldsInput() const;
    void RunContractIn(EnergySlotView& view);
    void SetFeedButtons();
    void DrawFeedLabel(int index);
    void PlayFeedAnimation(int index);
    void ShowFloating(const std::string& key);
    void DrawSkinTimer();
    // `shown` views of a row laid out for more stay centred.
    void CentreShownSlots(std::size_t shown);

    engine::CompositeDisposable _subscriptions;
    bool _skinTicking = false;
};
