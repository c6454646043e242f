/*
 * Keeps the prefab paths and the handle lists that the three creation methods pass on to
 * BankPanelsRow. Each kind of panel has its own path, method and list, and the three must stay
 * matched.
 */
#pragma once
// The big panels of the bank row: ordinary, advert and free packs.

#include "UI/Screens/Bank/BankPanelsRow.h"

// Declarations are enough for the pointers and handle lists below; the full types are needed only
// where panels are created.
class BigAdBankPanel;
class BigBankPanel;
class BigFreeBankPanel;

class BigBankPanels : public BankPanelsRow {
public:
    static constexpr const char* bigBankPanelPrefab = "Windows/BigBankPanel";
    static constexpr const char* bigAdBankPanelPrefab = "Windows/BigAdBankPanel";
    static constexpr const char* bigFreeBankPanelPrefab = "Windows/BigFreeBankPanel";

    BigBankPanel* CreateBigBankPanel(BankScreen& window, int index, const Pack& userBankPackItem, int generalIndex);
    BigAdBankPanel* CreateBigAdBankPanel(BankScreen& window, int index, const Pack& userBankPackItem, int generalIndex);
    BigFreeBankPanel* CreateBigFreeBankPanel(
        BankScreen& window, int index, const Pack& userBankPackItem, int generalIndex);

    // Handles, not owning pointers: check one before use, as its panel may be gone.
    std::vector<engine::Handle<BigBankPanel>> bigBankPanels;
    std::vector<engine::Handle<BigAdBankPanel>> bigAdBankPanels;
    std::vector<engine::Handle<BigFreeBankPanel>> bigFreeBankPanels;
};
