#pragma once
// The common part of the waits for a location object to be shown or hidden:
// it follows the object's IsShowed from its current value on and completes
// at the first value the kind waits for.

#include "Static/Story/Actions/IBase/IObjectAction.h"
#include "Static/Story/Quests/AbstractAction.h"
#include "engine/core/Disposable.h"

class WaitShowedStateAction : public AbstractAction, public IObjectAction {
public:
    ~WaitShowedStateAction() override;

    // At once without the object, or when it already stands as waited for.
    engine::Promise<void> Execute() override;
    // Completes once the shown state is the one waited for.
    virtual void Check(bool isShowed) = 0;
    void Dispose() override;

protected:
    engine::Promise<void> _executePromise;
    engine::Disposable _showedChecker;
};
