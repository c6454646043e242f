#pragma once
// The pet's panel. Without a running or finished contract it shows what the
// pet eats and makes at its level and feeds it; with one it counts the time
// down, raises the pet's alarm at the end and closes.

#include "UI/Panels/UiPanelBase.h"

#include "engine/core/Color.h"
#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>

class BasicButton;
class Contract;
class EntityProduction;
class ItemCountView;
class MapObjectPet;
class UserMapObjectSlot;

namespace engine {
class Text;
} // namespace engine

class PetPanel : public UiPanelBase {
public:
    // Set on the template.
    engine::Handle<engine::GameObject> feedMode;
    engine::Handle<engine::GameObject> timerMode;
    engine::Handle<engine::Text> timer;
    engine::Handle<engine::Text> restDesc;
    engine::Handle<ItemCountView> left;
    engine::Handle<ItemCountView> righ;
    engine::Handle<BasicButton> wait;
    engine::Handle<BasicButton> sell;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> waitText;
    engine::Handle<engine::Text> sellText;
    engine::Color _notEnoughFontMaterial{195 / 255.0f, 30 / 255.0f, 1 / 255.0f, 1};
    engine::Color _enoughFontMaterial{1, 1, 1, 1};

    // Settles when the panel closes; a new one each Init.
    engine::Promise<void> onClosePromise;

    using UiPanelBase::Init;
    engine::GameObject& Init(::MapObject* obj) override;
    void MoveToObject() override;
    void Close() override;

    // The contract the pet's level chooses: the entity's contract at the level's
    // place. None, logged, for a level the entity has no contract for.
    static std::shared_ptr<Contract> ContractFor(const EntityProduction& entity, int levelId);
    std::shared_ptr<Contract> CurrentContract() const;

    void UpdateMode();
    void InitFeedMode();
    void InitTimerMode();
    void InitLeftIcon();
    void InitRightIcon();
    void SetEnabled(bool value);
    // Whole hours (days counted in), minutes and seconds; at 0 the pet raises its alarm and the panel closes.
    void UpdateTimer(std::int64_t contractTime);
    // Feeds the pet, or offers the missing food.
    void OnClick();
    void OnItemClick();
    void PlaySoundClick();

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<EntityProduction> Entity() const;
    std::int64_t SlotTimeLeft() const;

    engine::Handle<MapObjectPet> mapObjectPet;
    UserMapObjectSlot* currentSlot = nullptr;
    engine::Disposable timeObserv;
    engine::Disposable _sellClick;
    engine::Disposable _waitClick;
    engine::Disposable _itemClick;
};
