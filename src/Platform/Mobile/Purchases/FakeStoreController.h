#pragma once
// The purchasing service of a machine without a store: it records every call
// and answers as the test or the demo scripts it. By default it connects,
// knows every product asked for at its catalogue tier's price and reports a
// purchase pending at once, with a Google Play receipt whose purchase data is
// signed with the store's test key, which the development server checks.
// FARM_STORE_ANSWER makes it answer as a store whose player or bank does
// otherwise: "pay" (the default), "cancel" (the payment sheet is closed),
// "decline" (the payment is refused), "defer" (the purchase waits for an
// approval), "hold" (the sheet stays open and nothing is reported) or
// "unavailable" (the store never connects). The game's stand-in keeps its
// pending orders in the device's settings, as a store keeps the orders a
// closed game left unfinished and reports them again at the next start.

#include "Platform/Mobile/Purchases/IStoreController.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class FakeStoreController : public IStoreController {
public:
    enum class ConnectAnswer { Connected, Disconnected, Throws, Silent };
    enum class PurchaseAnswer { Pending, Confirmed, Failed, Deferred, Held };

    static constexpr std::string_view DEFAULT_TEST_KEY = "farmstoretestkey";
    static constexpr const char* TEST_KEY_VARIABLE = "FARM_STORE_TEST_KEY";
    static constexpr const char* ANSWER_VARIABLE = "FARM_STORE_ANSWER";
    static constexpr std::string_view ORDERS_KEY = "fake_store_orders";

    FakeStoreController();

    // The key the receipts are signed with: FARM_STORE_TEST_KEY, else the default.
    static const std::string& TestKey();
    // The lowercase hexadecimal MD5 of the purchase data followed by the key.
    static std::string Sign(std::string_view purchaseData);

    void SetListener(IStoreListener* listener) override { _listener = listener; }
    engine::Promise<void> Connect() override;
    void FetchProducts(const std::vector<ProductDefinition>& definitions) override;
    void FetchPurchases() override;
    std::vector<std::shared_ptr<StoreProduct>> GetProducts() const override;
    std::shared_ptr<StoreProduct> GetProductById(const std::string& productId) const override;
    std::vector<IStoreListener::Order> GetOrders() const override { return _orders; }
    void PurchaseProduct(const std::string& productId) override;
    void ConfirmPurchase(const IStoreListener::Order& order) override;
    bool SetStorePromotionVisibility(const std::string& productId, bool visible) override;

    // An order of the product as the store would make it, with a signed receipt.
    IStoreListener::Order MakeOrder(const std::string& productId, StoreOrder::Kind kind);
    // Tells the listener about an order as the store would.
    void Deliver(const IStoreListener::Order& order);
    // Makes a product known to the store without a fetch.
    void AddProduct(const ProductDefinition& definition);
    // Scripts the store as one of FARM_STORE_ANSWER's names; false for a name it does not know.
    bool Answer(std::string_view name);

    // --- The script

    ConnectAnswer Connecting = ConnectAnswer::Connected;
    // Fetches a product stays unknown for; below 0, every fetch.
    std::map<std::string, int, std::less<>> MissingFetches;
    // Fetches that fail as a whole, counted down.
    int FailingFetches = 0;
    bool FailPurchasesFetch = false;
    PurchaseAnswer Purchasing = PurchaseAnswer::Pending;
    // Why a failed purchase failed, as the store names it and tells it.
    std::string FailureReason = "UserCancelled";
    std::string FailureDetails = "the player closed the payment sheet";
    // Transaction ids are this followed by a count; unique per run by default.
    std::string TransactionPrefix;
    // Pending orders outlive the run, under ORDERS_KEY.
    bool KeepsOrders = false;
    // Every call, in order: "Connect", "FetchProducts a,b", "FetchPurchases",
    // "PurchaseProduct a", "ConfirmPurchase t", "SetStorePromotionVisibility a".
    std::vector<std::string> Calls;

private:
    bool IsMissing(const std::string& productId);
    // Once, on the first connect, when the device's settings are there.
    void LoadKeptOrders();
    void KeepPendingOrders() const;

    IStoreListener* _listener = nullptr;
    std::map<std::string, std::shared_ptr<StoreProduct>, std::less<>> _products;
    std::vector<IStoreListener::Order> _orders;
    int _transactions = 0;
    bool _keptOrdersLoaded = false;
};
