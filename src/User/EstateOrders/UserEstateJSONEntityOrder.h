#pragma once
// A task about buildings or objects ("entity"): its texts, picture and icon
// come from the first entity.

#include "User/EstateOrders/UserEstateJSONOrder.h"

#include <memory>
#include <optional>
#include <vector>

class UserEstateJSONEntityOrder : public UserEstateJSONOrder {
public:
    // The first entity; none without one.
    virtual std::shared_ptr<::Entity> Entity() const { return FirstOf(_entities); }

    std::string KeyParam1() const override;
    // The entity's name.
    std::string GenerateDesc() const override;
    std::string GenerateImage() const override;
    bool UpdateJSONData(const ServerEstateOrderData* data) override;
    void UpdateJSONDataByOther(const UserEstateJSONOrder* other) override;
    // The entity's icon inside the image's rectangle, the image itself transparent.
    void GetIcon(engine::Image& image) const override;

protected:
    std::shared_ptr<UserEstateJSONOrder> NewEmpty() const override { return std::make_shared<UserEstateJSONEntityOrder>(); }

private:
    std::optional<std::vector<std::shared_ptr<::Entity>>> _entities;
};
