#pragma once
// The subscriptions an offer icon holds while its panel has it: the player's
// updates, closed windows, an offer class's bus event and the ends of item
// drops. Clear ends them all; a cleared set can be filled again.

#include "Events/EventController.h"
#include "Events/UserEvents.h"

#include "engine/core/Disposable.h"

#include <functional>

class AbstractWindow;
struct ItemCount;

class OfferIconListeners {
public:
    OfferIconListeners() = default;
    OfferIconListeners(const OfferIconListeners&) = delete;
    OfferIconListeners& operator=(const OfferIconListeners&) = delete;
    ~OfferIconListeners() { Clear(); }

    // UserData.Updated of the current player, raised after each applied server answer.
    void OnUserUpdated(std::function<void()> handler);
    void OnWindowClosed(std::function<void(AbstractWindow*)> handler);
    // Runs handler when a window of class TWindow, or one derived from it, closes.
    template <class TWindow>
    void OnWindowClosed(std::function<void()> handler);
    void OnDropFinished(std::function<void(const ItemCount&)> handler);
    // UserEvents::UserOfferUpdated of the offer class TOffer.
    template <class TOffer>
    void OnOfferUpdated(std::function<void()> handler);

    void Clear() { _subscriptions.Clear(); }

private:
    engine::CompositeDisposable _subscriptions;
};

template <class TOffer>
void OfferIconListeners::OnOfferUpdated(std::function<void()> handler)
{
    if (EventController::Instance() == nullptr) {
        return;
    }
    using Updated = UserEvents::UserOfferUpdated<TOffer>;
    const EventController::EventDelegate<Updated> listener(this, [handler = std::move(handler)](const Updated&) {
        handler();
    });
    EventController::AddListener(listener);
    _subscriptions.Add(engine::Disposable([listener] {
        if (EventController::Instance() != nullptr) {
            EventController::RemoveListener(listener);
        }
    }));
}

template <class TWindow>
void OfferIconListeners::OnWindowClosed(std::function<void()> handler)
{
    OnWindowClosed([handler = std::move(handler)](AbstractWindow* window) {
        if (dynamic_cast<TWindow*>(window) != nullptr) {
            handler();
        }
    });
}
