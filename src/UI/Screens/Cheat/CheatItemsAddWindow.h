#pragma once
// The developer's grant of one item: the tester types a count and confirms;
// anything but a positive number leaves the window open and grants nothing.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class InputField;
class Text;
} // namespace engine
class ButtonText;
class Item;
class WindowsController;

class CheatItemsAddWindow : public AbstractWindow {
public:
    // Over the list, which stays; null when refused.
    static CheatItemsAddWindow* Of(std::shared_ptr<Item> item);
    static CheatItemsAddWindow* Of(WindowsController* windows, std::shared_ptr<Item> item);

    void Init(std::shared_ptr<Item> item);
    void ConfirmAdd();

    std::string ClassName() const override { return "CheatItemsAddWindow"; }

    engine::Handle<engine::Text> _itemName;
    engine::Handle<engine::Image> _itemImage;
    engine::Handle<engine::InputField> _itemCountInput;
    ButtonText* _addItemButton = nullptr;
    std::shared_ptr<Item> _item;

protected:
    void OnAwake() override;

private:
    static void SlideCheatButtonsOut();
};
