#pragma once
// The keys tab's key pack: the player's bank position, bought in the store
// (the keys arrive with the purchase's server answer), or a crystal-priced
// shop entry bought on the spot.

#include "UI/Screens/MiniGames/ForestGame/MainWindow/Bariga/ForestKeyAbstractItemClip.h"

#include <memory>
#include <variant>

class ButtonTextIcon;
class ShopItemItem;
class UserBankItem;

class ForestKeyShopItemClip : public ForestKeyAbstractItemClip {
public:
    using Data = std::variant<std::shared_ptr<UserBankItem>, std::shared_ptr<ShopItemItem>>;

    void Init(ForestMainWindow* window, Data data);

    std::vector<ItemCount> rewardItems() const override;
    void Draw() override;
    void OnBtnClick() override;
    // Takes a new position and redraws the button when it differs.
    void UpdateUserBankItem(const std::shared_ptr<UserBankItem>& item);
    // Null unless the data is a bank position.
    std::shared_ptr<UserBankItem> BankItem() const;

    // Set with the layout.
    engine::Handle<ButtonTextIcon> buyButton;
    engine::Handle<engine::GameObject> salePanel;

private:
    void RedrawButton();
    void DrawShopEntryButton(ButtonTextIcon& button, const ShopItemItem& entry);
    void BuyShopEntry(const std::shared_ptr<ShopItemItem>& entry);
    std::shared_ptr<ShopItemItem> ShopEntry() const;

    Data _data;
};
