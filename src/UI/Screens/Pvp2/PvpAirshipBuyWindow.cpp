/*
 * Offers the airship for sale and gives the caller one answer: true when the buy button is
 * pressed, false when the window closes in another way or cannot open. Init shows the price taken
 * from the airship's next level. The purchase itself is left to the callback given to Of, which
 * Buy runs after closing the window.
 */
#include "UI/Screens/Pvp2/PvpAirshipBuyWindow.h"

#include "Game.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Airship/AirshipWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Map/UserMapObject.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

engine::Promise<bool> PvpAirshipBuyWindow::Of(std::shared_ptr<UserMapObject> airship, std::function<void()> onBuy)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(airship), std::move(onBuy)) : engine::Promise<bool>::Resolved(false);
}

engine::Promise<bool> PvpAirshipBuyWindow::Of(
    WindowsController& windows, std::shared_ptr<UserMapObject> airship, std::function<void()> onBuy)
{
    PvpAirshipBuyWindow* window = windows.ScreenChange<PvpAirshipBuyWindow>(
        false, [airship, onBuy](PvpAirshipBuyWindow& made) { made.Init(airship, onBuy); });
    return window != nullptr ? window->closePromise : engine::Promise<bool>::Resolved(false);
}

void PvpAirshipBuyWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    title = WindowLayout::TextAt(root, "title");
    desc = WindowLayout::TextAt(root, "desc");
    btn = WindowLayout::IconButtonAt(root, "btn");
    backImg = WindowLayout::ImageAt(root, "backImg");
    WindowLayout::AddCloser(*this);
    // Two promises meet here: ClosePromise() reports that the window closed, while closePromise
    // carries the answer. The listener keeps its own copy of the answer's promise instead of the
    // window, and the pending check leaves an earlier true from Buy alone.
    engine::Promise<bool> bought = closePromise;
    ClosePromise().Done([bought]() mutable {
        if (bought.IsPending()) {
            bought.Resolve(false);
        }
    });
}

void PvpAirshipBuyWindow::Init(std::shared_ptr<UserMapObject> airship, std::function<void()> onBuy)
{
    _onBuy = std::move(onBuy);
    WindowLayout::SetText(title, Utils::Localize("not_available"));
    WindowLayout::SetText(desc, Utils::Localize("airship_need_buy"));
    if (backImg) {
        AirshipWindow::LoadAirship(backImg.Get(), "img/need_level/airship");
    }
    ButtonTextIcon* button = btn.Get();
    if (button == nullptr) {
        return;
    }
    const std::shared_ptr<EntityLevel> next = airship != nullptr ? airship->NextLevel() : nullptr;
    // Only the first build item serves as the price: if it asks for 50 pieces, the button reads
    // "50" beside that item's icon. Without a next level or build items the button keeps its text
    // and icon, yet its click is still connected below.
    if (next != nullptr && next->BuildItems && !next->BuildItems->empty()) {
        const ItemCount& price = next->BuildItems->front();
        button->SetText(std::to_string(price.Count));
        if (const std::shared_ptr<Item> item = price.GetItem(); item != nullptr && button->icon) {
            IconPlacer::LoadItemImage(button->icon.Get(), *item).Done([](const auto&) {}, [](const std::exception_ptr&) {});
        }
    }
    // A repeated Init replaces the listener, so that one click buys once.
    _click.Dispose();
    engine::Handle<PvpAirshipBuyWindow> self(this);
    _click = button->onClick().Subscribe([self](const engine::Unit&) {
        if (PvpAirshipBuyWindow* window = self.Get()) {
            window->Buy();
        }
    });
}

void PvpAirshipBuyWindow::Buy()
{
    // Copied to a local because Close may destroy this window, and _onBuy with it, before the
    // callback runs.
    std::function<void()> onBuy = _onBuy;
    if (closePromise.IsPending()) {
        // The answer must be given before Close, or the listener from OnAwake could resolve it to
        // false first.
        closePromise.Resolve(true);
    }
    Close();
    if (onBuy) {
        onBuy();
    }
}
