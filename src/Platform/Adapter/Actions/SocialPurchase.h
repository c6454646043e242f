#pragma once
// What a payment and a subscription in the network's own currency both carry:
// the bank position shown in the network's dialog, its price and the context
// of the purchase. Each of the two is its own action type, so an adapter
// accepts one without the other.

#include "Platform/Adapter/Actions/ISocialAction.h"

#include "engine/json/Value.h"

#include <optional>
#include <string>

class SocialPurchase : public ISocialAction {
public:
    SocialPurchase(std::string pname, std::string pdesc, std::string pid, float amt, engine::json::Value otherParams);

    // Shown in the network's payment dialog.
    std::string Pname;
    std::string Pdesc;
    // The bank position's id in decimal.
    std::string Pid;
    // The price in the network's currency (on Facebook the item count).
    float Amt = 0;
    // The fourth argument of the Facebook payment call; nothing sets it.
    std::optional<std::string> Xbank;
    // The purchase's context ("ref", "lvl", "loc", "bk_ref"); no page receives it.
    engine::json::Value OtherParams;
};
