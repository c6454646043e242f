#pragma once
// A bought, timed VIP status: while it runs its properties raise the
// order-board and car-order prizes and shorten production.

#include "User/Offers/UserOffer.h"
#include "User/Offers/VipProperty.h"

#include "engine/json/OrderedMap.h"

#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>

struct ServerOfferVip;

class UserOfferVip : public UserOffer {
public:
    using UserOffer::UserOffer;

    std::map<int, std::shared_ptr<VipProperty>> all;
    // The property types the plain record is read for.
    std::array<int, 5> needTypes{1, 2, 3, 4, 5};
    bool Bought = false;

    std::string ClassName() const override { return "UserOfferVip"; }
    void Update(const nlohmann::ordered_json& data) override;
    bool isActive() const { return Bought && TimeLeft() > 0; }
    std::shared_ptr<VipProperty> getByType(int type) const;

    // Each answers 0 while the status is not active, unless `isUnActive` asks
    // for what the offer would give.
    int getExtraOrderBoardCoins(bool isUnActive) const { return Advantage(VipProperty::EXTRA_ORDER_BOARD_COINS, isUnActive); }
    int getExtraOrderBoardExp(bool isUnActive) const { return Advantage(VipProperty::EXTRA_ORDER_BOARD_EXP, isUnActive); }
    int getExtraOrderBoardCoinsMult(bool isUnActive) const
    {
        return Advantage(VipProperty::EXTRA_ORDER_BOARD_COINS_MULT, isUnActive);
    }
    // Only production buildings, fields and animal pens speed up.
    int getProductionAcceleration(const std::string& entityType, bool isUnActive) const;

protected:
    // Stores a new property of each type that "b" holds, replacing older ones.
    void StoreProperties(std::span<const int> types, const engine::json::OrderedMap<int, int>& values);

private:
    int Advantage(int type, bool isUnActive) const;
};
