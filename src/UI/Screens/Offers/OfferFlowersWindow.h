#pragma once
// The flower event's window. Its weeks and days are not built yet: the HUD's
// flower icon knows it only by its class, to refresh when it closes. The later
// editions' windows derive from it, so the icon refreshes for them too.

#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "Game.h"

#include "engine/core/Promise.h"

class OfferFlowersWindow : public AbstractWindow {
public:
    // Opens a window of kind W, closing the others first when asked; null when
    // no window controller is there or the window cannot open.
    template <class W = OfferFlowersWindow>
    static W* Of(bool closeAllOthers)
    {
        WindowsController* windows = Game::Windows();
        return windows != nullptr ? windows->ScreenChange<W>(closeAllOthers) : nullptr;
    }

    // Opens a window of kind W once every other window has closed; resolved
    // with null when none was made.
    template <class W>
    static engine::Promise<W*> OfQueued()
    {
        WindowsController* windows = Game::Windows();
        if (windows == nullptr) {
            return engine::Promise<W*>::Resolved(nullptr);
        }
        return windows->WhenAllClosed().Then([] { return Of<W>(false); });
    }
};
