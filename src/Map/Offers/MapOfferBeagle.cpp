#include "Map/Offers/MapOfferBeagle.h"

#include "Events/EventController.h"
#include "User/Offers/UserOfferBeagle.h"

#include <utility>

MapOfferBeagle::MapOfferBeagle(MapOfferController& controller, std::shared_ptr<::UserOffer> userOffer)
    : MapOfferBase(controller, std::move(userOffer))
{
}

MapOfferBeagle::~MapOfferBeagle() { RemoveListener(); }

std::shared_ptr<::UserOfferBeagle> MapOfferBeagle::UserOfferBeagle() const
{
    return std::dynamic_pointer_cast<::UserOfferBeagle>(UserOffer());
}

void MapOfferBeagle::Start()
{
    MapOfferBase::Start();
    AddListener();
    Check();
}

void MapOfferBeagle::Dispose()
{
    RemoveListener();
    MapOfferBase::Dispose();
}

AbstractWindow* MapOfferBeagle::OnClick() { return nullptr; }

engine::Promise<void> MapOfferBeagle::ShowDialogue() { return engine::Promise<void>::Resolved(); }

void MapOfferBeagle::OnOfferUpdated(const UserEvents::UserOfferUpdated<::UserOfferBeagle>& event)
{
    if (event.Offer == UserOffer().get()) {
        Check();
    }
}

void MapOfferBeagle::Check() {}

void MapOfferBeagle::AddListener()
{
    RemoveListener();
    if (EventController::Instance() != nullptr) {
        EventController::AddListener(EventController::EventDelegate<UserEvents::UserOfferUpdated<::UserOfferBeagle>>(
            this, &MapOfferBeagle::OnOfferUpdated));
        _listening = true;
    }
}

void MapOfferBeagle::RemoveListener()
{
    if (_listening && EventController::Instance() != nullptr) {
        EventController::RemoveListener(EventController::EventDelegate<UserEvents::UserOfferUpdated<::UserOfferBeagle>>(
            this, &MapOfferBeagle::OnOfferUpdated));
    }
    _listening = false;
}
