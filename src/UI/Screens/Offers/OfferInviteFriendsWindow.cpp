#include "UI/Screens/Offers/OfferInviteFriendsWindow.h"

void OfferInviteFriendsWindow::CloseByPanelClose()
{
    isClosing = true;
    Close();
}
