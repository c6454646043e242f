#pragma once
// The ground of the party's windows that show one party: the party they were
// opened with, and their opening through the window controller.

#include "Game.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include <memory>

class UserStoryOfferParty;

class PartyWindow : public AbstractWindow {
public:
    std::shared_ptr<UserStoryOfferParty> Party;

protected:
    // Null when there is no window controller or the window is refused.
    template <class T>
    static T* OpenFor(const std::shared_ptr<UserStoryOfferParty>& party)
    {
        WindowsController* windows = Game::Windows();
        T* window = windows == nullptr ? nullptr : windows->ScreenChange<T>();
        if (window != nullptr) {
            window->Party = party;
        }
        return window;
    }
};
