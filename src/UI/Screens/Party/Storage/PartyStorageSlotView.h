#pragma once
// One slot of the party storage: the storage cell of the farm, pressable only
// while it holds an item; every slot reports its clicks to one shared action.

#include "UI/Screens/Storage/StorageSlotView.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>

namespace engine {
class GameObject;
} // namespace engine
class BasicButton;
class Item;

class PartyStorageSlotView : public StorageSlotView {
public:
    // The slot's object and its item (none for an empty slot); set by the last opened storage window.
    static inline std::function<void(engine::GameObject*, std::shared_ptr<Item>)> OnClick;

    // The slot template's components.
    static void Attach(engine::GameObject& root);

    void SetData(const std::shared_ptr<void>& data) override;
    // The colour tint and the press animation together.
    void SetClickable(bool clickable);

    engine::Handle<BasicButton> button;

private:
    engine::Disposable _click;
};
