#include "UI/HUD/Offers/OfferIconProd.h"

#include "User/Offers/UserOfferProd.h"

void OfferIconProd::SetData(std::shared_ptr<IOfferIconTimerData> data)
{
    OfferIcon::SetData(data);
    _offer = std::dynamic_pointer_cast<UserOfferProd>(data);
}

EventController::EventDelegate<UserEvents::UserOfferUpdated<UserOfferProd>> OfferIconProd::Listener()
{
    return {this, &OfferIconProd::OnOfferUpdated};
}

void OfferIconProd::AddListeners()
{
    OfferIcon::AddListeners();
    if (!_listens && EventController::Instance() != nullptr) {
        EventController::AddListener(Listener());
        _listens = true;
    }
    OfferUpdate(std::nullopt);
}

void OfferIconProd::RemoveListeners()
{
    OfferIcon::RemoveListeners();
    if (_listens && EventController::Instance() != nullptr) {
        EventController::RemoveListener(Listener());
    }
    _listens = false;
}

void OfferIconProd::OfferUpdate(const std::optional<UserEvents::UserOfferUpdated<UserOfferProd>>& e)
{
    const bool mine = e ? _offer != nullptr && e->Offer == _offer.get() : _offer != nullptr;
    if (mine && alarmPanel) {
        alarmPanel->SetActive(_offer->CanGetReward());
    }
}
