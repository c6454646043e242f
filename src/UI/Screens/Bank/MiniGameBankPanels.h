/*
 * Holds the mini-game prefab path and the list of panel handles, which its one creation method
 * passes together to BankPanelsRow.
 */
#pragma once
// The mini-game panels of the bank row.

#include "UI/Screens/Bank/BankPanelsRow.h"

class MiniGameBankPanel;

class MiniGameBankPanels : public BankPanelsRow {
public:
    static constexpr const char* _miniGameBankPanelPrefab = "Windows/MiniGameBankPanel";

    MiniGameBankPanel* CreateMiniGameBankPanel(
        BankScreen& window, int index, const Pack& userBankPackItem, int generalIndex);

    std::vector<engine::Handle<MiniGameBankPanel>> miniGameBankPanels;
};
