#pragma once
// The invite window of the invite-friends offer. Least form until its screen
// is built: it opens above the others and closes like any window.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <memory>

class UserOfferInviteFriends;

class OfferInviteFriendsWindow2 : public AbstractWindow {
public:
    // The window, or null when none opens; `queue` is only kept.
    static OfferInviteFriendsWindow2* Of(std::shared_ptr<UserOfferInviteFriends> offer, bool queue, bool byUser,
        bool byBank, const std::optional<ServerLogsParams::Map>& addLogParams);

    const std::shared_ptr<UserOfferInviteFriends>& Offer() const { return _userOffer; }

private:
    std::shared_ptr<UserOfferInviteFriends> _userOffer;
    bool _queue = false;
    bool _byUser = false;
    bool _byBank = false;
};
