#pragma once
// A task about a list of items whose first item gives its name, picture and
// icon; the kinds differ in which list of the task record they read and where
// the task leads.

#include "User/EstateOrders/UserEstateJSONOrder.h"

#include <memory>
#include <optional>
#include <vector>

class UserEstateJSONItemOrder : public UserEstateJSONOrder {
public:
    // The first item; none without one.
    std::shared_ptr<::Item> Item() const { return FirstOf(items); }

    std::string KeyParam1() const override;
    std::string GenerateImage() const override;
    bool IsItemNeed(const Entity* entity, const ::Item* item) const override;
    bool UpdateJSONData(const ServerEstateOrderData* data) override;
    // Takes the other's items only from a task of the same kind.
    void UpdateJSONDataByOther(const UserEstateJSONOrder* other) override;
    void GetIcon(engine::Image& image) const override { GetItemIcon(image, Item().get()); }

protected:
    // The kind's list in the task record; none when the record has none.
    virtual const std::optional<std::vector<int>>& ItemIds(const ServerEstateOrderData& data) const = 0;

private:
    std::optional<std::vector<std::shared_ptr<::Item>>> items;
};
