/*
 * Builds a grid cell, ties it to the window that owns the choice and fills it with an item. Attach
 * comes first and SetWindow after it, since the tap is subscribed on the button that Attach finds.
 * A tap writes the item into the window's ChoosenItem, and the mark follows that property, not the
 * tap.
 */
#include "UI/Screens/Chat/ChatRequestItemWindowItem.h"

#include "Game.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/Chat/ChatRequestItemWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ChatRequestItemWindowItem::Attach(engine::GameObject& root)
{
    auto& cell = root.AddComponent<ChatRequestItemWindowItem>();
    if (engine::GameObject* node = WindowLayout::Node(root, "itemView")) {
        auto& view = node->AddComponent<ItemCountView>();
        view.icon = WindowLayout::ImageAt(*node, "icon");
        view.count = WindowLayout::TextAt(*node, "count");
        cell.itemView = &view;
    }
    cell.selected = WindowLayout::Node(root, "selected");
    cell.button = WindowLayout::BasicButtonAt(root, "button");
}

void ChatRequestItemWindowItem::SetWindow(ChatRequestItemWindow& window)
{
    _window = &window;
    // Dropping the old subscriptions keeps a second call from making one tap choose twice.
    _subscriptions.Clear();
    if (BasicButton* press = button.Get()) {
        _subscriptions.Add(press->onClick().Subscribe([this](engine::Unit) {
            if (ChatRequestItemWindow* owner = _window.Get()) {
                owner->ChoosenItem.SetValue(_item);
            }
        }));
    }
    _subscriptions.Add(window.ChoosenItem.Subscribe([this](const std::shared_ptr<Item>&) { ShowSelection(); }));
}

void ChatRequestItemWindowItem::SetData(const std::shared_ptr<void>& data)
{
    Data = data;
    // The cast is unchecked, so data must hold an Item or be null.
    _item = std::static_pointer_cast<Item>(data);
    if (ItemCountView* view = itemView.Get(); view != nullptr && _item != nullptr) {
        view->SetItem(_item).Catch([](const std::exception_ptr&) {});
        const UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
        view->SetCount(items != nullptr ? items->GetCountFromAreaAndMain(_item->Id, false, Areas::FARM) : 0);
    }
    ShowSelection();
}

void ChatRequestItemWindowItem::ShowSelection()
{
    const ChatRequestItemWindow* owner = _window.Get();
    // Without the null test an empty cell would be marked while nothing is chosen, as null equals
    // null. Items are compared by pointer, not by Id.
    WindowLayout::SetActive(selected.Get(), owner != nullptr && _item != nullptr && owner->ChoosenItem.Value() == _item);
}

void ChatRequestItemWindowItem::OnDestroy() { _subscriptions.Dispose(); }
