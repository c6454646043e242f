#pragma once
// The keys tab's real-money key pack: the player's bank position, bought in
// the store; the keys arrive with the purchase's server answer.

#include "UI/Screens/MiniGames/ForestGame/MainWindow/Bariga/ForestKeyAbstractItemClip.h"

class ButtonTextIcon;
class UserBankItem;

class ForestKeyShopItemClip : public ForestKeyAbstractItemClip {
public:
    void Init(ForestMainWindow* window, std::shared_ptr<UserBankItem> data);

    std::vector<ItemCount> rewardItems() const override;
    void Draw() override;
    void OnBtnClick() override;
    // Takes a new position and redraws the button when it differs.
    void UpdateUserBankItem(const std::shared_ptr<UserBankItem>& item);
    const std::shared_ptr<UserBankItem>& BankItem() const { return _data; }

    // Set with the layout.
    engine::Handle<ButtonTextIcon> buyButton;
    engine::Handle<engine::GameObject> salePanel;

private:
    void RedrawButton();

    std::shared_ptr<UserBankItem> _data;
};
