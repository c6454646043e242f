/*
 * Simulates a store connection, its product catalogue and its orders, with the public script
 * fields choosing each answer. Results reach the game through the listener during the call, so the
 * listener has to be set before Connect. A purchase runs through MakeOrder, which builds, signs
 * and stores the order, and then Deliver, which reports it by its kind. Orders stay in one shared
 * list that FetchPurchases sorts and ConfirmPurchase changes in place; the pending ones can also
 * be written to the settings and read back on connect.
 */
#include "Platform/Mobile/Purchases/FakeStoreController.h"

#include "Platform/Mobile/Purchases/StoreFakeProduct.h"

#include "engine/core/Log.h"
#include "engine/io/Crypt.h"
#include "engine/io/Settings.h"
#include "engine/json/Mapper.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace {

// The separator depends on whether text has been gathered already, so ids "a" and "b" give "a,b"
// and an empty list gives an empty string.
std::string JoinIds(const std::vector<ProductDefinition>& definitions)
{
    std::string joined;
    for (const ProductDefinition& definition : definitions) {
        joined += (joined.empty() ? "" : ",") + definition.Id;
    }
    return joined;
}

std::int64_t MillisecondsNow()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace

FakeStoreController::FakeStoreController() : TransactionPrefix("GPA.fake-" + std::to_string(MillisecondsNow()) + "-")
{
    // An unset or empty variable keeps the scripted defaults. An unknown name is only logged, and
    // since Answer changed nothing, purchases still end up pending.
    const char* given = std::getenv(ANSWER_VARIABLE);
    if (given != nullptr && *given != '\0' && !Answer(given)) {
        engine::Log::Write(engine::LogLevel::Warning,
            std::string("[FakeStore] Unknown ") + ANSWER_VARIABLE + " '" + given + "': the store pays");
    }
}

bool FakeStoreController::Answer(std::string_view name)
{
    if (name == "pay") {
        Purchasing = PurchaseAnswer::Pending;
    } else if (name == "cancel") {
        // The reason and details are not set here; this answer counts on the values those fields
        // start with, which describe a closed payment sheet.
        Purchasing = PurchaseAnswer::Failed;
    } else if (name == "decline") {
        Purchasing = PurchaseAnswer::Failed;
        FailureReason = "PaymentDeclined";
        FailureDetails = "the bank refused the payment";
    } else if (name == "defer") {
        Purchasing = PurchaseAnswer::Deferred;
    } else if (name == "hold") {
        Purchasing = PurchaseAnswer::Held;
    } else if (name == "unavailable") {
        Connecting = ConnectAnswer::Disconnected;
    } else {
        return false;
    }
    return true;
}

const std::string& FakeStoreController::TestKey()
{
    // The key is read once, on first use, so a later change of the variable has no effect in the
    // same run. An empty variable counts as unset.
    static const std::string key = [] {
        const char* given = std::getenv(TEST_KEY_VARIABLE);
        return given != nullptr && *given != '\0' ? std::string(given) : std::string(DEFAULT_TEST_KEY);
    }();
    return key;
}

std::string FakeStoreController::Sign(std::string_view purchaseData)
{
    return engine::Md5Hex(std::string(purchaseData) + TestKey());
}

engine::Promise<void> FakeStoreController::Connect()
{
    Calls.emplace_back("Connect");
    // Kept orders are loaded before the listener hears of the connection, so a FetchPurchases made
    // from inside OnStoreConnected already reports them.
    LoadKeptOrders();
    switch (Connecting) {
    case ConnectAnswer::Connected:
        if (_listener != nullptr) {
            _listener->OnStoreConnected();
        }
        break;
    case ConnectAnswer::Disconnected:
        if (_listener != nullptr) {
            _listener->OnStoreDisconnected("store unavailable");
        }
        break;
    case ConnectAnswer::Throws:
        // The exception leaves Connect itself, so the caller gets no promise at all rather than a
        // rejected one.
        throw std::runtime_error("store service missing");
    case ConnectAnswer::Silent:
        break;
    }
    // The promise resolves for a refused or silent connection too; only the listener's calls tell
    // whether the store connected.
    return engine::Promise<void>::Resolved();
}

void FakeStoreController::FetchProducts(const std::vector<ProductDefinition>& definitions)
{
    Calls.push_back("FetchProducts " + JoinIds(definitions));
    // With FailingFetches at 2, the first two fetches fail as a whole and the third is answered. A
    // failed fetch returns before IsMissing, so it uses up none of the counts in MissingFetches.
    if (FailingFetches > 0) {
        --FailingFetches;
        if (_listener != nullptr) {
            _listener->OnProductsFetchFailed("ProductUnavailable", definitions);
        }
        return;
    }
    std::vector<std::shared_ptr<StoreProduct>> fetched;
    for (const ProductDefinition& definition : definitions) {
        // IsMissing counts down as it answers, so it must be asked just once per product and
        // fetch. Missing products are simply left out of the list the listener gets.
        if (!IsMissing(definition.Id)) {
            AddProduct(definition);
            fetched.push_back(_products.at(definition.Id));
        }
    }
    if (_listener != nullptr) {
        _listener->OnProductsFetched(fetched);
    }
}

bool FakeStoreController::IsMissing(const std::string& productId)
{
    auto found = MissingFetches.find(productId);
    // A count of 2 hides the product for two fetches, then stays at 0 and lets it through. A count
    // of -1 is never lowered, so the product stays hidden.
    if (found == MissingFetches.end() || found->second == 0) {
        return false;
    }
    if (found->second > 0) {
        --found->second;
    }
    return true;
}

void FakeStoreController::AddProduct(const ProductDefinition& definition)
{
    auto product = std::make_shared<StoreProduct>();
    product->Definition = definition;
    product->Metadata.localizedPriceString = StoreFakeProduct::TierPrice(definition.Id);
    // The + 1 skips a one-character currency sign, which atof could not read past: "$4.99" becomes
    // 4.99.
    product->Metadata.localizedPrice = std::atof(product->Metadata.localizedPriceString.c_str() + 1);
    product->Metadata.isoCurrencyCode = "USD";
    product->Metadata.localizedTitle = definition.Id;
    // A new object replaces the old one under the same id; whoever still holds the earlier pointer
    // keeps the earlier data.
    _products.insert_or_assign(definition.Id, std::move(product));
}

void FakeStoreController::FetchPurchases()
{
    Calls.emplace_back("FetchPurchases");
    if (_listener == nullptr) {
        return;
    }
    if (FailPurchasesFetch) {
        _listener->OnPurchasesFetchFailed("PurchasingUnavailable", "purchases cannot be fetched");
        return;
    }
    std::vector<IStoreListener::Order> pending;
    std::vector<IStoreListener::Order> confirmed;
    // Failed and deferred orders go into neither list, though GetOrders still returns them.
    for (const IStoreListener::Order& order : _orders) {
        if (order->OrderKind == StoreOrder::Kind::Pending) {
            pending.push_back(order);
        } else if (order->OrderKind == StoreOrder::Kind::Confirmed) {
            confirmed.push_back(order);
        }
    }
    _listener->OnPurchasesFetched(pending, confirmed);
}

std::vector<std::shared_ptr<StoreProduct>> FakeStoreController::GetProducts() const
{
    std::vector<std::shared_ptr<StoreProduct>> products;
    for (const auto& [id, product] : _products) {
        products.push_back(product);
    }
    return products;
}

std::shared_ptr<StoreProduct> FakeStoreController::GetProductById(const std::string& productId) const
{
    auto found = _products.find(productId);
    return found != _products.end() ? found->second : nullptr;
}

// Stores the order but does not tell the listener; that takes a separate Deliver, which lets a
// script make an order now and report it later.
IStoreListener::Order FakeStoreController::MakeOrder(const std::string& productId, StoreOrder::Kind kind)
{
    const std::string transaction = TransactionPrefix + std::to_string(++_transactions);
    engine::json::Value purchase = engine::json::Value::object();
    purchase["orderId"] = transaction;
    purchase["packageName"] = "farm.client";
    purchase["productId"] = productId;
    purchase["purchaseTime"] = MillisecondsNow();
    purchase["purchaseToken"] = transaction;
    // The purchase is turned into text once, and that same text is both signed and embedded,
    // because the signature holds only for these exact characters. The receipt nests JSON as
    // strings: Payload has to be parsed to reach "json", which has to be parsed again to reach the
    // purchase.
    const std::string purchaseData = engine::json::ToText(purchase);
    engine::json::Value payload = engine::json::Value::object();
    payload["json"] = purchaseData;
    payload["signature"] = Sign(purchaseData);
    engine::json::Value receipt = engine::json::Value::object();
    receipt["Store"] = "GooglePlay";
    receipt["TransactionID"] = transaction;
    receipt["Payload"] = engine::json::ToText(payload);

    auto order = std::make_shared<StoreOrder>();
    order->Cart = {productId};
    order->OrderKind = kind;
    order->Info = StoreOrderInfo{transaction, engine::json::ToText(receipt), {PurchasedProductInfo{productId, {}}}};
    if (kind == StoreOrder::Kind::Failed) {
        order->FailureReason = FailureReason;
        order->FailureDetails = FailureDetails;
    }
    _orders.push_back(order);
    KeepPendingOrders();
    return order;
}

void FakeStoreController::LoadKeptOrders()
{
    // Without configured settings this returns before the flag is set, so a later connect tries
    // again. Once loaded, the flag stops a reconnect from adding the same orders twice.
    if (!KeepsOrders || _keptOrdersLoaded || !engine::Settings::IsConfigured()) {
        return;
    }
    _keptOrdersLoaded = true;
    // Parsing with exceptions turned off yields a discarded value for malformed text, which the
    // array check then turns away.
    const engine::json::Value kept =
        engine::json::Value::parse(engine::Settings::Instance().GetString(ORDERS_KEY), nullptr, false);
    if (!kept.is_array()) {
        return;
    }
    for (const engine::json::Value& entry : kept) {
        if (!entry.is_object()) {
            continue;
        }
        auto order = std::make_shared<StoreOrder>();
        const std::string productId = entry.value("product", "");
        order->Cart = {productId};
        order->Info = StoreOrderInfo{entry.value("transaction", ""), entry.value("receipt", ""), {PurchasedProductInfo{productId, {}}}};
        _orders.push_back(std::move(order));
    }
}

void FakeStoreController::KeepPendingOrders() const
{
    if (!KeepsOrders || !engine::Settings::IsConfigured()) {
        return;
    }
    // The whole list is rebuilt on each save, so an order that is no longer pending disappears
    // from the settings by being left out.
    engine::json::Value kept = engine::json::Value::array();
    for (const IStoreListener::Order& order : _orders) {
        if (order->OrderKind == StoreOrder::Kind::Pending && order->Info) {
            kept.push_back({{"product", order->Cart.front()}, {"transaction", order->Info->TransactionID},
                {"receipt", order->Info->Receipt}});
        }
    }
    engine::Settings::Instance().SetString(ORDERS_KEY, engine::json::ToText(kept));
    engine::Settings::Instance().Save();
}

void FakeStoreController::Deliver(const IStoreListener::Order& order)
{
    if (_listener == nullptr || order == nullptr) {
        return;
    }
    // The order's kind at this moment picks the call, so an order whose kind was changed after
    // MakeOrder is reported by its new kind.
    switch (order->OrderKind) {
    case StoreOrder::Kind::Pending:
        _listener->OnPurchasePending(order);
        break;
    case StoreOrder::Kind::Confirmed:
        _listener->OnPurchaseConfirmed(order);
        break;
    case StoreOrder::Kind::Failed:
        _listener->OnPurchaseFailed(order);
        break;
    case StoreOrder::Kind::Deferred:
        _listener->OnPurchaseDeferred(order);
        break;
    }
}

void FakeStoreController::PurchaseProduct(const std::string& productId)
{
    Calls.push_back("PurchaseProduct " + productId);
    switch (Purchasing) {
    case PurchaseAnswer::Pending:
        Deliver(MakeOrder(productId, StoreOrder::Kind::Pending));
        break;
    case PurchaseAnswer::Confirmed:
        Deliver(MakeOrder(productId, StoreOrder::Kind::Confirmed));
        break;
    case PurchaseAnswer::Failed:
        Deliver(MakeOrder(productId, StoreOrder::Kind::Failed));
        break;
    case PurchaseAnswer::Deferred:
        Deliver(MakeOrder(productId, StoreOrder::Kind::Deferred));
        break;
    case PurchaseAnswer::Held:
        // The order is stored as pending without a Deliver, so the listener hears nothing now, but
        // the next FetchPurchases lists it.
        MakeOrder(productId, StoreOrder::Kind::Pending);
        break;
    }
}

void FakeStoreController::ConfirmPurchase(const IStoreListener::Order& order)
{
    Calls.push_back("ConfirmPurchase " + (order != nullptr ? order->TransactionID() : std::string()));
    if (order != nullptr) {
        // The order object is shared, so other holders see the new kind too. It must change before
        // the save, or the order would be written as pending again. The listener is not told;
        // OnPurchaseConfirmed comes only through Deliver.
        order->OrderKind = StoreOrder::Kind::Confirmed;
        KeepPendingOrders();
    }
}

bool FakeStoreController::SetStorePromotionVisibility(const std::string& productId, bool)
{
    Calls.push_back("SetStorePromotionVisibility " + productId);
    // The call is recorded whatever visibility was asked for, and the answer is always false.
    return false;
}
