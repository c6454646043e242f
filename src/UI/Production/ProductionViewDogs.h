#pragma once
// The panel of an animal house (told on the dogs house; the hedgehogs,
// squirrels and bee houses derive from it): no contracts to start, but a
// cell that buys the next animal, a shop button for the resource source the
// animals gather from, the premium speed-up of the gathering and the house's
// stars. While the house cannot work its slot cells and buttons are hidden.

#include "UI/Production/ProductionView.h"

#include <memory>
#include <string_view>

class MapObjectAnimalCollectorHouse;
class ShopItemEntity;
class UserAnimalCollectorBase;

class ProductionViewDogs : public ProductionView {
public:
    // Set on the template.
    engine::Handle<engine::GameObject> boost;
    engine::Handle<BasicButton> option1Btn;

    // The house has at least one animal and one resource source.
    virtual bool CanWork() const;
    virtual std::shared_ptr<ShopItemEntity> ShopTargetItem() const;
    // Fewer animals than the house's level allows.
    bool CanBuyNext() const;
    void OpenShop();
    std::shared_ptr<UserAnimalCollectorBase> Collector() const;

    // Buys the next animal: the contract is not used.
    void TryRunContract(std::shared_ptr<::Contract> contract) override;
    void SpeedUpContract() override;
    void SetupBoost() override;
    void InitPages(int page) override;
    void InitContracts(int starting) override;
    void RebuildSlots() override;

protected:
    void OnDestroy() override;
    MapObjectAnimalCollectorHouse* House() const;
    // The code of the resource source the shop button offers.
    virtual std::string_view ShopTargetCode() const;
    // The buy cell also waits for the house's first slot.
    virtual bool BuyNeedsSlot() const { return true; }

private:
    void InitBuyCell();
    void InitShopButton();
    void ShowBuyMore(bool canWork);

    engine::Disposable _optionClick;
    engine::Disposable _buyMoreClick;
};
