/*
 * Opens the pack window, announces updates and purchases, and builds the localized texts of a
 * position. Both events carry the offer as UserOfferScrollBase, so a listener gets them under that
 * type whichever subclass raised them.
 */
#include "User/Offers/UserOfferScrollBase.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "UI/Screens/Offers/OfferScrollPackWindow.h"

void UserOfferScrollBase::TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams)
{
    if (HasAnyCanBuyPosition()) {
        // shared_from_this needs the offer to be held by a shared_ptr already; it throws
        // otherwise.
        OfferScrollPackWindow::Of(std::static_pointer_cast<UserOfferScrollBase>(shared_from_this()), addLogParams);
    }
}

void UserOfferScrollBase::TriggerUpdatedEvent()
{
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferScrollBase>(this));
    }
}

void UserOfferScrollBase::TriggerOnBuy()
{
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferBuyEvent<UserOfferScrollBase>(this));
    }
}

std::string UserOfferScrollBase::GetTitle(const OfferBuyTimePositionData& position) const
{
    return PositionText("offer_title_", position);
}

std::string UserOfferScrollBase::GetDesc(const OfferBuyTimePositionData& position) const
{
    return PositionText("offer_desc_", position);
}

std::string UserOfferScrollBase::PositionText(const char* prefix, const OfferBuyTimePositionData& position) const
{
    // TranslKey wins over the number. With no key, Id 7 and Type "a", the title is looked up as
    // "offer_title_7_a".
    const std::string name = TranslKey ? *TranslKey : std::to_string(Id);
    return Game::Localize(std::string(prefix) + name + "_" + position.Type);
}
