#include "UI/Screens/Offers/OfferBomberWindow.h"

#include "Game.h"
#include "User/GameChecks.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOfferBomber.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include <utility>

OfferBomberWindow* OfferBomberWindow::Of(std::shared_ptr<UserOfferBomber> offer, Actions actions)
{
    return Of(Game::Windows(), std::move(offer), std::move(actions));
}

OfferBomberWindow* OfferBomberWindow::Of(WindowsController* windows, std::shared_ptr<UserOfferBomber> offer, Actions actions)
{
    auto* window = windows != nullptr ? windows->ScreenChange<OfferBomberWindow>(false) : nullptr;
    if (window == nullptr) {
        if (actions.Cancel) {
            actions.Cancel();
        }
        return nullptr;
    }
    window->_offer = std::move(offer);
    window->_actions = std::move(actions);
    window->WireButtons();
    return window;
}

void OfferBomberWindow::WireButtons()
{
    for (auto [path, action] : {std::pair{BUY_BUTTON, &OfferBomberWindow::Buy}, std::pair{REJECT_BUTTON, &OfferBomberWindow::Reject}}) {
        engine::GameObject* node = GetGameObject().Find(path);
        if (auto* button = node != nullptr ? node->GetComponent<engine::Button>() : nullptr) {
            button->SwapOnClick();
            button->OnClick().Subscribe([this, action = action](engine::Unit) { (this->*action)(); });
        }
    }
}

void OfferBomberWindow::Buy()
{
    if (_offer == nullptr || WasClose()) {
        return;
    }
    const bool paid = _offer->HoldsTicket()
                      || (Game::Checks != nullptr && Game::Checks->EnoughItems(&_offer->Price, 1, _offer->AreaId));
    if (paid) {
        Accept();
    }
}

void OfferBomberWindow::Accept()
{
    if (_actions.Accept) {
        _actions.Accept();
    }
    Close();
}

void OfferBomberWindow::Reject()
{
    if (_actions.Reject) {
        _actions.Reject();
    }
    Close();
}

void OfferBomberWindow::Close()
{
    const bool wasOpen = !WasClose();
    AbstractWindow::Close();
    if (wasOpen && WasClose() && _actions.Cancel) {
        _actions.Cancel();
    }
}
