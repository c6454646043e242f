#pragma once
// The game server's rule for a store purchase ("payment"): the position "pos"
// must be one of the player record's "bank", and the purchase that of its
// store product. The Google Play form carries the purchase data ("data") and
// the store's signature of it ("sign"), checked with the store's test key; the
// Huawei form names its "orderId", "purchase_token", "productId" and the
// position's "uni_pos". A transaction is credited once: the position's items
// are added and sent under "payment", the position under "payment_pos"; an
// offer selling the position may refuse it or change with it
// (OfferPaymentRules). A refused purchase changes nothing and gets the error answer.

#include "tools/devserver/JsonFields.h"

#include <string>

namespace devserver {

class PaymentRules {
public:
    static constexpr const char* DefaultStoreKey = "farmstoretestkey";
    static constexpr const char* StoreKeyVariable = "FARM_STORE_TEST_KEY";
    // The client's build prefix of store products when the record names none.
    static constexpr const char* DefaultProductPrefix = "ga_";

    explicit PaymentRules(std::string storeKey);
    // FARM_STORE_TEST_KEY, else the default, as the client's store stand-in reads it.
    static std::string StoreKeyFromEnvironment();

    Json Pay(Json& record, const Json& request) const;

private:
    // The credited transaction, or the refusal's text.
    std::string GoogleTransaction(const Json& request, const std::string& productId, std::string& refusal) const;
    static std::string HuaweiTransaction(
        const Json& request, const Json& position, const std::string& productId, std::string& refusal);

    std::string _storeKey;
};

} // namespace devserver
