/*
 * Receives the outcome of what IStoreController is asked to do: FetchProducts, FetchPurchases and
 * PurchaseProduct return nothing themselves, and their results come back through these calls. The
 * controller takes the listener as a plain pointer, so an implementation must detach itself before
 * it is destroyed.
 */
#pragma once
// What the purchasing service tells its adapter, always on the main thread.

#include "Platform/Mobile/Purchases/ProductDefinition.h"
#include "Platform/Mobile/Purchases/StoreOrder.h"
#include "Platform/Mobile/Purchases/StoreProduct.h"

#include <memory>
#include <string>
#include <vector>

class IStoreListener {
public:
    using Order = std::shared_ptr<StoreOrder>;

    virtual ~IStoreListener() = default;

    virtual void OnStoreConnected() = 0;
    virtual void OnStoreDisconnected(const std::string& failure) = 0;
    virtual void OnProductsFetched(const std::vector<std::shared_ptr<StoreProduct>>& products) = 0;
    virtual void OnProductsFetchFailed(const std::string& reason, const std::vector<ProductDefinition>& failed) = 0;
    // Pending orders still have to be finished with IStoreController::ConfirmPurchase; confirmed
    // ones do not.
    virtual void OnPurchasesFetched(const std::vector<Order>& pending, const std::vector<Order>& confirmed) = 0;
    virtual void OnPurchasesFetchFailed(const std::string& reason, const std::string& message) = 0;
    virtual void OnPurchasePending(const Order& order) = 0;
    virtual void OnPurchaseConfirmed(const Order& order) = 0;
    virtual void OnPurchaseFailed(const Order& failedOrder) = 0;
    virtual void OnPurchaseDeferred(const Order& order) = 0;
};
