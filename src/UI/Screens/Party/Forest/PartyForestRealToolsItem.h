#pragma once
// The tool pack sold for real money: the bank's purchase button of its
// position; the contents come with the purchase's answer.

#include "UI/Screens/Party/Forest/PartyForestToolsItem.h"

class UserBankItem;

class PartyForestRealToolsItem : public PartyForestToolsItem {
public:
    // Set with the layout: the "sale" label.
    engine::Text* _bestValue = nullptr;

    void Init(PartyForestWindow* window, std::shared_ptr<PartyForestPack> pack) override;
    void Draw() override;
    void OnBuyClick() override;

private:
    std::shared_ptr<UserBankItem> _bankItem;
};
