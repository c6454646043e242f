/*
 * Lets a tester grant a typed number of one item. Of opens the window and hands the item to Init,
 * which shows its name and picture and wires the button to ConfirmAdd. ConfirmAdd validates the
 * text, passes the grant to the user's Cheat object, hides the developer panel's buttons and
 * closes the window.
 */
#include "UI/Screens/Cheat/CheatItemsAddWindow.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/HUD/Cheat/CheatHUD.h"
#include "UI/HUD/HUD.h"
#include "UI/IconPlacer.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Cheat/UserCheat.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

#include <charconv>
#include <exception>
#include <utility>

CheatItemsAddWindow* CheatItemsAddWindow::Of(std::shared_ptr<Item> item) { return Of(nullptr, std::move(item)); }

CheatItemsAddWindow* CheatItemsAddWindow::Of(WindowsController* windows, std::shared_ptr<Item> item)
{
    windows = windows != nullptr ? windows : Game::Windows();
    return windows == nullptr ? nullptr
                              : windows->ScreenChange<CheatItemsAddWindow>(
                                  false, [&](CheatItemsAddWindow& window) { window.Init(std::move(item)); }, false);
}

void CheatItemsAddWindow::OnAwake()
{
    ScaleOnAppear = false;
    engine::GameObject& root = GetGameObject();
    _itemName = WindowLayout::TextAt(root, "_itemName");
    _itemImage = WindowLayout::ImageAt(root, "_itemImage");
    if (engine::GameObject* input = WindowLayout::Node(root, "_itemCountInput")) {
        auto* field = input->GetComponent<engine::InputField>();
        // The node may come without an input field; one is then added, and either way it is bound
        // to the "text" child.
        _itemCountInput = field != nullptr ? field : &input->AddComponent<engine::InputField>();
        _itemCountInput->SetTextComponent(WindowLayout::TextAt(*input, "text").Get());
    }
    _addItemButton = WindowLayout::ButtonAt(root, "_addItemButton");
    WindowLayout::AddCloser(*this);
}

void CheatItemsAddWindow::Init(std::shared_ptr<Item> item)
{
    _item = std::move(item);
    if (_item != nullptr) {
        WindowLayout::SetText(_itemName, _item->Name());
        if (_itemImage) {
            // Both handlers are empty on purpose: a failed picture load is ignored and the window
            // stays usable.
            IconPlacer::LoadItemImage(_itemImage.Get(), *_item).Done([](auto&&) {}, [](const std::exception_ptr&) {});
        }
    }
    if (_addItemButton != nullptr) {
        _addItemButton->SetText(Utils::Localize("btn_add"));
        // Clearing first keeps a repeated Init from stacking handlers, which would run ConfirmAdd
        // several times for one press.
        _addItemButton->RemoveAllClickListeners();
        engine::Handle<CheatItemsAddWindow> self(this);
        _addItemButton->onClick().Subscribe([self](engine::Unit) {
            if (self) {
                self->ConfirmAdd();
            }
        });
    }
}

void CheatItemsAddWindow::ConfirmAdd()
{
    const std::string text = _itemCountInput ? _itemCountInput->GetText() : std::string();
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // The whole text must be one positive int. "12" passes; "12a" stops before the end, an empty
    // text and "+5" fail to parse, "-3" parses but is not positive, and a number too large for int
    // reports an error.
    if (error != std::errc() || end != text.data() + text.size() || count <= 0 || _item == nullptr) {
        return;
    }
    if (Game::User != nullptr && Game::User->Cheat != nullptr) {
        Game::User->Cheat->AddItems(*_item, count);
    }
    SlideCheatButtonsOut();
    Close();
}

// The developer panel's buttons make way for the granted items' flight.
void CheatItemsAddWindow::SlideCheatButtonsOut()
{
    const HudContent* content = Game::HUD != nullptr ? Game::HUD->Content.Get() : nullptr;
    engine::GameObject* panel = content != nullptr ? content->CheatHUD.Get() : nullptr;
    CheatHUD* cheat = panel != nullptr ? panel->GetComponent<CheatHUD>() : nullptr;
    // ShowHideButtons is called only while the buttons are showing, so a panel that is already
    // hidden is not touched.
    if (cheat != nullptr && !cheat->IsButtonsHidden()) {
        cheat->ShowHideButtons();
    }
}
