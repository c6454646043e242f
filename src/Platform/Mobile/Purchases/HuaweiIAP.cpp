/*
 * Takes purchases from Huawei's service to the game server and finishes them at the store. A
 * purchase arrives from the buy handler or from the query of owned purchases, AddPurchase lists it
 * once by its token, and Processing starts the base's pass, which works through ProcessingOne.
 * Only after the server has accepted a purchase is it consumed at the store and dropped from the
 * list. The service comes from Initialise, so buying and the owned query wait for StartInitialize
 * first. Handlers given to the service or the server hold this object weakly and do nothing once
 * it is gone.
 */
#include "Platform/Mobile/Purchases/HuaweiIAP.h"

#include "Game.h"
#include "Platform/Mobile/Purchases/FakeHuaweiPurchaseService.h"
#include "UI/ControlElements/Loader.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace {

// The separator goes in only once there is text before it: "a" and "b" with a space give "a b",
// and an empty list gives an empty string.
std::string JoinWith(const std::vector<std::string>& ids, const std::string& separator)
{
    std::string joined;
    for (const std::string& id : ids) {
        joined += (joined.empty() ? "" : separator) + id;
    }
    return joined;
}

// Both buy outcomes call this first, to end the loader that InitiatePurchase showed; without a
// loader it does nothing.
void HideLoader()
{
    if (::Loader* loader = Game::Loader()) {
        loader->Hide();
    }
}

} // namespace

// An empty source is replaced here because calling an empty std::function in Initialise would
// throw. The source is only stored now, so no service exists until then.
HuaweiIAP::HuaweiIAP(ServiceSource obtain)
    : _obtain(obtain ? std::move(obtain) : ServiceSource([] { return std::make_shared<FakeHuaweiPurchaseService>(); }))
{
}

// The base's weak pointer is cast down so that handlers can reach this class's members. It is
// empty when no shared_ptr owns the object, and then each handler built on it returns without
// doing anything.
std::weak_ptr<HuaweiIAP> HuaweiIAP::Weak()
{
    return std::static_pointer_cast<HuaweiIAP>(weak_from_this().lock());
}

void HuaweiIAP::Log(const std::string& text) const { engine::Log::Write(engine::LogLevel::Info, TAG() + text); }

void HuaweiIAP::Initialise()
{
    // A repeated call keeps the service it already has and only sets the handlers and starts it
    // again.
    if (_hmsIAPManager == nullptr) {
        _hmsIAPManager = _obtain();
    }
    // The service keeps these handlers and this object keeps the service, so a strong capture
    // would make a cycle that never frees either.
    std::weak_ptr<HuaweiIAP> weak = Weak();
    // The handlers are set before Start, so an answer that comes during the call still finds them.
    _hmsIAPManager->SetInitHandlers(
        [weak] {
            std::shared_ptr<HuaweiIAP> store = weak.lock();
            if (store == nullptr) {
                return;
            }
            // The buy handlers must be in place before SetInitialized, because that lets a waiting
            // InitiatePurchase go on to BuyProduct.
            store->_hmsIAPManager->SetBuyHandlers(
                [weak](const HuaweiPurchase& purchase) {
                    if (auto self = weak.lock()) {
                        self->OnBuySucceeded(purchase);
                    }
                },
                [weak](int code) {
                    if (auto self = weak.lock()) {
                        self->OnBuyFailed(code);
                    }
                });
            store->SetInitialized();
        },
        [weak](const std::string& error) {
            if (auto store = weak.lock()) {
                store->SetInitializeFailed(error);
            }
        });
    _hmsIAPManager->Start();
}

// Asks the service for the consumables among the definitions; other kinds are left out of the
// request. The answer is only logged here: GetProduct later reads the details from what the
// service has kept. It uses the service directly, without waiting, so Initialise must have run
// before.
void HuaweiIAP::FetchAdditionalProducts(
    const std::vector<ProductDefinition>& needToLoad, Callback successCallback, FailAction failCallback)
{
    std::vector<std::string> consumables;
    for (const ProductDefinition& definition : needToLoad) {
        if (definition.Type == ProductType::Consumable) {
            consumables.push_back(definition.Id);
        }
    }
    Log("Try Obtain info consumables: " + JoinWith(consumables, " "));
    // The tag is copied so that the handlers can log without touching this object, which may be
    // gone when the answer comes.
    const std::string tag = TAG();
    _hmsIAPManager->ObtainProductInfo(
        consumables,
        [tag, successCallback](const std::vector<HuaweiProductInfoResult>& results) {
            engine::Log::Write(engine::LogLevel::Info, tag + "OnObtainProductInfoSuccess");
            engine::Log::Write(engine::LogLevel::Info, tag + "ProductInfoResult count: " + std::to_string(results.size()));
            for (const HuaweiProductInfoResult& result : results) {
                std::vector<std::string> ids;
                for (const HuaweiProductInfo& product : result.Products) {
                    ids.push_back(product.ProductId);
                }
                engine::Log::Write(engine::LogLevel::Info, tag + "InfoResult: [" + std::to_string(result.ReturnCode)
                        + "] err: " + result.ErrMsg + " products: " + JoinWith(ids, " "));
            }
            // Runs whatever ReturnCode the single results carry; the codes only go to the log.
            if (successCallback) {
                successCallback();
            }
        },
        [tag, failCallback](const std::string& error) {
            engine::Log::Write(engine::LogLevel::Info, tag + "OnObtainProductInfoFailure " + error);
            if (failCallback) {
                failCallback(error);
            }
        });
}

// Looks in its own cache, then in what the service has kept. A product found once keeps its first
// details for the life of this object, while a miss is not stored, so a later call can succeed
// after FetchAdditionalProducts has been answered.
std::shared_ptr<IStoreProduct> HuaweiIAP::GetProduct(const std::string& productId) const
{
    if (auto cached = _mobileProductsCache.find(productId); cached != _mobileProductsCache.end()) {
        return cached->second;
    }
    // Windows may ask for a product before Initialise has made the service; that counts as not
    // found.
    std::optional<HuaweiProductInfo> info =
        _hmsIAPManager != nullptr ? _hmsIAPManager->CachedProductInfo(productId) : std::nullopt;
    if (!info) {
        engine::Log::Write(engine::LogLevel::Warning, TAG() + "No product info of " + productId);
        return nullptr;
    }
    auto product = std::make_shared<HuaweiProduct>(std::move(*info));
    _mobileProductsCache.emplace(productId, product);
    return product;
}

// The loader goes up before the wait for initialisation, so it covers that time too. The outcome
// comes later through OnBuySucceeded or OnBuyFailed; the bank position is not used here.
void HuaweiIAP::InitiatePurchase(const std::string& productId, std::int32_t)
{
    if (::Loader* loader = Game::Loader()) {
        loader->Show();
    }
    std::weak_ptr<HuaweiIAP> weak = Weak();
    StartInitialize().Done([weak, productId] {
        if (auto store = weak.lock()) {
            store->_hmsIAPManager->BuyProduct(productId);
        }
    });
}

void HuaweiIAP::OnBuySucceeded(const HuaweiPurchase& purchase)
{
    HideLoader();
    Log("OnBuyProductSuccess" + purchase.DataSignature + " " + purchase.ProductId + " " + purchase.PurchaseToken);
    // The purchase must be listed before Processing, because ProcessingOne finds it by product id
    // in that list.
    AddPurchase(purchase);
    Processing();
}

// The service reports only a code, so the product is taken from the handler's lastGAPosition. Its
// payment records are removed before the error callback runs. For code 60000 the logged text is
// "60000 ORDER_STATE_CANCEL"; a code without a name leaves that part empty.
void HuaweiIAP::OnBuyFailed(int code)
{
    HideLoader();
    const std::string product = Handler->lastGAPosition;
    Handler->RemovePayments(product);
    const std::string name(IHuaweiPurchaseService::PayStatusName(code));
    ServerLogs::PaymentErrorFromAne(std::to_string(code) + " " + name + "; last orderId = " + product);
    Log("OnPurchaseFailed, last orderId = " + product + ", error: " + std::to_string(code) + " " + name);
    ExecErrorCallback(product);
}

// The token is the identity of a purchase, not the product id. A purchase reported by both the buy
// handler and the owned query is listed once, while two purchases of one product with different
// tokens are both kept.
void HuaweiIAP::AddPurchase(const HuaweiPurchase& purchase)
{
    const bool listed = std::any_of(_productPurchasedList.begin(), _productPurchasedList.end(),
        [&purchase](const HuaweiPurchase& known) { return known.PurchaseToken == purchase.PurchaseToken; });
    if (!listed) {
        _productPurchasedList.push_back(purchase);
    }
}

// Picks up purchases the service still reports as owned, such as one whose server answer never
// came in an earlier run, and puts them through the same path as a new one.
void HuaweiIAP::CheckNotProcessed()
{
    Log("CheckNotProcessed");
    std::weak_ptr<HuaweiIAP> weak = Weak();
    StartInitialize().Done([weak] {
        std::shared_ptr<HuaweiIAP> store = weak.lock();
        if (store == nullptr) {
            return;
        }
        store->_hmsIAPManager->ObtainOwnedPurchases([weak](const std::vector<HuaweiPurchase>& owned) {
            std::shared_ptr<HuaweiIAP> self = weak.lock();
            if (self == nullptr) {
                return;
            }
            std::vector<std::string> ids;
            for (const HuaweiPurchase& purchase : owned) {
                ids.push_back(purchase.ProductId);
                self->AddPurchase(purchase);
            }
            self->Log("allHasReceipt " + JoinWith(ids, " "));
            self->Processing();
        });
    });
}

// A product id appears once for each listed purchase, so it can repeat.
std::vector<std::string> HuaweiIAP::GetNotProcessed() const
{
    std::vector<std::string> ids;
    for (const HuaweiPurchase& purchase : _productPurchasedList) {
        ids.push_back(purchase.ProductId);
    }
    return ids;
}

// Holds back a new pass while the count of purchases in work is above zero; what arrives meanwhile
// stays in the list.
void HuaweiIAP::Processing()
{
    if (_inProcessingCount < 1) {
        AbstractStorePurchases::Processing();
    }
}

void HuaweiIAP::ProcessingOne(const std::string& productId)
{
    engine::Log::Write(engine::LogLevel::Info, "ProcessingOne " + productId);
    ++_inProcessingCount;
    // With several purchases of one product the earliest listed is taken.
    const auto found = std::find_if(_productPurchasedList.begin(), _productPurchasedList.end(),
        [&productId](const HuaweiPurchase& purchase) { return purchase.ProductId == productId; });
    if (found == _productPurchasedList.end()) {
        engine::Log::Write(engine::LogLevel::Error, "Purchase " + productId + " is not active!");
        return;
    }
    // A copy, because the success handler erases from the list and would leave a reference into it
    // dangling.
    const HuaweiPurchase purchase = *found;
    std::weak_ptr<HuaweiIAP> weak = Weak();
    Handler->HuaweiPurchaseSuccessful(
        productId, purchase.OrderId, purchase.PurchaseToken,
        [weak, productId, token = purchase.PurchaseToken] {
            std::shared_ptr<HuaweiIAP> store = weak.lock();
            if (store == nullptr) {
                return;
            }
            store->Log("Server purchase success");
            --store->_inProcessingCount;
            // Consuming comes only after the server's success: done earlier, a failed request
            // would leave the player without both the goods and the store's record of the
            // purchase.
            store->_hmsIAPManager->ConsumePurchase(token);
            // Erased by token, so with tokens A and B for one product, accepting A leaves B
            // listed. This happens before the success callback, which therefore no longer finds A
            // in GetNotProcessed.
            std::erase_if(store->_productPurchasedList,
                [&token](const HuaweiPurchase& listed) { return listed.PurchaseToken == token; });
            store->ExecSuccessCallback(productId);
        },
        [weak, productId] {
            // The purchase is neither consumed nor taken off the list here.
            if (auto store = weak.lock()) {
                store->Log("Server error " + productId);
                store->ExecErrorCallback(productId);
            }
        });
}

// Keeps the list's order and its repeats: purchases of a, b and a, asked for a, give a twice.
std::vector<std::string> HuaweiIAP::GetRestoredPayments(const std::vector<std::string>& productIds)
{
    std::vector<std::string> restored;
    for (const HuaweiPurchase& purchase : _productPurchasedList) {
        if (std::find(productIds.begin(), productIds.end(), purchase.ProductId) != productIds.end()) {
            restored.push_back(purchase.ProductId);
        }
    }
    return restored;
}
