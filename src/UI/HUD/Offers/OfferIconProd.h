#pragma once
// The icon of a production offer: its alarm badge shows while the production
// can be collected.

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "UI/HUD/Offers/OfferIcon.h"

#include <memory>
#include <optional>

class UserOfferProd;

class OfferIconProd : public OfferIcon {
public:
    void SetData(std::shared_ptr<IOfferIconTimerData> data) override;
    void AddListeners() override;
    void RemoveListeners() override;
    // Without an event, or for this icon's offer: the badge follows whether the reward can be taken.
    void OfferUpdate(const std::optional<UserEvents::UserOfferUpdated<UserOfferProd>>& e);

private:
    void OnOfferUpdated(const UserEvents::UserOfferUpdated<UserOfferProd>& e) { OfferUpdate(e); }
    EventController::EventDelegate<UserEvents::UserOfferUpdated<UserOfferProd>> Listener();

    std::shared_ptr<UserOfferProd> _offer;
    bool _listens = false;
};
