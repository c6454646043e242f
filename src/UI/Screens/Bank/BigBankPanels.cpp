/*
 * Creates the three kinds of big tile through the Create helper of BankPanelsRow. Each method
 * pairs a prefab path with the list of the same panel type, and that list decides which type comes
 * back. The panel headers are included here because the row's own header only declares the types.
 */
#include "UI/Screens/Bank/BigBankPanels.h"

#include "UI/Screens/Bank/BigAdBankPanel.h"
#include "UI/Screens/Bank/BigBankPanel.h"
#include "UI/Screens/Bank/BigFreeBankPanel.h"

BigBankPanel* BigBankPanels::CreateBigBankPanel(
    BankScreen& window, int index, const Pack& userBankPackItem, int generalIndex)
{
    return Create(bigBankPanelPrefab, bigBankPanels, window, index, userBankPackItem, generalIndex);
}

BigAdBankPanel* BigBankPanels::CreateBigAdBankPanel(
    BankScreen& window, int index, const Pack& userBankPackItem, int generalIndex)
{
    return Create(bigAdBankPanelPrefab, bigAdBankPanels, window, index, userBankPackItem, generalIndex);
}

BigFreeBankPanel* BigBankPanels::CreateBigFreeBankPanel(
    BankScreen& window, int index, const Pack& userBankPackItem, int generalIndex)
{
    return Create(bigFreeBankPanelPrefab, bigFreeBankPanels, window, index, userBankPackItem, generalIndex);
}
