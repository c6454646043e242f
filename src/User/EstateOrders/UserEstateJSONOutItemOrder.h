#pragma once
// A task about items to produce ("out_item"): its texts and picture come from
// the first item, and it leads to where that item is produced.

#include "User/EstateOrders/UserEstateJSONOrder.h"

#include <memory>
#include <optional>
#include <vector>

class UserEstateJSONOutItemOrder : public UserEstateJSONOrder {
public:
    // The first item; none without one.
    std::shared_ptr<::Item> Item() const;

    std::string KeyParam1() const override;
    // The item's advanced description.
    std::string GenerateDesc() const override;
    std::string GenerateImage() const override;
    bool IsItemNeed(const Entity* entity, const ::Item* item) const override;
    // The production search for the item, with the shop check.
    bool GetStarted() override;
    bool UpdateJSONData(const ServerEstateOrderData* data) override;
    void UpdateJSONDataByOther(const UserEstateJSONOrder* other) override;
    void GetIcon(engine::Image& image) const override { GetItemIcon(image, Item().get()); }

protected:
    std::shared_ptr<UserEstateJSONOrder> NewEmpty() const override { return std::make_shared<UserEstateJSONOutItemOrder>(); }

private:
    std::optional<std::vector<std::shared_ptr<::Item>>> items;
};
