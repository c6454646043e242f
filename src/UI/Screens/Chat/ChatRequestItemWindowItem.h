#pragma once
// One cell of the item request window's grid: the item with the player's
// count, marked while it is the chosen one; a tap chooses it.

#include "UI/General/ScrollItemViewContent.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class GameObject;
}
class BasicButton;
class ChatRequestItemWindow;
class Item;
class ItemCountView;

class ChatRequestItemWindowItem : public ScrollItemViewContent {
public:
    engine::Handle<ItemCountView> itemView;
    engine::Handle<engine::GameObject> selected;
    engine::Handle<BasicButton> button;

    // The node's cell with its parts found by name: "itemView" (with "icon" and "count"), "selected" and "button".
    static void Attach(engine::GameObject& root);

    // The window whose choice the cell makes and follows, once, when the grid makes the cell.
    void SetWindow(ChatRequestItemWindow& window);
    // An Item.
    void SetData(const std::shared_ptr<void>& data) override;
    const std::shared_ptr<Item>& ShownItem() const { return _item; }

protected:
    void OnDestroy() override;

private:
    void ShowSelection();

    engine::Handle<ChatRequestItemWindow> _window;
    std::shared_ptr<Item> _item;
    engine::CompositeDisposable _subscriptions;
};
