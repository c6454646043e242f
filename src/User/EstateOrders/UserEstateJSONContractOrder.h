#pragma once
// A task about contracts ("contr"): its texts, picture and icon come from the
// first contract's result, and it leads to where that contract is produced.

#include "User/EstateOrders/UserEstateJSONOrder.h"

#include <memory>
#include <optional>
#include <vector>

class FarmContract;

class UserEstateJSONContractOrder : public UserEstateJSONOrder {
public:
    // The first contract; none without one.
    std::shared_ptr<FarmContract> Contract() const;

    // The result item's name.
    std::string KeyParam1() const override;
    // The count shown in the text; "" for 0.
    std::string KeyParam2() const override;
    std::string GenerateDesc() const override;
    std::string GenerateImage() const override;
    // The entity is the contract's building and the item its result.
    bool IsItemNeed(const Entity* entity, const Item* item) const override;
    // The production search for the contract, without the shop check.
    bool GetStarted() override;
    bool UpdateJSONData(const ServerEstateOrderData* data) override;
    void UpdateJSONDataByOther(const UserEstateJSONOrder* other) override;
    void GetIcon(engine::Image& image) const override;

protected:
    std::shared_ptr<UserEstateJSONOrder> NewEmpty() const override { return std::make_shared<UserEstateJSONContractOrder>(); }

private:
    std::shared_ptr<Item> ResultItem() const;

    std::optional<std::vector<std::shared_ptr<FarmContract>>> contracts;
    int count = 0;
};
