/*
 * Plays the Huawei store in memory and answers within the call itself, through the handlers stored
 * earlier or the callbacks passed with the request. Fetched products fill a cache that
 * CachedProductInfo reads, and a successful buy adds an entry to Owned that stays until
 * ConsumePurchase gets its token. The handlers have to be set before Start and BuyProduct, since
 * an outcome without a handler is dropped.
 */
#include "Platform/Mobile/Purchases/FakeHuaweiPurchaseService.h"

#include "Platform/Mobile/Purchases/FakeStoreController.h"
#include "Platform/Mobile/Purchases/StoreFakeProduct.h"

#include <algorithm>
#include <chrono>

// The clock in the prefix keeps the orders of separate runs apart, because the order count starts
// from zero in each new object.
FakeHuaweiPurchaseService::FakeHuaweiPurchaseService()
    : OrderPrefix("HW.fake-"
          + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(
              std::chrono::system_clock::now().time_since_epoch())
                  .count())
          + "-")
{
}

void FakeHuaweiPurchaseService::SetInitHandlers(Done initialized, Failed failed)
{
    _initialized = std::move(initialized);
    _initFailed = std::move(failed);
}

void FakeHuaweiPurchaseService::SetBuyHandlers(
    std::function<void(const HuaweiPurchase&)> succeeded, std::function<void(int code)> failed)
{
    _bought = std::move(succeeded);
    _buyFailed = std::move(failed);
}

void FakeHuaweiPurchaseService::Start()
{
    Calls.emplace_back("Start");
    if (FailStart) {
        if (_initFailed) {
            _initFailed("HMS core missing");
        }
    } else if (_initialized) {
        _initialized();
    }
}

void FakeHuaweiPurchaseService::ObtainProductInfo(const std::vector<std::string>& productIds,
    std::function<void(const std::vector<HuaweiProductInfoResult>&)> success, Failed failure)
{
    std::string call = "ObtainProductInfo";
    for (const std::string& id : productIds) {
        call += " " + id;
    }
    Calls.push_back(call);
    if (FailProductInfo) {
        failure("product info unavailable");
        return;
    }
    HuaweiProductInfoResult result;
    for (const std::string& id : productIds) {
        HuaweiProductInfo info{id, StoreFakeProduct::TierPrice(id), HuaweiProductInfo::CONSUMABLE, {}, "USD", {}, id};
        // The cache takes its copy before the next line moves the info away; a repeated fetch
        // replaces the cached entry.
        _products.insert_or_assign(id, info);
        result.Products.push_back(std::move(info));
    }
    success({result});
}

std::optional<HuaweiProductInfo> FakeHuaweiPurchaseService::CachedProductInfo(const std::string& productId) const
{
    auto found = _products.find(productId);
    return found != _products.end() ? std::optional(found->second) : std::nullopt;
}

void FakeHuaweiPurchaseService::BuyProduct(const std::string& productId)
{
    Calls.push_back("BuyProduct " + productId);
    if (BuyFailure) {
        if (_buyFailed) {
            _buyFailed(*BuyFailure);
        }
        return;
    }
    // The count rises before use: with the prefix "HW.fake-5-" the first order is "HW.fake-5-1"
    // and its token "token-HW.fake-5-1".
    const std::string order = OrderPrefix + std::to_string(++_orders);
    const HuaweiPurchase purchase{productId, order, "token-" + order, FakeStoreController::Sign(order)};
    // Owned is filled before the handler runs, so a handler that consumes the purchase at once
    // finds it there.
    Owned.push_back(purchase);
    if (_bought) {
        _bought(purchase);
    }
}

void FakeHuaweiPurchaseService::ObtainOwnedPurchases(std::function<void(const std::vector<HuaweiPurchase>&)> answer)
{
    Calls.emplace_back("ObtainOwnedPurchases");
    answer(Owned);
}

void FakeHuaweiPurchaseService::ConsumePurchase(const std::string& purchaseToken)
{
    Calls.push_back("ConsumePurchase " + purchaseToken);
    // A token that matches nothing leaves Owned as it is.
    std::erase_if(Owned, [&purchaseToken](const HuaweiPurchase& owned) { return owned.PurchaseToken == purchaseToken; });
}
