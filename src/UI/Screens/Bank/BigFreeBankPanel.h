#pragma once
// A big free pack of the bank row: its first item on its background, taken
// with one tap and shown with the reward header.

#include "UI/Screens/Bank/BigGiftBankPanel.h"

class BigFreeBankPanel : public BigGiftBankPanel {
public:
    void Init(BankScreen& window, Pack userBankPackItem, int tileXPosition, int tileGeneralXPosition) override;
    void OnBtnClick() override;
};
