#pragma once
// The store purchases of the mobile build. This build has no store: there are
// no products to refresh, no post-load steps to run, and every purchase fails
// at once because the store knows no product. A store's adapter replaces the
// bodies.

#include "Network/Logs/ServerLogs.h"

#include "engine/core/Promise.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class IStoreProduct;
class UserBankItem;

class MobilePurchases {
public:
    using Callback = std::function<void()>;

    virtual ~MobilePurchases() = default;

    // Starts the store's initialisation; nothing waits for it.
    virtual void StartInitialize() {}
    // Refreshes the store's products, then runs the store's post-load steps.
    virtual void OnGameLoad() {}
    // Registers the bank's store products anew (UserBank::BankItems).
    virtual engine::Promise<void> RefreshProducts();
    // The store's product; none while the store does not know it.
    virtual std::shared_ptr<IStoreProduct> GetProduct(const std::string& productId) const;
    // Buys the product for the bank position; exactly one of the callbacks runs,
    // `error` on failure and on cancel.
    virtual void MakePurchase(const std::string& productId, const UserBankItem& bankItem, const std::string& referer,
        const std::optional<ServerLogs::Params>& parameters, Callback complete, Callback error);
};
