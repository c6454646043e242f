#include "UI/Screens/Offers/OfferBomber2Window.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOfferBomber2.h"

#include <utility>

engine::Promise<void> OfferBomber2Window::OfInfoState(std::shared_ptr<UserOfferBomber2> offer)
{
    return Open(std::move(offer), State::Info, 0);
}

engine::Promise<void> OfferBomber2Window::OfClearState(
    std::shared_ptr<UserOfferBomber2> offer, std::vector<MapObjectPresetRemovable*> removables)
{
    return Open(std::move(offer), State::Clear, removables.size());
}

engine::Promise<void> OfferBomber2Window::Open(std::shared_ptr<UserOfferBomber2> offer, State state, std::size_t removablesCount)
{
    WindowsController* windows = Game::Windows();
    auto* window = windows != nullptr ? windows->ScreenChange<OfferBomber2Window>(false) : nullptr;
    if (window == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    window->_offer = std::move(offer);
    window->_state = state;
    window->_removablesCount = removablesCount;
    return window->ClosePromise();
}
