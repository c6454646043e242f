/*
 * Brings the store up in a fixed order: connect, fetch the whole catalogue, fetch the purchases,
 * then report initialised. Each step starts from the listener call that ends the one before, and
 * the two waiting flags tell the initial run from later events of the same kind. Product fetches
 * go through one ProductFetchOperation at a time, which asks again for missing products after
 * growing numbers of tries until the delays run out. Delayed work holds weak pointers, so it ends
 * quietly when the store object is gone.
 */
#include "Platform/Mobile/Purchases/StoreIAP.h"

#include "Game.h"
#include "Platform/Mobile/Purchases/FakeStoreController.h"
#include "Platform/Mobile/Purchases/StoreFakeProduct.h"
#include "Static/Bank/BankItem.h"
#include "Static/Bank/UserBank.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace {

constexpr const char* CONNECT_FAILED = "StoreController.Connect failed: ";

// Joins the ids alone, for the short retry message.
std::string Ids(const std::vector<ProductDefinition>& definitions)
{
    std::string joined;
    for (const ProductDefinition& definition : definitions) {
        joined += (joined.empty() ? "" : ", ") + definition.Id;
    }
    return joined;
}

// The first definition of each id stays and the order is kept: a, b, a becomes a, b.
std::vector<ProductDefinition> WithoutDuplicates(std::vector<ProductDefinition> definitions)
{
    std::set<std::string, std::less<>> seen;
    std::erase_if(definitions, [&seen](const ProductDefinition& definition) { return !seen.insert(definition.Id).second; });
    return definitions;
}

} // namespace

// Without a source the store runs on a FakeStoreController that keeps its orders. The source is
// only called in EnsureController, not here.
StoreIAP::StoreIAP(ControllerSource obtain)
    : _obtain(obtain ? std::move(obtain) : ControllerSource([] {
        auto store = std::make_shared<FakeStoreController>();
        store->KeepsOrders = true;
        return store;
    }))
{
}

// The controller holds a plain pointer to this object and may outlive it, so the listener is taken
// away before the object goes.
StoreIAP::~StoreIAP()
{
    if (_controller != nullptr && _eventsSubscribed) {
        _controller->SetListener(nullptr);
    }
}

void StoreIAP::Log(const std::string& text) const { engine::Log::Write(engine::LogLevel::Info, TAG() + text); }
void StoreIAP::Warn(const std::string& text) const { engine::Log::Write(engine::LogLevel::Warning, TAG() + text); }
void StoreIAP::Error(const std::string& text) const { engine::Log::Write(engine::LogLevel::Error, TAG() + text); }

// --- Initialisation

void StoreIAP::Initialise()
{
    // The controller and its listener have to be in place before connecting, since the connection
    // is reported through the listener.
    EnsureController();
    const std::vector<ProductDefinition> definitions = BuildProductDefinitions(UserBank::BankItems);
    LogRequestedCatalog("INITIAL CATALOG", definitions);
    if (_storeConnected) {
        Log("Store is already connected. Starting initial product fetch.");
        StartInitialProductFetch(definitions);
        return;
    }
    // Set before connecting, because a controller may report the connection from within Connect;
    // OnStoreConnected would otherwise not start the product fetch.
    _waitingForInitialConnection = true;
    ConnectStore();
}

// Can be called repeatedly: the controller is obtained once and the listener set once. A source
// that gave null is asked again next time.
void StoreIAP::EnsureController()
{
    if (_controller == nullptr) {
        _controller = _obtain();
    }
    if (_controller != nullptr && !_eventsSubscribed) {
        _controller->SetListener(this);
        _eventsSubscribed = true;
    }
}

void StoreIAP::ConnectStore()
{
    Log("ConnectStore: connecting");
    std::weak_ptr<AbstractStorePurchases> weak = weak_from_this();
    // Shared by both ways Connect can fail, a rejected promise and an exception thrown directly.
    auto failed = [weak](const std::exception_ptr& error) {
        auto store = std::static_pointer_cast<StoreIAP>(weak.lock());
        if (store == nullptr) {
            return;
        }
        // Initialisation fails here only if nothing has settled it yet. If OnStoreDisconnected
        // came first, the flag is already down and the error is just logged.
        const bool waiting = std::exchange(store->_waitingForInitialConnection, false);
        store->Error("ConnectStore exception: " + engine::DescribeException(error));
        if (waiting) {
            store->SetInitializeFailed(CONNECT_FAILED + engine::DescribeException(error));
        }
    };
    try {
        _controller->Connect().Done(
            [weak] {
                if (auto store = std::static_pointer_cast<StoreIAP>(weak.lock())) {
                    // The finished promise only writes the state to the log; the next step is
                    // started by OnStoreConnected.
                    store->Log(std::string("ConnectStore: done, connected=") + (store->_storeConnected ? "true" : "false"));
                }
            },
            failed);
    } catch (...) {
        failed(std::current_exception());
    }
}

void StoreIAP::OnStoreConnected()
{
    _storeConnected = true;
    Log("OnStoreConnected");
    // A reconnection after the first run finds the flag down and only updates the state, without
    // fetching the catalogue again.
    if (std::exchange(_waitingForInitialConnection, false)) {
        StartInitialProductFetch(BuildProductDefinitions(UserBank::BankItems));
    }
}

void StoreIAP::OnStoreDisconnected(const std::string& failure)
{
    _storeConnected = false;
    Log("OnStoreDisconnected: " + failure);
    // A loss of connection later on does not undo a finished initialisation.
    if (std::exchange(_waitingForInitialConnection, false)) {
        SetInitializeFailed("Store disconnected during initialization: " + failure);
    }
}

void StoreIAP::StartInitialProductFetch(const std::vector<ProductDefinition>& definitions)
{
    // With no products to ask for, the purchases are still fetched, so initialisation can
    // complete.
    if (definitions.empty()) {
        Warn("Initial product catalog is empty");
        FetchPurchasesForInitialization();
        return;
    }
    std::weak_ptr<AbstractStorePurchases> weak = weak_from_this();
    StartProductFetchWithRetry(
        definitions, "initial",
        [weak] {
            if (auto store = std::static_pointer_cast<StoreIAP>(weak.lock())) {
                store->FetchPurchasesForInitialization();
            }
        },
        [weak](const std::string& error) {
            if (auto store = weak.lock()) {
                store->SetInitializeFailed("Initial product fetch failed: " + error);
            }
        });
}

void StoreIAP::FetchPurchasesForInitialization()
{
    LogStoreCatalog("INITIAL PRODUCT FETCH COMPLETE");
    // Raised before the request, so an answer given from within FetchPurchases is still recognised
    // as the initial one.
    _waitingForInitialPurchases = true;
    Log("FetchPurchases for initialization");
    _controller->FetchPurchases();
}

void StoreIAP::OnPurchasesFetched(const std::vector<Order>& pending, const std::vector<Order>& confirmed)
{
    Log("OnPurchasesFetched: pending=" + std::to_string(pending.size()) + ", confirmed=" + std::to_string(confirmed.size()));
    // Orders are cached before initialisation is reported, so that work waiting for it finds them.
    for (const Order& order : pending) {
        CachePendingOrder(order);
    }
    if (Game::IsSubscribeRenew) {
        ServerLogs::SendCheckingSubscription();
        CheckSubscriptionNeedToRenew(pending, confirmed);
    }
    // Later fetches pass through the caching and renewal steps above but don't report
    // initialisation a second time.
    if (std::exchange(_waitingForInitialPurchases, false)) {
        Log("IAP 5 initialization complete: connected + complete products + purchases fetched");
        SetInitialized();
    }
}

void StoreIAP::OnPurchasesFetchFailed(const std::string& reason, const std::string& message)
{
    Log("OnPurchasesFetchFailed: reason=" + reason + "; message=" + message);
    // Failing to read the purchases does not fail initialisation: the catalogue is complete by
    // now, and buying needs only that.
    if (std::exchange(_waitingForInitialPurchases, false)) {
        Warn("IAP initialized with complete product catalog, but FetchPurchases failed");
        SetInitialized();
    }
}

// --- Catalogue

std::vector<ProductDefinition> StoreIAP::BuildProductDefinitions(const std::vector<BankItem>& bankItems)
{
    std::vector<ProductDefinition> definitions;
    for (const BankItem& item : bankItems) {
        // Bank items without a store id can't be sold through the store and are left out. Several
        // items may share one id, which is asked for once.
        if (!item.Id().empty()) {
            definitions.push_back(DefinitionOf(item));
        }
    }
    return WithoutDuplicates(std::move(definitions));
}

void StoreIAP::LogRequestedCatalog(const std::string& prefix, const std::vector<ProductDefinition>& definitions) const
{
    Log(prefix + ": " + JoinDefinitions(definitions));
}

void StoreIAP::LogStoreCatalog(const std::string& prefix) const
{
    if (_controller == nullptr) {
        Log(prefix + ": controller=null");
        return;
    }
    const std::vector<std::shared_ptr<StoreProduct>> products = _controller->GetProducts();
    std::string listed;
    for (const std::shared_ptr<StoreProduct>& product : products) {
        listed += (listed.empty() ? "" : ", ") + product->Definition.ToString()
            + ":available=" + (product->AvailableToPurchase ? "True" : "False");
    }
    Log(prefix + " (" + std::to_string(products.size()) + "): " + listed);
}

std::shared_ptr<IStoreProduct> StoreIAP::GetProduct(const std::string& productId) const
{
    // Without a controller, and always in the Windows editor, a product with a price from the bank
    // tier stands in, so no caller has to handle a missing store there.
    if (_controller == nullptr || Platform == StorePlatform::WindowsEditor) {
        return std::make_shared<StoreFakeProduct>(productId, StoreFakeProduct::TierPrice(productId));
    }
    if (auto cached = _mobileProductsCache.find(productId); cached != _mobileProductsCache.end()) {
        return cached->second;
    }
    std::shared_ptr<StoreProduct> product = _controller->GetProductById(productId);
    // An unknown product is not cached, so a later call can find it after another fetch has
    // brought it in.
    if (product == nullptr) {
        return nullptr;
    }
    auto wrapped = std::make_shared<MobileProduct>(std::move(product));
    _mobileProductsCache.emplace(productId, wrapped);
    return wrapped;
}

// --- Product fetch with retries

void StoreIAP::FetchAdditionalProducts(
    const std::vector<ProductDefinition>& needToLoad, Callback successCallback, FailAction failCallback)
{
    StartProductFetchWithRetry(needToLoad, "additional", std::move(successCallback), std::move(failCallback));
}

// Starts a fetch that ends in one of the two callbacks. An empty list succeeds at once, and a
// request made while another fetch is active is refused through the fail callback, not queued.
void StoreIAP::StartProductFetchWithRetry(
    std::vector<ProductDefinition> definitions, const std::string& context, Callback successCallback, FailAction failCallback)
{
    definitions = WithoutDuplicates(std::move(definitions));
    if (definitions.empty()) {
        if (successCallback) {
            successCallback();
        }
        return;
    }
    if (_activeProductFetch != nullptr) {
        const std::string text =
            "Product fetch '" + context + "' requested while '" + _activeProductFetch->Context + "' is still active";
        Log(text);
        if (failCallback) {
            failCallback(text);
        }
        return;
    }
    auto operation = std::make_shared<ProductFetchOperation>();
    // The full list stays unchanged to judge completeness, while the current list shrinks to what
    // the next attempt still has to ask for. The copy has to come before the move.
    operation->AllDefinitions = definitions;
    operation->CurrentDefinitions = std::move(definitions);
    operation->SuccessCallback = std::move(successCallback);
    operation->FailCallback = std::move(failCallback);
    operation->Context = context;
    // Made active before the first attempt, because the result handler finds the operation through
    // this member, even when the controller answers at once.
    _activeProductFetch = operation;
    ExecuteProductFetchAttempt(operation);
}

void StoreIAP::ExecuteProductFetchAttempt(const std::shared_ptr<ProductFetchOperation>& operation)
{
    if (operation != _activeProductFetch) {
        return;
    }
    // Each attempt accepts one result; without this reset the answer to a retry would be ignored
    // as already handled.
    operation->AttemptHandled = false;
    ++operation->AttemptNumber;
    LogRequestedCatalog("FetchProducts [" + operation->Context + "] attempt=" + std::to_string(operation->AttemptNumber),
        operation->CurrentDefinitions);
    _controller->FetchProducts(operation->CurrentDefinitions);
}

void StoreIAP::OnProductsFetched(const std::vector<std::shared_ptr<StoreProduct>>& products)
{
    std::string listed;
    for (const std::shared_ptr<StoreProduct>& product : products) {
        listed += (listed.empty() ? "" : ", ") + product->Definition.ToString();
    }
    Log("OnProductsFetched returned=" + std::to_string(products.size()) + ": " + listed);
    LogStoreCatalog("STORE CATALOG AFTER OnProductsFetched");
    // Success and failure events end in the same handler, because the controller's catalogue, not
    // the kind of event, decides whether the fetch is complete.
    HandleProductFetchAttemptResult("OnProductsFetched");
}

void StoreIAP::OnProductsFetchFailed(const std::string& reason, const std::vector<ProductDefinition>& failed)
{
    std::string written = "[";
    for (const ProductDefinition& definition : failed) {
        // The text starts as "[", so its size is above 1 only after the first entry, and just then
        // a comma is needed.
        written += std::string(written.size() > 1 ? "," : "") + "{\"id\":\"" + definition.Id + "\",\"type\":\""
            + std::string(ProductDefinition::TypeName(definition.Type)) + "\"}";
    }
    Log("OnProductsFetchFailed: reason=" + reason + "; failed=" + written + "]");
    LogStoreCatalog("STORE CATALOG AFTER OnProductsFetchFailed");
    HandleProductFetchAttemptResult("OnProductsFetchFailed: " + reason);
}

void StoreIAP::HandleProductFetchAttemptResult(const std::string& source)
{
    // A copy of the pointer: completing clears the member while the operation is still in use.
    const std::shared_ptr<ProductFetchOperation> operation = _activeProductFetch;
    if (operation == nullptr) {
        Warn(source + " received without active product fetch operation");
        return;
    }
    // One attempt can raise both a fetched and a failed event. The first one counts, so two
    // retries are not scheduled for the same attempt.
    if (operation->AttemptHandled) {
        Log(source + " ignored for retry scheduling because this attempt was already handled");
        return;
    }
    operation->AttemptHandled = true;
    // Checked against the full list, not only the products of this attempt.
    const std::vector<ProductDefinition> missing = GetMissingProducts(operation->AllDefinitions);
    const std::string attempt = std::to_string(operation->AttemptNumber);
    if (missing.empty()) {
        Log("Product fetch [" + operation->Context + "] complete after attempt " + attempt);
        CompleteProductFetchSuccess(operation);
        return;
    }
    Warn("Product fetch [" + operation->Context + "] incomplete after attempt " + attempt + ". " + "Missing "
        + std::to_string(missing.size()) + ": " + JoinDefinitions(missing));
    ScheduleProductFetchRetry(operation, missing, source);
}

// A product counts as present once the controller knows it, whether or not it can be bought.
// Without a controller everything is missing.
std::vector<ProductDefinition> StoreIAP::GetMissingProducts(const std::vector<ProductDefinition>& expected) const
{
    if (_controller == nullptr) {
        return expected;
    }
    std::vector<ProductDefinition> missing;
    std::copy_if(expected.begin(), expected.end(), std::back_inserter(missing),
        [this](const ProductDefinition& definition) { return _controller->GetProductById(definition.Id) == nullptr; });
    return missing;
}

void StoreIAP::ScheduleProductFetchRetry(const std::shared_ptr<ProductFetchOperation>& operation,
    const std::vector<ProductDefinition>& missing, const std::string& reason)
{
    if (operation != _activeProductFetch) {
        return;
    }
    const auto retries = static_cast<std::int32_t>(_productFetchRetryDelays.size());
    // Each delay allows one retry, so there is one attempt more than there are delays. With three
    // delays, attempts 1 to 3 each schedule another, and after attempt 4 the index is 3 and the
    // fetch fails.
    if (operation->RetryIndex >= retries) {
        const std::string text = "Product fetch [" + operation->Context + "] failed after "
            + std::to_string(operation->AttemptNumber) + " attempts. " + "Last result=" + reason
            + ". Missing: " + JoinDefinitions(missing);
        Error(text);
        CompleteProductFetchFailure(operation, text);
        return;
    }
    const int delay = _productFetchRetryDelays[static_cast<std::size_t>(operation->RetryIndex)];
    ++operation->RetryIndex;
    operation->CurrentDefinitions = missing;
    Warn("Product fetch [" + operation->Context + "] retry in " + std::to_string(delay) + "s. " + "Retry "
        + std::to_string(operation->RetryIndex) + "/" + std::to_string(retries) + "; " + "products=" + Ids(missing));
    std::weak_ptr<AbstractStorePurchases> weak = weak_from_this();
    // The timer does not keep the operation alive. If it has ended or another has taken its place
    // by then, the comparison with the active one stops the retry.
    std::weak_ptr<ProductFetchOperation> waiting = operation;
    Utils::TimerOnce(static_cast<float>(delay), [weak, waiting] {
        auto store = std::static_pointer_cast<StoreIAP>(weak.lock());
        std::shared_ptr<ProductFetchOperation> current = waiting.lock();
        if (store == nullptr || current == nullptr || current != store->_activeProductFetch) {
            return;
        }
        // Products may have arrived during the wait, for instance with an event ignored as already
        // handled, so the list is made anew and the retry is dropped if nothing is missing.
        std::vector<ProductDefinition> stillMissing = store->GetMissingProducts(current->AllDefinitions);
        if (stillMissing.empty()) {
            store->Log("Product fetch [" + current->Context + "] became complete before retry");
            store->CompleteProductFetchSuccess(current);
            return;
        }
        current->CurrentDefinitions = std::move(stillMissing);
        store->ExecuteProductFetchAttempt(current);
    });
}

void StoreIAP::CompleteProductFetchSuccess(const std::shared_ptr<ProductFetchOperation>& operation)
{
    if (operation != _activeProductFetch) {
        return;
    }
    // Cleared before the callback runs, so that the callback can start another fetch without being
    // refused.
    _activeProductFetch = nullptr;
    if (operation->SuccessCallback) {
        operation->SuccessCallback();
    }
}

void StoreIAP::CompleteProductFetchFailure(const std::shared_ptr<ProductFetchOperation>& operation, const std::string& error)
{
    if (operation != _activeProductFetch) {
        return;
    }
    // Cleared first here too, so a caller may ask again from its fail callback.
    _activeProductFetch = nullptr;
    if (operation->FailCallback) {
        operation->FailCallback(error);
    }
}
