#pragma once
// Application-wide events of the event bus.

#include "Events/Event.h"

#include <string>
#include <utility>
#include <vector>

class Item;
class OfferIcon;

class GameEvents {
public:
    GameEvents() = delete;

    // Declared only: nothing raises it.
    class UserDataUpdateEvent : public Event {};

    // The player's advert-point data has been updated from the server.
    class UserAdsUpdated : public Event {};

    // A rewarded advert or offer wall has loaded, been watched to the end, been closed, or failed to show.
    class UserAdsWatchStatusUpdate : public Event {
    public:
        enum class AdUpdateStatus { None = 0, Closed = 1, Successed = 2, Failed = 3 };

        UserAdsWatchStatusUpdate() = default;
        explicit UserAdsWatchStatusUpdate(AdUpdateStatus status) : Status(status) {}

        AdUpdateStatus Status = AdUpdateStatus::None;
    };

    // Declared only: nothing raises it.
    class BannerUpdated : public Event {};

    // The player's community was updated, entered, left or first set up.
    class UserCommunityMembershipUpdated : public Event {};

    // The players' wishes have been updated, or a train wish was added.
    class UsersWishesUpdated : public Event {};

    // The store layer has refreshed its products; one event per product id.
    class SomeProductInintedEvent : public Event {
    public:
        explicit SomeProductInintedEvent(std::string productId) : ProductId(std::move(productId)) {}

        std::string ProductId;
    };

    // An offer icon has been loaded and placed on its HUD panel.
    class SomeOfferAddedEvent : public Event {
    public:
        explicit SomeOfferAddedEvent(::OfferIcon* offerIcon) : OfferIcon(offerIcon) {}

        ::OfferIcon* OfferIcon;
    };

    // A reload is dropping the players' data, just before the current player's record is cleared.
    class DeleteDataOnGameReload : public Event {};

    // Listened for by the player's map model; nothing raises it.
    class StaticEntitiesUpdated : public Event {};

    // The catalogue's crash rules have been read into the crash texts that the crash reporter skips.
    class CrashSkipParsed : public Event {
    public:
        explicit CrashSkipParsed(std::vector<std::string> crashes) : Crashes(std::move(crashes)) {}

        std::vector<std::string> Crashes;
    };

    // The forest mini-game has applied the server's answer to a boost.
    class OnForestClear : public Event {};

    // The HUD offer icons must be rebuilt: an offer was activated, opened, bought, ended or dropped.
    class UpdateOfferIcons : public Event {};

    // An item was exchanged for experience.
    class OnItemExchanged : public Event {
    public:
        explicit OnItemExchanged(const ::Item* item) : Item(item) {}

        const ::Item* Item;
    };
};
