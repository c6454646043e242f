#pragma once
// Events of the player's state on the event bus.

#include "Events/Event.h"
#include "Static/Items/ItemCount.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class MapHomeExpansion;
class UserEstateOrder;
class UserAirshipPlayer;
class UserWishDecor;


class UserEvents {
public:
    UserEvents() = delete;

    // Changes without data: listeners re-read the state they need.
    class EstateActiveOrderUpdated : public Event {};
    class EstateOrdersUpdated : public Event {};
    class UserAirshipUpdated : public Event {};
    class UserGiftsUpdated : public Event {};
    class UserOffersUpdated : public Event {};

    // An order of the estate board changed.
    class EstateOrderUpdated : public Event {
    public:
        explicit EstateOrderUpdated(std::shared_ptr<const UserEstateOrder> order) : Order(std::move(order)) {}

        std::shared_ptr<const UserEstateOrder> Order;
    };

    // A player record of the airship fair's room was applied.
    class UserAirshipPlayersUpdated : public Event {
    public:
        explicit UserAirshipPlayersUpdated(const UserAirshipPlayer* player) : Player(player) {}

        const UserAirshipPlayer* Player;
    };

    // An offer of class T changed.
    template <class T>
    class UserOfferUpdated : public Event {
    public:
        explicit UserOfferUpdated(const T* offer) : Offer(offer) {}

        const T* Offer;
    };

    // An offer of class T was bought.
    template <class T>
    class UserOfferBuyEvent : public Event {
    public:
        explicit UserOfferBuyEvent(const T* offer) : Offer(offer) {}

        const T* Offer;
    };

    // The player started buying a farm expansion.
    class MapHomeExpansionStartBuy : public Event {
    public:
        explicit MapHomeExpansionStartBuy(std::shared_ptr<const MapHomeExpansion> expansion)
            : Expansion(std::move(expansion))
        {
        }

        std::shared_ptr<const MapHomeExpansion> Expansion;
    };

    // An expansion was bought, with its drop and the ids of the objects removed with it.
    class MapHomeExpansionBought : public Event {
    public:
        MapHomeExpansionBought(std::shared_ptr<const MapHomeExpansion> expansion, std::vector<ItemCount> drop,
            std::vector<int> deletedObjects)
            : Expansion(std::move(expansion)), Drop(std::move(drop)), DeletedObjects(std::move(deletedObjects))
        {
        }

        std::shared_ptr<const MapHomeExpansion> Expansion;
        std::vector<ItemCount> Drop;
        std::vector<int> DeletedObjects;
    };

    // A purchase of the production-slots offer ended.
    class UserSlotsOfferEndBuy : public Event {
    public:
        explicit UserSlotsOfferEndBuy(std::int32_t positionId) : PositionId(positionId) {}

        std::int32_t PositionId;
    };

    // A wish decor's state changed.
    class WishDecorUpdated : public Event {
    public:
        explicit WishDecorUpdated(std::shared_ptr<const UserWishDecor> decor) : Decor(std::move(decor)) {}

        std::shared_ptr<const UserWishDecor> Decor;
    };

    // A bank position's real-money purchase has ended.
    class OnPositionBuyEnd : public Event {
    public:
        explicit OnPositionBuyEnd(std::int32_t positionId) : PositionId(positionId) {}

        std::int32_t PositionId;
    };
};
