/*
 * Declares a component that works for a ForestMainWindow passed to Init and holds it as a bare
 * pointer. Outside callers redraw through Draw, which forwards to the private DrawItems.
 * Subscriptions are gathered in one composite, which is emptied both on request and when the
 * component is destroyed.
 */
#pragma once
// The lobby's keys tab: the free chest, one chest per key contract slot and the
// real-money key pack, with the slots' start and speed-up commands.

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

class ForestKeyAbstractItemClip;
class ForestKeyFreeItemClip;
class ForestKeyItemClip;
class ForestKeyShopItemClip;
class ForestMainWindow;
class UserBankItem;
class UserMiniGameBarigaSlot;

namespace engine {
class GameObject;
}

class ForestMainWindowKeys : public engine::Component {
public:
    void Init(ForestMainWindow& window);
    void OnTimer();
    void Draw() { DrawItems(); }
    engine::Promise<void> OnStartContract(const std::shared_ptr<UserMiniGameBarigaSlot>& slot);
    engine::Promise<void> OnSpeedUpContract(const std::shared_ptr<UserMiniGameBarigaSlot>& slot);
    void RemoveListeners() { _listeners.Clear(); }

    // Set with the layout.
    engine::Handle<engine::GameObject> itemsContainer;
    engine::Handle<ForestKeyFreeItemClip> freeKeyItem;
    std::vector<engine::Handle<ForestKeyItemClip>> slotItems;
    engine::Handle<ForestKeyShopItemClip> shopItemClip;

    std::shared_ptr<UserBankItem> userBankPos;
    std::vector<engine::Handle<ForestKeyAbstractItemClip>> KeyItems;

protected:
    // Clears the same composite as RemoveListeners, so that a handler stored there is not called
    // on a destroyed component.
    void OnDestroy() override { RemoveListeners(); }

private:
    void DrawItems();
    void UpdateUserBankPos();
    void OnContractsUpdated();
    engine::Promise<void> TryRun(const std::shared_ptr<UserMiniGameBarigaSlot>& slot);

    // Not owned, and null until a window is set, so code that can run earlier has to check it.
    ForestMainWindow* _window = nullptr;
    engine::CompositeDisposable _listeners;
};
