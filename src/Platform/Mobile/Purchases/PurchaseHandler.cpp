/*
 * Remembers which bank position each store purchase was started for, and reports finished
 * purchases to the game server. SaveOriginalBankId adds a record to a JSON list in the settings;
 * when the store has delivered, a send method turns the product id back into the position, builds
 * its store's request and passes it to SendAlone. SendAlone drops the product's records once the
 * server answers, then runs the callback that fits the answer. The list is not held in memory:
 * each change loads it, edits it and saves it whole.
 */
#include "Platform/Mobile/Purchases/PurchaseHandler.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Payment/ChinaPaymentOperation.h"
#include "Network/Queries/Operations/Api/Payment/HuaweiPaymentOperation.h"
#include "Network/Queries/Operations/Api/Payment/PaymentOperation.h"
#include "Network/Queries/Operations/Api/Payment/RuStorePaymentOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Bank/UserBank.h"
#include "UI/ControlElements/Loader.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/json/Mapper.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// The loader shows only when the server takes longer than this to answer.
constexpr float PAYMENT_LOADER_DELAY = 0.5f;

// Null before there is a user, so callers check the bank before they search it.
std::shared_ptr<UserBank> CurrentBank()
{
    return Game::User != nullptr ? Game::User->Bank : nullptr;
}

// An unset text is sent as null, as the server expects.
Nullable<std::string> Sent(std::optional<std::string> text)
{
    return text ? Nullable<std::string>(std::move(*text)) : Nullable<std::string>();
}

} // namespace

// Appends without looking for an older record of the product, so one product can have several
// positions on record; the reverse search then prefers the newest. It has to run before the
// purchase is sent, or the position is found as 0.
void PurchaseHandler::SaveOriginalBankId(const std::string& gaPosition, std::int32_t originalId)
{
    std::vector<PayData> list = Load();
    list.push_back(PayData{originalId, gaPosition, {}});
    engine::Log::Write(engine::LogLevel::Info, TAG() + "Payment add with id " + std::to_string(originalId));
    Save(list);
    LogPaymentsPref();
}

// Drops the product's records for all positions, not only the newest.
void PurchaseHandler::RemovePayments(const std::string& gaPosition)
{
    std::vector<PayData> list = Load();
    std::erase_if(list, [&gaPosition](const PayData& record) { return record.Pos == gaPosition; });
    Save(list);
    LogPaymentsPref();
}

// Searches from the newest record back: with position 5 and then 7 saved for one product it gives
// 7, where GetOriginalBankIdByProductId gives 5. The send methods use this one, since the latest
// start is the likeliest match for a purchase just finished.
std::int32_t PurchaseHandler::GetOriginalBankIdByProductIdReverse(const std::string& gaPosition) const
{
    const std::vector<PayData> list = Load();
    // Records with Id 0 are passed over, because 0 is the answer for "not found".
    const auto found = std::find_if(list.rbegin(), list.rend(),
        [&gaPosition](const PayData& record) { return record.Id != 0 && record.Pos == gaPosition; });
    return found != list.rend() ? found->Id : 0;
}

std::int32_t PurchaseHandler::GetOriginalBankIdByProductId(const std::string& gaPosition) const
{
    const std::vector<PayData> list = Load();
    const auto found = std::find_if(list.begin(), list.end(),
        [&gaPosition](const PayData& record) { return record.Id != 0 && record.Pos == gaPosition; });
    return found != list.end() ? found->Id : 0;
}

// Missing settings, an empty text and an unreadable one all give an empty list, so callers cannot
// tell them apart. After an unreadable text the next Save replaces it.
std::vector<PayData> PurchaseHandler::Load() const
{
    if (!engine::Settings::IsConfigured()) {
        return {};
    }
    const std::string text = engine::Settings::Instance().GetString(PAYMENTS_PREF);
    if (text.empty()) {
        return {};
    }
    std::optional<std::vector<PayData>> list = engine::json::FromText<std::vector<PayData>>(text);
    if (!list) {
        // The positions cannot be told apart any more; the purchases are still sent, with position 0.
        engine::Log::Write(engine::LogLevel::Warning, TAG() + "The stored payments cannot be read, they are dropped");
        return {};
    }
    return *list;
}

// Without configured settings nothing is kept, and Load then gives an empty list to match.
void PurchaseHandler::Save(const std::vector<PayData>& list) const
{
    if (!engine::Settings::IsConfigured()) {
        return;
    }
    engine::Settings::Instance().SetString(PAYMENTS_PREF, engine::json::ToText(list));
    engine::Settings::Instance().Save();
}

void PurchaseHandler::LogPaymentsPref() const
{
    // Read back from the settings, so the log shows what was really stored and not the list in
    // memory.
    const std::string stored =
        engine::Settings::IsConfigured() ? engine::Settings::Instance().GetString(PAYMENTS_PREF) : std::string();
    engine::Log::Write(engine::LogLevel::Info, "*** PAYMENTS ***");
    engine::Log::Write(engine::LogLevel::Info, TAG() + stored);
}

// Position 0 goes to the server when no record is left for the product. Texts the store did not
// give are sent as null, which keeps them apart from empty ones.
void PurchaseHandler::PurchaseSuccessful(const std::string& productId, std::optional<std::string> signature,
    std::optional<std::string> data, std::optional<std::string> productInfo, std::optional<std::string> transactionId,
    std::optional<std::string> userId, Callback onSuccess, Callback onError)
{
    PaymentRequest request;
    request.pos = GetOriginalBankIdByProductIdReverse(productId);
    request.sign = Sent(std::move(signature));
    request.data = Sent(std::move(data));
    request.product_info = Sent(std::move(productInfo));
    request.transaction_id = Sent(std::move(transactionId));
    request.userId = Sent(std::move(userId));
    ServerLogs::PaymentBefore(productId);
    // The loader and SendAlone get the same promise; resolving it once the request has ended is
    // what takes the loader away.
    engine::Promise<void> hide;
    if (::Loader* loader = Game::Loader()) {
        loader->ShowByPromise(hide, PAYMENT_LOADER_DELAY, true);
    }
    SendAlone(productId, std::make_shared<PaymentOperation>(request), hide, std::move(onSuccess), std::move(onError));
}

void PurchaseHandler::HuaweiPurchaseSuccessful(const std::string& productId, const std::string& orderID,
    const std::string& purchaseToken, Callback onSuccess, Callback onError)
{
    SendAlone(productId, std::make_shared<HuaweiPaymentOperation>(TokenRequest(productId, orderID, purchaseToken)),
        std::nullopt, std::move(onSuccess), std::move(onError));
}

void PurchaseHandler::RuStorePurchaseSuccessful(const std::string& productId, const std::string& orderID,
    const std::string& purchaseToken, Callback onSuccess, Callback onError)
{
    SendAlone(productId, std::make_shared<RuStorePaymentOperation>(TokenRequest(productId, orderID, purchaseToken)),
        std::nullopt, std::move(onSuccess), std::move(onError));
}

// Builds the request shared by Huawei and RuStore, and does more than build: it also sets
// lastGAPosition, which HuaweiIAP::OnBuyFailed reads, and writes the log entry that precedes a
// payment. Call it once for each request sent.
HuaweiPaymentRequest PurchaseHandler::TokenRequest(
    const std::string& productId, const std::string& orderID, const std::string& purchaseToken)
{
    HuaweiPaymentRequest request;
    request.pos = GetOriginalBankIdByProductIdReverse(productId);
    request.orderId = orderID;
    request.purchase_token = purchaseToken;
    request.productId = productId;
    // Derived from the position found above, so it has to come after it.
    request.uni_pos = Sent(UniversalPosition(request.pos));
    lastGAPosition = productId;
    ServerLogs::PaymentBefore(productId);
    return request;
}

void PurchaseHandler::ChinaPurchaseSuccessful(const std::string& productId, const std::string& orderID,
    const std::string& goodsId, const std::string& payExtand, Callback onSuccess, Callback onError)
{
    ChinaPaymentRequest request;
    request.pos = GetOriginalBankIdByProductIdReverse(productId);
    // Without a record the position is looked up in the bank by product id: if the bank has the
    // product at position 12, pos becomes 12 and uni_pos below follows from it.
    if (request.pos == 0) {
        const std::shared_ptr<UserBank> bank = CurrentBank();
        const std::shared_ptr<UserBankItem> position = bank != nullptr ? bank->GetByProductId(productId) : nullptr;
        // Neither the record nor the bank knows the position: the server is left to refuse position 0.
        request.pos = position != nullptr ? position->Id : 0;
    }
    request.order_id = orderID;
    request.goods_id = goodsId;
    request.pay_extand = payExtand;
    request.product_id = productId;
    request.uni_pos = Sent(UniversalPosition(request.pos));
    lastGAPosition = productId;
    ServerLogs::PaymentBefore(productId);
    SendAlone(productId, std::make_shared<ChinaPaymentOperation>(request), std::nullopt, std::move(onSuccess),
        std::move(onError));
}

// Sends nothing to the server: the purchase counts as complete at once, so its records are removed
// and the success callback runs before the call returns. The order id and the error callback are
// not used.
void PurchaseHandler::XsollaPurchaseSuccessful(const std::string& productId, const std::string&, Callback onSuccess, Callback)
{
    lastGAPosition = productId;
    RemovePayments(productId);
    if (onSuccess) {
        onSuccess();
    }
}

// Sends one payment request and handles its outcome. The loader's promise is given in hide, or
// nullopt when the caller showed no loader; it is settled on each way out, since a loader left
// waiting on it would stay up.
template <class TOperation>
void PurchaseHandler::SendAlone(const std::string& productId, std::shared_ptr<TOperation> operation,
    std::optional<engine::Promise<void>> hide, Callback onSuccess, Callback onError)
{
    auto settle = [hide] {
        // The check keeps a promise that is already settled from being resolved again. The copy is
        // needed because the captured one is const inside this lambda; both stand for the same
        // promise.
        if (hide && hide->IsPending()) {
            engine::Promise<void> shown = *hide;
            shown.Resolve();
        }
    };
    if (Game::Network == nullptr || Game::Network->QueryManager == nullptr) {
        engine::Log::Write(engine::LogLevel::Error, TAG() + "Exception " + productId);
        settle();
        return;
    }
    const std::string tag = TAG();
    // The answer may come after this handler is gone. Then only the removal of records is skipped,
    // and the rest still runs.
    std::weak_ptr<PurchaseHandler> self = weak_from_this();
    Game::Network->QueryManager->RequestPromise(std::move(operation), true)
        .Done(
            [self, productId, onSuccess = std::move(onSuccess), onError = std::move(onError), settle](
                const std::shared_ptr<BaseApiResponse>& answer) {
                if (std::shared_ptr<PurchaseHandler> handler = self.lock()) {
                    // A refusal by the server removes the records just as a success does. A
                    // request that fails without an answer leaves them, so the position can still
                    // be found when the purchase is sent again.
                    handler->RemovePayments(productId);
                }
                // No answer object, or one with a non-empty Error, counts as a refusal.
                if (answer != nullptr && answer->Error.empty()) {
                    if (Game::ServerDataUpdater != nullptr) {
                        // The user's data is updated first, so the success callback already sees
                        // what the purchase brought.
                        Game::ServerDataUpdater->Update(*answer);
                    }
                    ServerLogs::PaymentGotGoodAnswerFromServer(productId);
                    if (onSuccess) {
                        onSuccess();
                    }
                } else {
                    ServerLogs::PaymentGotBadAnswerFromServer(productId);
                    if (onError) {
                        onError();
                    }
                }
                settle();
            },
            [tag, productId, settle](const std::exception_ptr&) {
                engine::Log::Write(engine::LogLevel::Error, tag + "Exception " + productId);
                settle();
            });
}

// Nothing is returned when there is no bank or it has no such position; Sent then turns that into
// null in the request.
std::optional<std::string> PurchaseHandler::UniversalPosition(std::int32_t pos) const
{
    const std::shared_ptr<UserBank> bank = CurrentBank();
    const std::shared_ptr<UserBankItem> position = bank != nullptr ? bank->GetById(pos) : nullptr;
    return position != nullptr ? std::optional(position->UniversalPosition) : std::nullopt;
}
