#pragma once
// A task about items to deliver or use ("item"): its texts and picture come
// from the first item, and it leads to the building that uses the item.

#include "User/EstateOrders/UserEstateJSONOrder.h"

#include <memory>
#include <optional>
#include <vector>

class UserEstateJSONInItemOrder : public UserEstateJSONOrder {
public:
    // The first item; none without one.
    std::shared_ptr<::Item> Item() const;

    std::string KeyParam1() const override;
    // Where the item can be got.
    std::string GenerateDesc() const override;
    std::string GenerateImage() const override;
    bool IsItemNeed(const Entity* entity, const ::Item* item) const override;
    // "end_item_contract": the production search with the shop check; else the building that uses the item.
    bool GetStarted() override;
    bool UpdateJSONData(const ServerEstateOrderData* data) override;
    void UpdateJSONDataByOther(const UserEstateJSONOrder* other) override;
    void GetIcon(engine::Image& image) const override { GetItemIcon(image, Item().get()); }

protected:
    std::shared_ptr<UserEstateJSONOrder> NewEmpty() const override { return std::make_shared<UserEstateJSONInItemOrder>(); }

private:
    std::optional<std::vector<std::shared_ptr<::Item>>> items;
};
