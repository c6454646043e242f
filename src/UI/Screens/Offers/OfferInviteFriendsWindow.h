#pragma once
// The invite-friends offer window, as far as the friends panel reaches it:
// the panel slides up for it and, going down, closes it. The offer's pages,
// rewards and timer come with the bank and offer screens.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

class OfferInviteFriendsWindow : public AbstractWindow {
public:
    // Set once the window starts closing.
    bool isClosing = false;

    // The friends panel went down: the window goes with it.
    void CloseByPanelClose();

protected:
    void BeforeClose() override { isClosing = true; }
};
