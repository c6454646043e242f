/*
 * Stores the controller and offer, and answers the map by asking the controller on each call.
 */
#include "Map/Offers/MapOfferBase.h"

#include "Map/Offers/MapOfferController.h"

#include <utility>

MapOfferBase::MapOfferBase(::MapOfferController& controller, std::shared_ptr<::UserOffer> userOffer)
    : _controller(controller), _userOffer(std::move(userOffer))
{
}

MapBase* MapOfferBase::Map() const { return _controller.Map(); }
