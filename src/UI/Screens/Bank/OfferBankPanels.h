/*
 * Keeps a prefab path and a handle list for each of the two kinds of offer tile, and passes them
 * in pairs to BankPanelsRow.
 */
#pragma once
// The offer panels of the bank row: each opens its offer's own window.

#include "UI/Screens/Bank/BankPanelsRow.h"

class InviteFriendsBankPanel;
class OfferBankPanel;

class OfferBankPanels : public BankPanelsRow {
public:
    static constexpr const char* offerBankPanelPrefab = "Windows/OfferBankPanel";
    static constexpr const char* inviteFriendsBankPanelPrefab = "Windows/InviteFriendsBankPanel";

    OfferBankPanel* CreateOfferBankPanel(BankScreen& window, int index, const Pack& userBankPackItem, int generalIndex);
    InviteFriendsBankPanel* CreateInviteFriendsBankPanel(
        BankScreen& window, int index, const Pack& userBankPackItem, int generalIndex);

    // Split by type because the element type tells Create which panel to make; one mixed list
    // would not do.
    std::vector<engine::Handle<OfferBankPanel>> offerBankPanels;
    std::vector<engine::Handle<InviteFriendsBankPanel>> inviteFriendsBankPanels;
};
