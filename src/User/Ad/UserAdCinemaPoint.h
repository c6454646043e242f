#pragma once
// A cinema advert point: views beyond the free ones are paid with its ticket
// item, so the point is open while the player holds tickets.

#include "User/Ad/UserAdPoint.h"

#include <memory>

class Item;

class UserAdCinemaPoint : public UserAdPoint {
public:
    // "ticket" and the free views ("cnt", 0 when absent), then the common fields.
    void Update(const ServerAd& record) override;
    // Waiting for its time and nothing left to watch with.
    bool NotAvailableRestriction() const override;

    // The tickets the player holds.
    int CurrencyLeft() const;
    // The free views once the time has come, plus the tickets.
    int CountLeft() const;

    std::shared_ptr<Item> TicketItem;
    int freeCount = 0;
};
