#pragma once
// An offer icon whose alarm badge shows while its offer's reward can be
// taken; TOffer names the offer class it watches on the event bus. Each kind
// instantiates it once in its own source.

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "UI/HUD/Offers/OfferIcon.h"

#include <memory>
#include <optional>

template <class TOffer>
class OfferIconRewardAlarm : public OfferIcon {
public:
    using Updated = UserEvents::UserOfferUpdated<TOffer>;

    void SetData(std::shared_ptr<IOfferIconTimerData> data) override;
    void AddListeners() override;
    void RemoveListeners() override;
    // Without an event, or for this icon's offer: the badge follows whether the reward can be taken.
    void OfferUpdate(const std::optional<Updated>& e);

private:
    void OnOfferUpdated(const Updated& e) { OfferUpdate(e); }
    EventController::EventDelegate<Updated> Listener() { return {this, &OfferIconRewardAlarm::OnOfferUpdated}; }

    std::shared_ptr<TOffer> _offer;
    bool _listens = false;
};

template <class TOffer>
void OfferIconRewardAlarm<TOffer>::SetData(std::shared_ptr<IOfferIconTimerData> data)
{
    OfferIcon::SetData(data);
    _offer = std::dynamic_pointer_cast<TOffer>(data);
}

template <class TOffer>
void OfferIconRewardAlarm<TOffer>::AddListeners()
{
    OfferIcon::AddListeners();
    if (!_listens && EventController::Instance() != nullptr) {
        EventController::AddListener(Listener());
        _listens = true;
    }
    OfferUpdate(std::nullopt);
}

template <class TOffer>
void OfferIconRewardAlarm<TOffer>::RemoveListeners()
{
    OfferIcon::RemoveListeners();
    if (_listens && EventController::Instance() != nullptr) {
        EventController::RemoveListener(Listener());
    }
    _listens = false;
}

template <class TOffer>
void OfferIconRewardAlarm<TOffer>::OfferUpdate(const std::optional<Updated>& e)
{
    const bool mine = e ? _offer != nullptr && e->Offer == _offer.get() : _offer != nullptr;
    if (mine && alarmPanel) {
        alarmPanel->SetActive(_offer->CanGetReward());
    }
}
