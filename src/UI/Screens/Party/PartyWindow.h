#pragma once
// The ground of the party's windows that show one party: the party they were
// opened with, their opening through the window controller, their title and
// their close button ("closeButton").

#include "Game.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/core/Disposable.h"

#include <functional>
#include <memory>
#include <string>

class UserStoryOfferParty;

class PartyWindow : public AbstractWindow {
public:
    std::shared_ptr<UserStoryOfferParty> Party;

protected:
    // The localisation key of the template's "title"; none leaves it as it is.
    virtual std::string TitleKey() const { return {}; }
    // Puts the localised text of the key into the template's text of that name, if it has one.
    void SetText(const std::string& textName, const std::string& key);
    // Runs the action on each click of the template's button of that name, if it has one.
    void OnClick(const std::string& buttonName, std::function<void()> action);
    void OnAwake() override;
    void OnDestroy() override;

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

private:
    engine::CompositeDisposable _clicks;
};
