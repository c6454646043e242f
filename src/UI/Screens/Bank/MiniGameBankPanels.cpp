/*
 * Creates mini-game tiles by giving BankPanelsRow's Create the prefab path and the list whose type
 * names the panel.
 */
#include "UI/Screens/Bank/MiniGameBankPanels.h"

#include "UI/Screens/Bank/MiniGameBankPanel.h"

MiniGameBankPanel* MiniGameBankPanels::CreateMiniGameBankPanel(
    BankScreen& window, int index, const Pack& userBankPackItem, int generalIndex)
{
    return Create(_miniGameBankPanelPrefab, miniGameBankPanels, window, index, userBankPackItem, generalIndex);
}
