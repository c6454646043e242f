/*
 * Creates the ordinary offer tiles and the invite-friends tiles through BankPanelsRow's Create.
 * The two methods differ only in the prefab path and the typed list they hand over, which must
 * belong to the same kind.
 */
#include "UI/Screens/Bank/OfferBankPanels.h"

#include "UI/Screens/Bank/InviteFriendsBankPanel.h"
#include "UI/Screens/Bank/OfferBankPanel.h"

OfferBankPanel* OfferBankPanels::CreateOfferBankPanel(
    BankScreen& window, int index, const Pack& userBankPackItem, int generalIndex)
{
    return Create(offerBankPanelPrefab, offerBankPanels, window, index, userBankPackItem, generalIndex);
}

InviteFriendsBankPanel* OfferBankPanels::CreateInviteFriendsBankPanel(
    BankScreen& window, int index, const Pack& userBankPackItem, int generalIndex)
{
    return Create(inviteFriendsBankPanelPrefab, inviteFriendsBankPanels, window, index, userBankPackItem, generalIndex);
}
