#pragma once
// The purchase adapter over the device's in-app purchasing service: connects
// to the store, fetches the store data of the bank's products (retrying for
// the missing ones), keeps the store's pending orders until the game server
// has credited them, starts purchases and sends subscription renewals.

#include "Platform/Mobile/Purchases/AbstractStorePurchases.h"
#include "Platform/Mobile/Purchases/IStoreController.h"
#include "Platform/Mobile/Purchases/MobileProduct.h"
#include "Platform/Mobile/Purchases/PurchaseReceipt.h"
#include "Platform/Mobile/Purchases/StorePlatform.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct BankItem;

class StoreIAP : public AbstractStorePurchases, public IStoreListener {
public:
    using ControllerSource = std::function<std::shared_ptr<IStoreController>()>;

    // One product fetch and its attempts.
    struct ProductFetchOperation {
        std::vector<ProductDefinition> AllDefinitions;
        std::vector<ProductDefinition> CurrentDefinitions;
        Callback SuccessCallback;
        FailAction FailCallback;
        // "initial" or "additional".
        std::string Context;
        std::int32_t RetryIndex = 0;
        std::int32_t AttemptNumber = 0;
        bool AttemptHandled = false;
    };

    // What the receipt data of a purchase is made for; the store stand-in's Google Play by default.
    static inline StorePlatform Platform = StorePlatform::Android;

    // `obtain` gives the application's store controller on the first Initialise;
    // the default is the purchasing service of this machine.
    explicit StoreIAP(ControllerSource obtain = nullptr);
    ~StoreIAP() override;

    std::string TAG() const override { return "[StoreIAP]: "; }
    void FetchAdditionalProducts(
        const std::vector<ProductDefinition>& needToLoad, Callback successCallback, FailAction failCallback) override;
    void InitiatePurchase(const std::string& productId, std::int32_t bankPosition) override;
    void Initialise() override;
    std::vector<std::string> GetRestoredPayments(const std::vector<std::string>& productIds) override;
    void ProcessingOne(const std::string& productId) override;
    std::shared_ptr<IStoreProduct> GetProduct(const std::string& productId) const override;
    void CheckNotProcessed() override;
    void Processing() override;

    // --- The purchasing service's events

    void OnStoreConnected() override;
    void OnStoreDisconnected(const std::string& failure) override;
    void OnProductsFetched(const std::vector<std::shared_ptr<StoreProduct>>& products) override;
    void OnProductsFetchFailed(const std::string& reason, const std::vector<ProductDefinition>& failed) override;
    void OnPurchasesFetched(const std::vector<Order>& pending, const std::vector<Order>& confirmed) override;
    void OnPurchasesFetchFailed(const std::string& reason, const std::string& message) override;
    void OnPurchasePending(const Order& order) override;
    void OnPurchaseConfirmed(const Order& order) override;
    void OnPurchaseFailed(const Order& failedOrder) override;
    void OnPurchaseDeferred(const Order& order) override;

    // --- What goes to the server

    struct ServerPurchaseData {
        std::optional<std::string> signature;
        std::optional<std::string> data;
        std::optional<std::string> transactionID;
    };
    // False, with what could be made, when the purchase may not be sent.
    static bool TryBuildServerPurchaseData(const std::shared_ptr<StoreProduct>& product,
        const std::optional<PurchaseReceipt>& receipt, const std::optional<std::string>& orderTransactionId,
        ServerPurchaseData& out);
    // The product's metadata as JSON text; none when it cannot be written.
    static std::optional<std::string> SerializeProductMetadata(
        const std::shared_ptr<StoreProduct>& product, const std::string& productId);
    // The build's 11-character salt of the Windows-store receipt hash (FARM_WSTORE_SALT overrides it).
    static const std::string& WindowsStoreSalt();

    // One definition per product id of the catalogue, the first entry's.
    static std::vector<ProductDefinition> BuildProductDefinitions(const std::vector<BankItem>& bankItems);
    static std::shared_ptr<StoreProduct> GetOrderProduct(const std::shared_ptr<IStoreController>& controller, const Order& order);

    // Transaction ids sent to the server in this run.
    std::vector<std::string> EndedTransactionIDs;

private:
    void EnsureController();
    void ConnectStore();
    void LogRequestedCatalog(const std::string& prefix, const std::vector<ProductDefinition>& definitions) const;
    void LogStoreCatalog(const std::string& prefix) const;
    void StartInitialProductFetch(const std::vector<ProductDefinition>& definitions);
    void FetchPurchasesForInitialization();
    void StartProductFetchWithRetry(
        std::vector<ProductDefinition> definitions, const std::string& context, Callback successCallback, FailAction failCallback);
    void ExecuteProductFetchAttempt(const std::shared_ptr<ProductFetchOperation>& operation);
    void HandleProductFetchAttemptResult(const std::string& source);
    std::vector<ProductDefinition> GetMissingProducts(const std::vector<ProductDefinition>& expected) const;
    void ScheduleProductFetchRetry(const std::shared_ptr<ProductFetchOperation>& operation,
        const std::vector<ProductDefinition>& missing, const std::string& reason);
    void CompleteProductFetchSuccess(const std::shared_ptr<ProductFetchOperation>& operation);
    void CompleteProductFetchFailure(const std::shared_ptr<ProductFetchOperation>& operation, const std::string& error);
    void CachePendingOrder(const Order& order);
    Order GetPendingOrder(const std::string& productId) const;
    void CheckSubscriptionNeedToRenew(const std::vector<Order>& pending, const std::vector<Order>& confirmed);
    void RenewSubscription(const Order& order, const std::string& productId);
    bool IsEnded(const std::string& transactionId) const;
    void Log(const std::string& text) const;
    void Warn(const std::string& text) const;
    void Error(const std::string& text) const;

    ControllerSource _obtain;
    std::shared_ptr<IStoreController> _controller;
    std::int32_t _inProcessingCount = 0;
    mutable std::map<std::string, std::shared_ptr<MobileProduct>, std::less<>> _mobileProductsCache;
    std::vector<Order> _pendingOrders;
    bool _eventsSubscribed = false;
    bool _storeConnected = false;
    bool _waitingForInitialConnection = false;
    bool _waitingForInitialPurchases = false;
    static constexpr std::array<int, 4> _productFetchRetryDelays{1, 2, 5, 10};
    std::shared_ptr<ProductFetchOperation> _activeProductFetch;
    // Sent as "userId"; nothing sets it.
    std::string _userId;
};
