#pragma once
// The base of the in-app purchase adapters: the one object through which the
// game buys a bank position for real money in the device's store. It keeps the
// store's readiness (initialised once, the bank's products refreshed), the
// outcome actions of running purchases per product and the products whose
// purchase waits for the server; the adapter fills in the store's own steps.
// Main thread only; shared, so that late store answers never reach a dead one.

#include "Network/Logs/ServerLogs.h"
#include "Platform/Mobile/Purchases/ProductDefinition.h"
#include "Platform/Mobile/Purchases/PurchaseHandler.h"

#include "engine/core/Promise.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class IStoreProduct;
class UserBankItem;
struct BankItem;

class AbstractStorePurchases : public std::enable_shared_from_this<AbstractStorePurchases> {
public:
    using Callback = std::function<void()>;
    using FailAction = std::function<void(const std::string&)>;

    // Held for half a second from a tap on a buy button, against a second tap.
    static constexpr std::string_view PAYMENT_LOCK_KEY = "payment";
    static constexpr std::string_view WAIT_LOCK_KEY = "StoreIAP ShowLoaderAndWaitForInitAndRefresh";

    AbstractStorePurchases();
    virtual ~AbstractStorePurchases() = default;
    AbstractStorePurchases(const AbstractStorePurchases&) = delete;
    AbstractStorePurchases& operator=(const AbstractStorePurchases&) = delete;

    // --- The store's own steps

    virtual std::string TAG() const = 0;
    // Fetches the store data of the products, then calls one of the two.
    virtual void FetchAdditionalProducts(
        const std::vector<ProductDefinition>& needToLoad, Callback successCallback, FailAction failCallback) = 0;
    virtual void InitiatePurchase(const std::string& productId, std::int32_t bankPosition) = 0;
    // Ends by calling SetInitialized or SetInitializeFailed.
    virtual void Initialise() = 0;
    // Those of the products the store holds an owned or pending purchase of.
    virtual std::vector<std::string> GetRestoredPayments(const std::vector<std::string>& productIds) = 0;
    // Sends the product's pending purchase to the server.
    virtual void ProcessingOne(const std::string& productId) = 0;
    // None while the store does not know the product.
    virtual std::shared_ptr<IStoreProduct> GetProduct(const std::string& productId) const = 0;
    // Finds the store's purchases that wait for the server and sends them.
    virtual void CheckNotProcessed() = 0;
    // False: a refresh that had to fetch products is followed by a second pass.
    virtual bool RefreshProductOnce() const { return false; }
    // The products whose purchase waits for the server.
    virtual std::vector<std::string> GetNotProcessed() const { return NotProcessed; }
    // One ProcessingOne per waiting product.
    virtual void Processing();

    // --- Readiness

    // Starts the store's initialisation unless it runs or is done; resolved once, never rejected.
    engine::Promise<void> StartInitialize();
    void SetInitialized();
    // Tries again a second later, for as long as the game runs.
    void SetInitializeFailed(const std::string& error);
    bool IsInited() const;
    // Initialised, and the latest refresh (if any) resolved.
    bool IsInitedAndRefreshed() const;
    // Fetches the store data of the bank's products the store does not know
    // yet; joins a refresh that is running.
    virtual engine::Promise<void> RefreshProducts();
    // A new promise, settled when the store is ready; rejected when the
    // player's time limit passes first, which also tells the player.
    engine::Promise<void> OnInitedAndRefreshed();
    // The same behind the loader, which the player may tap to give up.
    engine::Promise<void> ShowLoaderAndWaitForInitAndRefresh();

    // --- Purchases

    // Buys the product for the bank position once the store is ready; a later
    // purchase of the same product replaces the actions. The outcome comes
    // through the actions, either of which may be empty; none runs when the
    // store never got ready.
    virtual void MakePurchase(const std::string& productId, const UserBankItem& bankItem, const std::string& referer,
        const std::optional<ServerLogs::Params>& parametres, Callback complete, Callback error);
    void ExecSuccessCallback(const std::string& productId);
    void ExecErrorCallback(const std::string& productId);
    // The given products the store holds a purchase of, after sending what waits.
    engine::Promise<std::vector<std::string>> RestorePayments(const std::vector<std::string>& productIds);
    // After loading and after a soft reload: refresh, then send what waits.
    virtual void OnGameLoad();

    // The store product of a catalogue entry.
    static ProductDefinition DefinitionOf(const BankItem& item);
    // "id:Type, id:Type"
    static std::string JoinDefinitions(const std::vector<ProductDefinition>& definitions);

    std::shared_ptr<PurchaseHandler> Handler;
    std::vector<std::string> NotProcessed;

protected:
    // Adds the product unless it waits already.
    void AddNotProcessed(const std::string& productId);
    void RemoveNotProcessed(const std::string& productId);

private:
    void Refresh(engine::Promise<void> promise);
    void OnAdditionalProductsFetched(engine::Promise<void> promise, const std::vector<ProductDefinition>& collected);
    std::vector<ProductDefinition> Unknown(const std::vector<ProductDefinition>& definitions) const;
    void StartInitTimeLimit(engine::Promise<void> result) const;
    // Removes the product's pair and runs one of its actions.
    void RunCallback(const std::string& productId, bool succeeded);
    void Log(const std::string& text) const;

    engine::Promise<void> _initPromise;
    bool _initializing = false;
    std::optional<engine::Promise<void>> _refreshProductsPromise;
    bool _isRefreshing = false;
    std::map<std::string, std::pair<Callback, Callback>, std::less<>> _productCallback;
};
