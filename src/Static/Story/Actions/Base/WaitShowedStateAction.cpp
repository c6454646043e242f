/*
 * Turns the shown flag of a location object into a promise that the derived Check resolves.
 */
#include "Static/Story/Actions/Base/WaitShowedStateAction.h"

#include "User/Map/UserMapLocationObject.h"

WaitShowedStateAction::~WaitShowedStateAction() { _showedChecker.Dispose(); }

engine::Promise<void> WaitShowedStateAction::Execute()
{
    const std::shared_ptr<UserMapLocationObject> object = UserMapObject();
    if (object == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    _showedChecker.Dispose();
    // The new promise must be in place before Subscribe, since the current value also goes to
    // Check, which resolves _executePromise.
    _executePromise = engine::Promise<void>();
    _showedChecker = object->IsShowed.Subscribe([this](bool isShowed) { Check(isShowed); });
    return _executePromise;
}

void WaitShowedStateAction::Dispose()
{
    _showedChecker.Dispose();
    AbstractAction::Dispose();
}
