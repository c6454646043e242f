/*
 * Gives the answers of a build without a store: refreshing succeeds at once, no product is known
 * and buying fails before the call returns.
 */
#include "Platform/Mobile/Purchases/MobilePurchases.h"

#include "Platform/Mobile/Purchases/IStoreProduct.h"

#include "engine/core/Log.h"

engine::Promise<void> MobilePurchases::RefreshProducts()
{
    // Already resolved, so code chained to it still goes on.
    return engine::Promise<void>::Resolved();
}

std::shared_ptr<IStoreProduct> MobilePurchases::GetProduct(const std::string&) const
{
    return nullptr;
}

void MobilePurchases::MakePurchase(const std::string& productId, const UserBankItem&, const std::string&,
    const std::optional<ServerLogs::Params>&, Callback, Callback error)
{
    engine::Log::Write(engine::LogLevel::Error, "MakePurchase failed: product is not loaded: " + productId);
    if (error) {
        error();
    }
}
