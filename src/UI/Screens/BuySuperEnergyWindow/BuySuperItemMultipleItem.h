#pragma once
// A super offer row of several rewards: the first large, the others in a drop list.

#include "UI/Screens/BuySuperEnergyWindow/BuySuperEnergyItem.h"

class BankDropItemsPanel;
class ItemCountView;

class BuySuperItemMultipleItem : public BuySuperEnergyItem {
public:
    static constexpr const char* IconBankPath = "Bank/";

    static BuySuperItemMultipleItem* On(engine::GameObject* node);

    engine::Handle<ItemCountView> _itemCountView;
    engine::Handle<BankDropItemsPanel> bankDropItemsPanel;

protected:
    void Bind(engine::GameObject& node) override;
    void ShowReward(const OfferBuyTimePositionData& it) override;
    void ShowEmpty() override;
};
