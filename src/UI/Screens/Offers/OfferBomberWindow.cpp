#include "UI/Screens/Offers/OfferBomberWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOfferBomber.h"

#include <utility>

OfferBomberWindow* OfferBomberWindow::Of(std::shared_ptr<UserOfferBomber> offer, Actions actions)
{
    WindowsController* windows = Game::Windows();
    auto* window = windows != nullptr ? windows->ScreenChange<OfferBomberWindow>(false) : nullptr;
    if (window == nullptr) {
        if (actions.Cancel) {
            actions.Cancel();
        }
        return nullptr;
    }
    window->_offer = std::move(offer);
    window->_actions = std::move(actions);
    return window;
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
