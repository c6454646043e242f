/*
 * Decides whether a cinema advert can be watched from two supplies: free views, which count only
 * once the waiting time is over, and ticket items, which count at any time.
 */
#include "User/Ad/UserAdCinemaPoint.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Adverts/ServerAd.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/UserData.h"
#include "User/UserItems.h"

namespace {

// Tickets are held on the farm.
constexpr int TICKET_AREA = 1;

} // namespace

void UserAdCinemaPoint::Update(const ServerAd& record)
{
    TicketItem = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(record.ticket) : nullptr;
    freeCount = record.Count.value_or(0);
    UserAdPoint::Update(record);
}

// With 10 seconds left and one ticket, CountLeft is 1 and the point stays open.
bool UserAdCinemaPoint::NotAvailableRestriction() const { return GetTimeLeftToAvailable() >= 1 && CountLeft() < 1; }

int UserAdCinemaPoint::CurrencyLeft() const
{
    if (TicketItem == nullptr || Game::User == nullptr || Game::User->Items == nullptr) {
        return 0;
    }
    return Game::User->Items->Get(TicketItem->Id, TICKET_AREA);
}

// With 3 free views and 2 tickets this gives 2 during the wait and 5 after it.
int UserAdCinemaPoint::CountLeft() const { return (GetTimeLeftToAvailable() < 1 ? freeCount : 0) + CurrencyLeft(); }
