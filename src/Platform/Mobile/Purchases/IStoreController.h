#pragma once
// The device's in-app purchasing service as the store adapter uses it: one
// controller per application. Its answers come through the listener.

#include "Platform/Mobile/Purchases/IStoreListener.h"

#include "engine/core/Promise.h"

#include <memory>
#include <string>
#include <vector>

class IStoreController {
public:
    virtual ~IStoreController() = default;

    // The listener must outlive its attachment; null detaches.
    virtual void SetListener(IStoreListener* listener) = 0;

    // Resolved when the connect call has returned; the connection itself is
    // reported through the listener. May throw, or be rejected.
    virtual engine::Promise<void> Connect() = 0;
    // Without the service's own retries.
    virtual void FetchProducts(const std::vector<ProductDefinition>& definitions) = 0;
    virtual void FetchPurchases() = 0;
    virtual std::vector<std::shared_ptr<StoreProduct>> GetProducts() const = 0;
    // None when the store does not know the product.
    virtual std::shared_ptr<StoreProduct> GetProductById(const std::string& productId) const = 0;
    // Every order the service knows, pending, confirmed and others.
    virtual std::vector<IStoreListener::Order> GetOrders() const = 0;
    virtual void PurchaseProduct(const std::string& productId) = 0;
    // Finishes a pending order at the store.
    virtual void ConfirmPurchase(const IStoreListener::Order& order) = 0;
    // The App Store's promotion extension; false where the store has none.
    virtual bool SetStorePromotionVisibility(const std::string& productId, bool visible) = 0;
};
