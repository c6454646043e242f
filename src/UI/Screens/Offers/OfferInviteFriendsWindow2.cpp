#include "UI/Screens/Offers/OfferInviteFriendsWindow2.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/InviteFriends/UserOfferInviteFriends.h"

#include <utility>

OfferInviteFriendsWindow2* OfferInviteFriendsWindow2::Of(std::shared_ptr<UserOfferInviteFriends> offer, bool queue,
    bool byUser, bool byBank, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return nullptr;
    }
    return windows->ScreenChange<OfferInviteFriendsWindow2>(false,
        [&](OfferInviteFriendsWindow2& opened) {
            opened._userOffer = std::move(offer);
            opened._queue = queue;
            opened._byUser = byUser;
            opened._byBank = byBank;
        },
        true, addLogParams);
}
