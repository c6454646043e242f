/*
 * Runs the part of purchasing that is common to stores: start-up with retries, loading missing
 * catalogue products, waiting until both are done, and starting and restoring purchases. A
 * concrete store does the actual work and reports back through SetInitialized, SetInitializeFailed
 * and the callbacks given to FetchAdditionalProducts. Two promises carry the state: _initPromise,
 * resolved once, and _refreshProductsPromise, replaced by each new refresh. Callbacks that need
 * the object hold it weakly and do nothing once it is gone, so it must be owned by a shared_ptr.
 */
#include "Platform/Mobile/Purchases/AbstractStorePurchases.h"

#include "Core/Locker.h"
#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Game.h"
#include "Platform/Mobile/Purchases/IStoreProduct.h"
#include "Static/Bank/BankItem.h"
#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "UI/ControlElements/Loader.h"
#include "UI/Screens/InfoScreenExtensions.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Seconds to wait for the store when the player's setting gives no limit of its own.
constexpr float DEFAULT_INIT_TIME = 3;
constexpr float INIT_RETRY_DELAY = 1;
constexpr float SECOND_REFRESH_DELAY = 1;
// Long enough that a second tap on the buy button cannot start a second purchase.
constexpr float DOUBLE_TAP_GUARD = 0.5f;
constexpr float PURCHASE_LOADER_DELAY = 0.5f;

std::string Join(const std::vector<std::string>& ids)
{
    std::string joined;
    for (const std::string& id : ids) {
        joined += (joined.empty() ? "" : ", ") + id;
    }
    return joined;
}

void Unlock(std::string_view key)
{
    // The locker is checked at the time of the call, since this also runs from timers and promise
    // callbacks, when it may be gone.
    if (Game::Locker != nullptr) {
        Game::Locker->Unlock(key);
    }
}

// The player's "payment_init_time": negative waits forever, 0 (or none) the default.
std::optional<float> InitTimeLimit()
{
    const int setting = Game::User != nullptr && Game::User->Settings != nullptr ? Game::User->Settings->PaymentInitTime() : 0;
    if (setting < 0) {
        return std::nullopt;
    }
    // A setting of 0 gives 3 seconds, 10 gives 10, and -1 has already returned no limit.
    return setting == 0 ? DEFAULT_INIT_TIME : static_cast<float>(setting);
}

void OpenNotInitedWindow()
{
    if (WindowsController* windows = Game::Windows()) {
        InfoScreenExtensions::OpenInfoWindow(*windows, "attention", "payment_not_inited", true, std::nullopt, true);
    }
}

} // namespace

AbstractStorePurchases::AbstractStorePurchases() : Handler(std::make_shared<PurchaseHandler>()) {}

void AbstractStorePurchases::Log(const std::string& text) const { engine::Log::Write(engine::LogLevel::Info, TAG() + text); }

// --- Initialisation

engine::Promise<void> AbstractStorePurchases::StartInitialize()
{
    // Callers may ask at any time: a running or finished start is not repeated, and they all get
    // the same promise.
    if (!_initializing && _initPromise.IsPending()) {
        // Set before Initialise, because a store that answers within the call clears it; setting
        // it afterwards would leave it stuck and block retries.
        _initializing = true;
        Log("Start initialize");
        Initialise();
    }
    return _initPromise;
}

void AbstractStorePurchases::SetInitialized()
{
    _initializing = false;
    Log("IAP Initialized");
    if (_initPromise.IsPending()) {
        _initPromise.Resolve();
    }
}

void AbstractStorePurchases::SetInitializeFailed(const std::string& error)
{
    // Cleared so that StartInitialize passes its guard on the retry. _initPromise stays pending,
    // so those waiting on it ride out the failure and go on when a later attempt succeeds.
    _initializing = false;
    engine::Log::Write(engine::LogLevel::Warning, TAG() + "IAP init Failed: " + error);
    std::weak_ptr<AbstractStorePurchases> self = weak_from_this();
    Utils::TimerOnce(INIT_RETRY_DELAY, [self] {
        if (std::shared_ptr<AbstractStorePurchases> store = self.lock()) {
            store->StartInitialize();
        }
    });
}

bool AbstractStorePurchases::IsInited() const { return _initPromise.IsResolved(); }

bool AbstractStorePurchases::IsInitedAndRefreshed() const
{
    // Before the first refresh has been asked for, initialisation alone counts; a pending or
    // rejected refresh gives false.
    return IsInited() && (!_refreshProductsPromise || _refreshProductsPromise->IsResolved());
}

// --- Readiness

engine::Promise<void> AbstractStorePurchases::OnInitedAndRefreshed()
{
    // A promise of its own for each caller, so a time limit or an abandoned loader ends one wait
    // without touching _initPromise or other callers.
    engine::Promise<void> result;
    if (_initPromise.IsPending()) {
        StartInitTimeLimit(result);
    }
    std::weak_ptr<AbstractStorePurchases> self = weak_from_this();
    _initPromise.Done([self, result]() mutable {
        std::shared_ptr<AbstractStorePurchases> store = self.lock();
        // The time limit may have settled the result already; settling it again is avoided here
        // and in both branches below.
        if (store == nullptr || !result.IsPending()) {
            return;
        }
        if (!store->_refreshProductsPromise) {
            result.Resolve();
            return;
        }
        // Uses whichever refresh is current when initialisation completes, not the one at the time
        // of the call.
        store->_refreshProductsPromise->Done(
            [result]() mutable {
                if (result.IsPending()) {
                    result.Resolve();
                }
            },
            [result](const std::exception_ptr& error) mutable {
                if (result.IsPending()) {
                    result.Reject(error);
                }
            });
    });
    return result;
}

void AbstractStorePurchases::StartInitTimeLimit(engine::Promise<void> result) const
{
    const std::optional<float> limit = InitTimeLimit();
    if (!limit) {
        return;
    }
    // Copies of a promise share one state, so the timer sees the later outcome. It needs nothing
    // else from the store object and works even if that is gone.
    engine::Promise<void> init = _initPromise;
    Utils::TimerOnce(*limit, [init, result]() mutable {
        if (!init.IsPending()) {
            return;
        }
        // The result may have ended early through the loader while the store is still not ready;
        // the window opens all the same.
        if (result.IsPending()) {
            result.Reject();
        }
        OpenNotInitedWindow();
    });
}

engine::Promise<void> AbstractStorePurchases::ShowLoaderAndWaitForInitAndRefresh()
{
    engine::Promise<void> result;
    engine::Promise<void> ready = OnInitedAndRefreshed();
    ::Loader* loader = Game::Loader();
    if (!IsInitedAndRefreshed()) {
        if (Game::Locker != nullptr) {
            Game::Locker->Lock(WAIT_LOCK_KEY);
        }
        if (loader != nullptr) {
            // The callback gives up this wait by rejecting ready, which leads to the error branch
            // below; the store's start and any refresh go on.
            loader->Show([ready]() mutable {
                if (ready.IsPending()) {
                    ready.Reject();
                }
                Unlock(WAIT_LOCK_KEY);
            });
        }
    }
    const std::string tag = TAG();
    // Runs on both outcomes, also when the lock was never taken because the store was ready
    // already.
    auto release = [] {
        Unlock(WAIT_LOCK_KEY);
        if (::Loader* shown = Game::Loader()) {
            shown->Hide();
        }
    };
    ready.Done(
        [tag, result, release]() mutable {
            engine::Log::Write(engine::LogLevel::Info, tag + "OnInitedAndRefreshed resolved");
            result.Resolve();
            release();
        },
        [tag, result, release](const std::exception_ptr& error) mutable {
            engine::Log::Write(engine::LogLevel::Info, tag + "OnInitedAndRefreshed rejected");
            result.Reject(error);
            release();
        });
    return result;
}

// --- Catalogue refresh

engine::Promise<void> AbstractStorePurchases::RefreshProducts()
{
    if (_refreshProductsPromise && _refreshProductsPromise->IsPending()) {
        Log("RefreshProducts: join active refresh");
        return *_refreshProductsPromise;
    }
    engine::Promise<void> promise;
    // Stored before the start is requested, so a second call joins this refresh and
    // OnInitedAndRefreshed waits for it.
    _refreshProductsPromise = promise;
    std::weak_ptr<AbstractStorePurchases> self = weak_from_this();
    // Waits through failed starts too: no fetch goes out until the store is initialised.
    StartInitialize().Done([self, promise]() mutable {
        std::shared_ptr<AbstractStorePurchases> store = self.lock();
        if (store == nullptr) {
            return;
        }
        // An exception must become a rejection: a promise left pending would be joined by later
        // calls and never settle.
        try {
            store->Refresh(promise);
        } catch (...) {
            if (promise.IsPending()) {
                promise.Reject(std::current_exception());
            }
        }
    });
    return promise;
}

void AbstractStorePurchases::Refresh(engine::Promise<void> promise)
{
    if (!promise.IsPending()) {
        return;
    }
    _isRefreshing = true;
    std::vector<ProductDefinition> collected;
    for (const BankItem& item : UserBank::BankItems) {
        // Products the store already knows are left out, so with 10 bank items of which 8 are
        // loaded, 2 are fetched.
        if (GetProduct(item.Id()) == nullptr) {
            collected.push_back(DefinitionOf(item));
        }
    }
    if (collected.empty()) {
        Log("RefreshProducts: catalog is complete, nothing to fetch");
        _isRefreshing = false;
        promise.Resolve();
        return;
    }
    Log("Try to Fetch additional products: " + JoinDefinitions(collected));
    std::weak_ptr<AbstractStorePurchases> self = weak_from_this();
    const std::string tag = TAG();
    FetchAdditionalProducts(
        collected,
        [self, promise, collected] {
            if (std::shared_ptr<AbstractStorePurchases> store = self.lock()) {
                store->OnAdditionalProductsFetched(promise, collected);
            }
        },
        [self, tag, promise](const std::string& reason) mutable {
            engine::Log::Write(engine::LogLevel::Error, tag + "FetchAdditionalProducts fail " + reason);
            if (std::shared_ptr<AbstractStorePurchases> store = self.lock()) {
                store->_isRefreshing = false;
            }
            // Rejected even when the store object is gone, so waiting code is not left hanging.
            if (promise.IsPending()) {
                promise.Reject(std::make_exception_ptr(std::runtime_error(reason)));
            }
        });
}

void AbstractStorePurchases::OnAdditionalProductsFetched(
    engine::Promise<void> promise, const std::vector<ProductDefinition>& collected)
{
    Log("FetchAdditionalProducts complete");
    _isRefreshing = false;
    // The store's completion call is not taken as proof: every requested id is looked up again,
    // and one missing product rejects the whole refresh.
    const std::vector<ProductDefinition> missing = Unknown(collected);
    if (!missing.empty()) {
        const std::string text =
            "FetchAdditionalProducts callback completed, but products are still missing: " + JoinDefinitions(missing);
        engine::Log::Write(engine::LogLevel::Error, TAG() + text);
        if (promise.IsPending()) {
            promise.Reject(std::make_exception_ptr(std::runtime_error(text)));
        }
        return;
    }
    // Sent only when nothing is missing, and before the promise resolves.
    for (const ProductDefinition& definition : collected) {
        EventController::TriggerEvent(GameEvents::SomeProductInintedEvent(definition.Id));
    }
    if (promise.IsPending()) {
        promise.Resolve();
    }
    if (RefreshProductOnce()) {
        return;
    }
    std::weak_ptr<AbstractStorePurchases> self = weak_from_this();
    // One more pass a second later, which fetches only what is unknown by then. If the catalogue
    // is complete, Refresh resolves early and does not come back here, so the passes stop.
    Utils::TimerOnce(SECOND_REFRESH_DELAY, [self] {
        if (std::shared_ptr<AbstractStorePurchases> store = self.lock()) {
            store->RefreshProducts().Done([] {}, [](const std::exception_ptr&) {});
        }
    });
}

std::vector<ProductDefinition> AbstractStorePurchases::Unknown(const std::vector<ProductDefinition>& definitions) const
{
    std::vector<ProductDefinition> unknown;
    std::copy_if(definitions.begin(), definitions.end(), std::back_inserter(unknown),
        [this](const ProductDefinition& definition) { return GetProduct(definition.Id) == nullptr; });
    return unknown;
}

// --- Purchases

void AbstractStorePurchases::MakePurchase(const std::string& productId, const UserBankItem& bankItem,
    const std::string& referer, const std::optional<ServerLogs::Params>& parametres, Callback complete, Callback error)
{
    engine::Promise<void> ready = OnInitedAndRefreshed();
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(PAYMENT_LOCK_KEY);
        auto release = [] { Unlock(PAYMENT_LOCK_KEY); };
        Utils::TimerOnce(DOUBLE_TAP_GUARD, release);
        ready.Done(release, [release](const std::exception_ptr&) { release(); });
    }
    if (::Loader* loader = Game::Loader()) {
        loader->ShowByPromise(ready, PURCHASE_LOADER_DELAY, false);
    }
    std::weak_ptr<AbstractStorePurchases> self = weak_from_this();
    // Copied out now, because the bank item is a reference that may be gone when the store becomes
    // ready.
    const std::int32_t bankPosition = bankItem.Id;
    ready.Done(
        [self, productId, bankPosition, referer, parametres, complete = std::move(complete),
            error = std::move(error)]() mutable {
            std::shared_ptr<AbstractStorePurchases> store = self.lock();
            if (store == nullptr) {
                return;
            }
            const std::shared_ptr<IStoreProduct> product = store->GetProduct(productId);
            store->Handler->referer = referer;
            store->Handler->parametres = parametres;
            // Registered before the product check, so that ExecErrorCallback finds the pair when
            // the product is missing. A second purchase of the same product replaces callbacks
            // still waiting from an earlier one.
            store->_productCallback.insert_or_assign(productId, std::pair(std::move(complete), std::move(error)));
            if (product == nullptr) {
                engine::Log::Write(
                    engine::LogLevel::Error, store->TAG() + "MakePurchase failed: product is not loaded: " + productId);
                store->ExecErrorCallback(productId);
                return;
            }
            // Position and product are noted in the handler before the purchase starts, so they
            // are in place if the store answers within the call.
            store->Handler->SaveOriginalBankId(productId, bankPosition);
            store->Handler->lastGAPosition = productId;
            store->Log("MakePurchase " + productId);
            store->InitiatePurchase(productId, bankPosition);
        },
        [](const std::exception_ptr&) {});
}

void AbstractStorePurchases::ExecSuccessCallback(const std::string& productId) { RunCallback(productId, true); }

void AbstractStorePurchases::ExecErrorCallback(const std::string& productId) { RunCallback(productId, false); }

void AbstractStorePurchases::RunCallback(const std::string& productId, bool succeeded)
{
    auto found = _productCallback.find(productId);
    if (found == _productCallback.end()) {
        return;
    }
    Callback action = std::move(succeeded ? found->second.first : found->second.second);
    // Taken out before the call: each pair runs at most once, and the action may start a new
    // purchase of the same product, whose fresh entry must not be erased.
    _productCallback.erase(found);
    if (action) {
        action();
    }
}

void AbstractStorePurchases::Processing()
{
    // A copy: a purchase the server confirms at once leaves the list meanwhile.
    const std::vector<std::string> waiting = GetNotProcessed();
    if (!waiting.empty()) {
        Log("Processing: " + Join(waiting));
    }
    for (const std::string& productId : waiting) {
        ProcessingOne(productId);
    }
}

engine::Promise<std::vector<std::string>> AbstractStorePurchases::RestorePayments(const std::vector<std::string>& productIds)
{
    Log("RestorePayments : Start");
    std::weak_ptr<AbstractStorePurchases> self = weak_from_this();
    // The restore begins after the refresh has succeeded; if the object has gone by then, the
    // answer is an empty list.
    return RefreshProducts().Then([self, productIds] {
        std::shared_ptr<AbstractStorePurchases> store = self.lock();
        if (store == nullptr) {
            return std::vector<std::string>();
        }
        store->CheckNotProcessed();
        std::vector<std::string> paid = store->GetRestoredPayments(productIds);
        store->Log("RestorePayments : PaidProducts " + Join(paid));
        return paid;
    });
}

void AbstractStorePurchases::OnGameLoad()
{
    std::weak_ptr<AbstractStorePurchases> self = weak_from_this();
    // Both steps wait for a successful refresh; when it fails they are skipped, without a message
    // here.
    RefreshProducts().Done(
        [self] {
            if (std::shared_ptr<AbstractStorePurchases> store = self.lock()) {
                store->Processing();
                store->CheckNotProcessed();
            }
        },
        [](const std::exception_ptr&) {});
}

ProductDefinition AbstractStorePurchases::DefinitionOf(const BankItem& item)
{
    // Anything that is not a subscription is treated as consumable.
    return {item.Id(), item.IsSubscription ? ProductType::Subscription : ProductType::Consumable};
}

std::string AbstractStorePurchases::JoinDefinitions(const std::vector<ProductDefinition>& definitions)
{
    std::vector<std::string> written;
    written.reserve(definitions.size());
    for (const ProductDefinition& definition : definitions) {
        written.push_back(definition.ToString());
    }
    return Join(written);
}

void AbstractStorePurchases::AddNotProcessed(const std::string& productId)
{
    // Keeps one entry per product, in order of arrival.
    if (std::find(NotProcessed.begin(), NotProcessed.end(), productId) == NotProcessed.end()) {
        NotProcessed.push_back(productId);
    }
}

// An id that is not listed changes nothing.
void AbstractStorePurchases::RemoveNotProcessed(const std::string& productId) { std::erase(NotProcessed, productId); }
