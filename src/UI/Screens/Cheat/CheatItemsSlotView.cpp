/*
 * Binds one list cell to an item. Attach adds the view to a cell root and finds its nodes, SetData
 * fills them, and a tap opens CheatItemsAddWindow for the item held at that moment.
 */
#include "UI/Screens/Cheat/CheatItemsSlotView.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Cheat/CheatItemsAddWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <exception>

void CheatItemsSlotView::Attach(engine::GameObject& root)
{
    auto& view = root.AddComponent<CheatItemsSlotView>();
    view.image = WindowLayout::ImageAt(root, "image");
    view.itemName = WindowLayout::TextAt(root, "itemName");
    view.buttonClick = WindowLayout::BasicButtonAt(root, "buttonClick");
}

void CheatItemsSlotView::SetData(const std::shared_ptr<void>& data)
{
    Data = data;
    // The cast is unchecked, so the list's data must hold Item pointers, as
    // CheatItemsWindow::FillList supplies. The leading :: is needed because the member Item hides
    // the class name.
    auto item = std::static_pointer_cast<::Item>(data);
    if (item == nullptr) {
        return;
    }
    Item = item;
    WindowLayout::SetText(itemName, item->Name());
    if (image) {
        IconPlacer::LoadItemImage(image.Get(), *item).Done([](auto&&) {}, [](const std::exception_ptr&) {});
    }
    if (buttonClick != nullptr) {
        // A cell given new data would otherwise keep its earlier handler and open the window twice
        // on one tap.
        buttonClick->RemoveAllClickListeners();
        engine::Handle<CheatItemsSlotView> self(this);
        buttonClick->onClick().Subscribe([self](engine::Unit) {
            if (self && self->Item) {
                CheatItemsAddWindow::Of(self->Item);
            }
        });
    }
}

int CheatItemsSlotView::Count() const
{
    // Gives 0 when the cell is empty or the player's items are not available.
    return Item != nullptr && Game::User != nullptr && Game::User->Items != nullptr ? Game::User->Items->Get(Item->Id, 1) : 0;
}
