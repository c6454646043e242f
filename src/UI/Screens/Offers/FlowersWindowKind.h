#pragma once
// Which window a flower edition opens, as the event's window flow needs it:
// the fake close of its class, and opening it over the others or once they
// have all closed.

#include "UI/Screens/Offers/OfferFlowersWindow.h"

#include "engine/core/Promise.h"

#include <functional>

class AbstractWindow;

struct FlowersWindowKind {
    std::function<void()> FakeClose;
    // Opens it without closing other windows; null when it cannot open.
    std::function<AbstractWindow*()> Open;
    // Opens it once every other window has closed; null when none was made.
    std::function<engine::Promise<AbstractWindow*>()> OpenQueued;

    // A flower-week window, opened through its own Of and OfQueued.
    template <class W>
    static FlowersWindowKind Of()
    {
        return {ReportFakeClose<W>, []() -> AbstractWindow* { return W::Of(false); },
            [] { return W::OfQueued().Then([](W* window) -> AbstractWindow* { return window; }); }};
    }

    // The first event's window.
    static FlowersWindowKind FirstEvent()
    {
        return {ReportFakeClose<OfferFlowersWindow>,
            []() -> AbstractWindow* { return OfferFlowersWindow::Of<OfferFlowersWindow>(false); },
            [] {
                return OfferFlowersWindow::OfQueued<OfferFlowersWindow>().Then(
                    [](OfferFlowersWindow* window) -> AbstractWindow* { return window; });
            }};
    }

private:
    template <class W>
    static void ReportFakeClose()
    {
        if (WindowsController* windows = Game::Windows()) {
            windows->DispatchFakeWindowCloseAction<W>();
        }
    }
};
