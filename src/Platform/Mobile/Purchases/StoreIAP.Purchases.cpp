/*
 * Carries store orders to the game server and closes them with the store. A pending order is
 * cached in _pendingOrders, its product is queued once initialisation is done, and ProcessingOne
 * sends it; the store is told to confirm only after the server's success. EndedTransactionIDs
 * keeps a sent transaction from being chosen again, and _inProcessingCount holds back further
 * processing while a send is open. Subscription renewals take a separate path that sends the data
 * but neither confirms the order nor touches the queue.
 */
#include "Platform/Mobile/Purchases/StoreIAP.h"

#include "Game.h"
#include "Platform/Mobile/Purchases/StoreIAPExt.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Log.h"
#include "engine/json/Mapper.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

constexpr std::string_view DEFAULT_WINDOWS_STORE_SALT = "farmwstore1";
constexpr const char* WINDOWS_STORE_SALT_VARIABLE = "FARM_WSTORE_SALT";

// Unsupported leaves the switch and shares the last return, so a value outside the enumeration
// prints the same word.
const char* Answer(StoreAnswer answer)
{
    switch (answer) {
    case StoreAnswer::True:
        return "True";
    case StoreAnswer::False:
        return "False";
    case StoreAnswer::Unsupported:
        break;
    }
    return "Unsupported";
}

// Only the first cart entry counts. An empty text stands for "no product", and callers test for
// it.
std::string OrderProductId(const IStoreListener::Order& order)
{
    return order != nullptr && !order->Cart.empty() ? order->Cart.front() : std::string();
}

// The order's own transaction id, none when the store gave it none.
std::optional<std::string> OrderTransaction(const IStoreListener::Order& order)
{
    // An empty id is turned into none, so that TryBuildServerPurchaseData falls back to the
    // receipt's transaction id.
    return order != nullptr && order->Info && !order->Info->TransactionID.empty()
        ? std::optional(order->Info->TransactionID)
        : std::nullopt;
}

// The parts are joined without separators, and their order is part of the result: session key 42,
// uid "7" and transaction "T1" give "427T1" followed by the salt. A missing part adds nothing.
std::string WindowsStoreHash(const std::optional<std::string>& transactionID)
{
    std::string text = Game::SessionKey ? std::to_string(*Game::SessionKey) : std::string();
    text += Game::User != nullptr ? Game::User->Uid() : std::string();
    text += transactionID.value_or(std::string());
    text += StoreIAP::WindowsStoreSalt();
    return Utils::Hash(text);
}

} // namespace

// --- Pending orders

void StoreIAP::CachePendingOrder(const Order& order)
{
    if (order == nullptr) {
        return;
    }
    const std::string transaction = order->TransactionID();
    // The store may report one order several times, by event and by fetch, so a known transaction
    // is not added twice. Orders with an empty transaction id can't be told apart and are added
    // each time.
    const bool cached = !transaction.empty()
        && std::any_of(_pendingOrders.begin(), _pendingOrders.end(),
            [&transaction](const Order& known) { return known->TransactionID() == transaction; });
    if (cached) {
        return;
    }
    Log("Cache pending order: product=" + OrderProductId(order) + "; transaction=" + transaction);
    _pendingOrders.push_back(order);
}

// Gives the oldest cached order of the product whose transaction has not been sent yet, or null.
// With two orders of one product cached, the second is found once the first is marked ended.
StoreIAP::Order StoreIAP::GetPendingOrder(const std::string& productId) const
{
    const auto found = std::find_if(_pendingOrders.begin(), _pendingOrders.end(), [this, &productId](const Order& order) {
        return OrderProductId(order) == productId && !IsEnded(order->TransactionID());
    });
    return found != _pendingOrders.end() ? *found : nullptr;
}

// Ended means handed to the server by ProcessingOne, which marks it before the answer arrives.
bool StoreIAP::IsEnded(const std::string& transactionId) const
{
    return std::find(EndedTransactionIDs.begin(), EndedTransactionIDs.end(), transactionId) != EndedTransactionIDs.end();
}

// Null for a missing controller, order or cart, so a product returned from here also proves that
// the controller and the order exist.
std::shared_ptr<StoreProduct> StoreIAP::GetOrderProduct(const std::shared_ptr<IStoreController>& controller, const Order& order)
{
    if (controller == nullptr || order == nullptr || order->Cart.empty()) {
        return nullptr;
    }
    return controller->GetProductById(order->Cart.front());
}

void StoreIAP::OnPurchasePending(const Order& order)
{
    const std::string productId = OrderProductId(order);
    Log("OnPurchasePending product=" + productId + "; transaction=" + (order != nullptr ? order->TransactionID() : ""));
    if (productId.empty()) {
        Error("OnPurchasePending received an order without a product");
        return;
    }
    // Cached before the wait below, so the order is held already when processing looks for it.
    CachePendingOrder(order);
    // Initialisation may finish after this object is gone; the weak pointer lets the continuation
    // drop out instead of keeping the store alive.
    std::weak_ptr<AbstractStorePurchases> weak = weak_from_this();
    // Processing needs the controller's products, so queueing waits for initialisation. Only the
    // product id is passed on; ProcessingOne finds the order again in the cache.
    StartInitialize().Done([weak, productId] {
        if (auto store = std::static_pointer_cast<StoreIAP>(weak.lock())) {
            store->AddNotProcessed(productId);
            store->Processing();
        }
    });
}

// Queues again the products of cached orders that were not sent yet, then starts processing. It
// reads the cache only after initialisation, because the purchase fetch on the way there fills it.
void StoreIAP::CheckNotProcessed()
{
    Log("CheckNotProcessed");
    std::weak_ptr<AbstractStorePurchases> weak = weak_from_this();
    StartInitialize().Done([weak] {
        auto store = std::static_pointer_cast<StoreIAP>(weak.lock());
        if (store == nullptr) {
            return;
        }
        std::vector<std::string> ids;
        for (const Order& order : store->_pendingOrders) {
            const std::string productId = OrderProductId(order);
            // A product is listed once even with several open orders, since the queue works by
            // product id: orders for a, b and a give "a, b".
            if (!store->IsEnded(order->TransactionID()) && !productId.empty()
                && std::find(ids.begin(), ids.end(), productId) == ids.end()) {
                ids.push_back(productId);
            }
        }
        if (ids.empty()) {
            return;
        }
        std::string joined;
        for (const std::string& id : ids) {
            joined += (joined.empty() ? "" : ", ") + id;
            store->AddNotProcessed(id);
        }
        store->Log("Pending orders: " + joined);
        store->Processing();
    });
}

// Lets the base class process only while no send is open. ProcessingOne raises the counter, and
// its early exits and the server's success lower it.
void StoreIAP::Processing()
{
    if (_inProcessingCount < 1) {
        AbstractStorePurchases::Processing();
    }
}

// Sends one queued product's order to the server. The counter goes up first, and each exit before
// the send has to lower it again, or Processing would stay shut.
void StoreIAP::ProcessingOne(const std::string& productId)
{
    ++_inProcessingCount;
    const std::shared_ptr<StoreProduct> product = _controller != nullptr ? _controller->GetProductById(productId) : nullptr;
    const Order order = GetPendingOrder(productId);
    // Both are needed: the product for its metadata and type of receipt data, the order for the
    // receipt and the later confirmation.
    if (product == nullptr || order == nullptr) {
        Error("ProcessingOne cannot find product/order. productId=" + productId + "; " + "productNull="
            + (product == nullptr ? "True" : "False") + "; orderNull=" + (order == nullptr ? "True" : "False"));
        --_inProcessingCount;
        return;
    }
    const std::optional<std::string> transaction = OrderTransaction(order);
    ServerPurchaseData data;
    // On a receipt that can't be read nothing is sent and the transaction is not marked, so the
    // order stays in the cache and can be found again.
    if (!TryBuildServerPurchaseData(product, StoreIAPExt::GetPurchaseReceipt(order), transaction, data)) {
        Error("Could not parse receipt for " + productId + "; transaction=" + transaction.value_or(std::string()));
        --_inProcessingCount;
        return;
    }
    // Marked before sending, so that GetPendingOrder does not offer the same transaction while the
    // answer is awaited. An empty id is left out, because it would match every order without an
    // id.
    if (data.transactionID && !data.transactionID->empty()) {
        EndedTransactionIDs.push_back(*data.transactionID);
    }
    std::weak_ptr<AbstractStorePurchases> weak = weak_from_this();
    // The order is captured by value, so the confirmation and the removal concern exactly the
    // order that was sent, even if others of the same product were cached meanwhile.
    Handler->PurchaseSuccessful(productId, data.signature, data.data, SerializeProductMetadata(product, productId),
        data.transactionID, _userId,
        [weak, productId, order] {
            auto store = std::static_pointer_cast<StoreIAP>(weak.lock());
            if (store == nullptr) {
                return;
            }
            store->Log("Server purchase success");
            if (store->_controller != nullptr) {
                // Confirmed only now that the server has accepted it; an earlier confirmation
                // would close the order at the store without the server having it.
                store->_controller->ConfirmPurchase(order);
            }
            std::erase(store->_pendingOrders, order);
            // Lowered before the queue and the caller's callback are touched, so that processing
            // started from there passes the check in Processing.
            --store->_inProcessingCount;
            store->RemoveNotProcessed(productId);
            store->ExecSuccessCallback(productId);
        },
        [weak, productId] {
            if (auto store = std::static_pointer_cast<StoreIAP>(weak.lock())) {
                // The counter stays raised: nothing more is sent in this run.
                store->Log("Server error " + productId);
                store->ExecErrorCallback(productId);
            }
        });
}

// Only asks the store to start. The outcome arrives later through OnPurchasePending or
// OnPurchaseFailed, and the bank position is used here for the log alone.
void StoreIAP::InitiatePurchase(const std::string& productId, std::int32_t bankPosition)
{
    const std::string uid = Game::User != nullptr ? Game::User->Uid() : std::string();
    Log("PurchaseProduct " + productId + "; bankPosition=" + std::to_string(bankPosition) + "; uid=" + uid);
    if (_controller != nullptr) {
        _controller->PurchaseProduct(productId);
    }
}

// --- Other purchase events

void StoreIAP::OnPurchaseConfirmed(const Order& order)
{
    Log("OnPurchaseConfirmed product=" + OrderProductId(order) + "; transaction=" + (order ? order->TransactionID() : "")
        + "; orderType=" + (order ? StoreOrder::KindName(order->OrderKind) : "null"));
}

void StoreIAP::OnPurchaseFailed(const Order& failedOrder)
{
    const std::string productId = OrderProductId(failedOrder);
    const std::string reason = failedOrder ? failedOrder->FailureReason : std::string();
    const std::string details = failedOrder ? failedOrder->FailureDetails : std::string();
    const std::string transaction = failedOrder ? failedOrder->TransactionID() : std::string();
    Log("OnPurchaseFailed product=" + productId + "; reason=" + reason + "; " + "details=" + details
        + "; transaction=" + transaction);
    // Without a product id there is neither a stored record to remove nor a callback to find.
    if (productId.empty()) {
        return;
    }
    // Drops all stored bank positions of the product, so a later purchase does not pick up the
    // position of the failed one.
    Handler->RemovePayments(productId);
    ServerLogs::PaymentErrorFromAne(reason + "; details = " + details + "; last orderId = " + productId + "; "
        + "Transaction ID = '" + transaction + "'");
    ExecErrorCallback(productId);
}

// A deferred order is only logged: it is not cached, not queued and not sent.
void StoreIAP::OnPurchaseDeferred(const Order& order)
{
    Warn("OnPurchaseDeferred product=" + OrderProductId(order) + "; transaction=" + (order ? order->TransactionID() : ""));
}

// --- Subscriptions

void StoreIAP::CheckSubscriptionNeedToRenew(const std::vector<Order>& pending, const std::vector<Order>& confirmed)
{
    // One order is handled per subscription product. Confirmed orders are put in front of pending
    // ones, so when a product has both, the confirmed order is used.
    std::set<std::string, std::less<>> handled;
    std::vector<Order> orders = confirmed;
    orders.insert(orders.end(), pending.begin(), pending.end());
    for (const Order& order : orders) {
        const std::shared_ptr<StoreProduct> product = GetOrderProduct(_controller, order);
        // Consumables and other products are skipped here; the pending ones among them go through
        // ProcessingOne instead.
        if (product == nullptr || product->Definition.Type != ProductType::Subscription) {
            continue;
        }
        const std::string productId = product->Definition.Id;
        if (!handled.insert(productId).second) {
            continue;
        }
        RenewSubscription(order, productId);
    }
}

// Expects an order that GetOrderProduct has resolved, as the caller makes sure, which is why
// neither the order nor the controller is checked here. The data is sent only for a running
// subscription.
void StoreIAP::RenewSubscription(const Order& order, const std::string& productId)
{
    // Points into the order's own data, which the caller's list keeps alive during this call.
    const SubscriptionInfo* info = nullptr;
    if (order->Info) {
        for (const PurchasedProductInfo& purchased : order->Info->PurchasedProducts) {
            if (purchased.ProductId == productId && purchased.Subscription) {
                info = &*purchased.Subscription;
                break;
            }
        }
    }
    const bool hasReceipt = order->Info && !order->Info->Receipt.empty();
    Log("Checking subscription ID " + productId + ", transaction=" + order->TransactionID()
        + ", receipt=" + (hasReceipt ? "present" : "empty"));
    _controller->SetStorePromotionVisibility(productId, true);
    if (info == nullptr) {
        Warn("SubscriptionInfo is null for " + productId);
        return;
    }
    Log("Subscription " + productId + ": Data - (" + info->PurchaseDate + "), " + "IsSubscribed - "
        + Answer(info->IsSubscribed) + ", IsExpired - " + Answer(info->IsExpired) + ", IsCancelled - "
        + Answer(info->IsCancelled) + ", IsFreeTrial - " + Answer(info->IsFreeTrial) + ", " + "IsAutoRenewing - "
        + Answer(info->IsAutoRenewing) + ", ExpireDate - (" + info->ExpireDate + ")");
    // Only a definite True goes on; Unsupported is treated like False and sends nothing.
    if (info->IsSubscribed != StoreAnswer::True) {
        return;
    }
    ServerPurchaseData data;
    const std::shared_ptr<StoreProduct> product = GetOrderProduct(_controller, order);
    if (!TryBuildServerPurchaseData(product, StoreIAPExt::GetPurchaseReceipt(order), OrderTransaction(order), data)) {
        Error("Could not build server purchase data for subscription " + productId);
        return;
    }
    // The actions below only log, so they take a copy of the tag and need no store object when the
    // answer comes.
    const std::string tag = TAG();
    Handler->PurchaseSuccessful(productId, data.signature, data.data, SerializeProductMetadata(product, productId),
        data.transactionID, _userId,
        [tag] { engine::Log::Write(engine::LogLevel::Info, tag + "Server subscribe renew success"); },
        [tag, productId] { engine::Log::Write(engine::LogLevel::Info, tag + "Server error " + productId); });
}

std::vector<std::string> StoreIAP::GetRestoredPayments(const std::vector<std::string>& productIds)
{
    std::vector<std::string> restored;
    if (_controller == nullptr) {
        return restored;
    }
    for (const Order& order : _controller->GetOrders()) {
        const std::string productId = OrderProductId(order);
        // Failed and deferred orders don't count as restored; the purchase has to be pending or
        // confirmed.
        const bool held = order->OrderKind == StoreOrder::Kind::Pending || order->OrderKind == StoreOrder::Kind::Confirmed;
        // Limited to the products asked for, each named once, in the order the store lists them.
        if (held && std::find(productIds.begin(), productIds.end(), productId) != productIds.end()
            && std::find(restored.begin(), restored.end(), productId) == restored.end()) {
            restored.push_back(productId);
        }
    }
    return restored;
}

// --- What goes to the server

bool StoreIAP::TryBuildServerPurchaseData(const std::shared_ptr<StoreProduct>& product,
    const std::optional<PurchaseReceipt>& receipt, const std::optional<std::string>& orderTransactionId,
    ServerPurchaseData& out)
{
    const std::string tag = "[StoreIAP]: ";
    const std::string productId = product != nullptr ? product->Definition.Id : std::string();
    // The output is cleared first, so nothing of an earlier call remains. On failure it still
    // holds the transaction id.
    out = {};
    // The order's id wins over the receipt's: order "A" with receipt "B" gives "A", and no order
    // id gives "B".
    out.transactionID = orderTransactionId ? orderTransactionId : receipt ? receipt->TransactionID : std::nullopt;
    if (!receipt) {
        engine::Log::Write(engine::LogLevel::Warning, tag + "PurchaseReceipt is null for " + productId
                + "; transaction=" + orderTransactionId.value_or(std::string()));
        return false;
    }
    switch (Platform) {
    case StorePlatform::Android: {
        const std::optional<GooglePlayReceiptData> google = receipt->GetGooglePlayReceiptData();
        if (!google) {
            engine::Log::Write(engine::LogLevel::Warning, tag + "Google receiptData is null for " + productId
                    + "; transaction=" + out.transactionID.value_or(std::string()));
            return false;
        }
        // A payload without a signature is still sent, with an empty one.
        out.signature = google->Signature.value_or(std::string());
        out.data = google->Data;
        return true;
    }
    case StorePlatform::IOS:
        // This branch and the editor's leave the signature unset.
        out.data = receipt->GetAppStoreReceiptData().Data;
        return true;
    case StorePlatform::WindowsStore:
        // The hash takes in the transaction id, so that has to be settled before the switch.
        out.signature = WindowsStoreHash(out.transactionID);
        out.data = receipt->GetWindowsStoreReceiptData().Data;
        return true;
    case StorePlatform::WindowsEditor:
        out.data = receipt->Payload;
        return true;
    // These platforms send the transaction id alone, with neither signature nor data, and that
    // still counts as built.
    case StorePlatform::WindowsStoreArm:
    case StorePlatform::Other:
        break;
    }
    return true;
}

std::optional<std::string> StoreIAP::SerializeProductMetadata(
    const std::shared_ptr<StoreProduct>& product, const std::string& productId)
{
    // A missing product and a failure while writing end in the same handler: the error is logged
    // and none is returned. The callers pass that on, so the purchase is sent without product
    // details.
    try {
        if (product == nullptr) {
            throw std::invalid_argument("no product");
        }
        const StoreProductMetadata& metadata = product->Metadata;
        engine::json::Value written = engine::json::Value::object();
        written["localizedPriceString"] = metadata.localizedPriceString;
        written["localizedTitle"] = metadata.localizedTitle;
        written["localizedDescription"] = metadata.localizedDescription;
        written["isoCurrencyCode"] = metadata.isoCurrencyCode;
        written["localizedPrice"] = metadata.localizedPrice;
        // These fields are written for Android only; elsewhere the keys are absent, not empty.
        if (Platform == StorePlatform::Android) {
            written["originalJson"] = metadata.originalJson;
            written["subscriptionPeriod"] = metadata.subscriptionPeriod;
            written["freeTrialPeriod"] = metadata.freeTrialPeriod;
            written["introductoryPrice"] = metadata.introductoryPrice;
            written["introductoryPricePeriod"] = metadata.introductoryPricePeriod;
            written["introductoryPriceCycles"] = metadata.introductoryPriceCycles;
        }
        return engine::json::ToText(written);
    } catch (const std::exception& error) {
        engine::Log::Write(
            engine::LogLevel::Error, std::string("[StoreIAP]: ") + "Error: " + error.what() + " in product " + productId);
        return std::nullopt;
    }
}

const std::string& StoreIAP::WindowsStoreSalt()
{
    // Read once, at the first call, so a later change of the environment variable has no effect.
    // The given value is taken only if it is as long as the default, 11 characters; otherwise the
    // default stays.
    static const std::string salt = [] {
        const char* given = std::getenv(WINDOWS_STORE_SALT_VARIABLE);
        return given != nullptr && std::string_view(given).size() == DEFAULT_WINDOWS_STORE_SALT.size()
            ? std::string(given)
            : std::string(DEFAULT_WINDOWS_STORE_SALT);
    }();
    return salt;
}
