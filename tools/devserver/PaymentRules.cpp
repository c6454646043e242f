/*
 * Turns one purchase request into credited items: the bank position gives the expected product id,
 * one of two store checks gives the transaction id, and only after that is the record changed.
 * Both checks report failure through a refusal text, which must be empty before the returned id
 * means anything. The credited ids sit in the player's own record, so a repeat is caught for as
 * long as that record is kept. The offers are asked for a refusal before the credit and told of it
 * afterwards, while the answer is still being built.
 */
#include "tools/devserver/PaymentRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/OfferPaymentRules.h"
#include "tools/devserver/RecordLookups.h"

#include "engine/io/Crypt.h"

#include <algorithm>
#include <cstdlib>

namespace devserver {

namespace {

// Transactions already credited, kept in the player's record on the server only.
constexpr const char* CreditedSection = "paid_transactions";

// The store product of the position: its own prefix, else the record's build
// prefix, followed by its universal position, else its id.
std::string ProductIdOf(const Json& record, const Json& position, const std::string& key)
{
    // A position without its own prefix, in a record without "in_app_pref", gives "ga_12" for key
    // "12" when "uni_pos" is missing too.
    std::string prefix = TextField(position, "prefix");
    if (prefix.empty()) {
        const Json* info = ObjectField(record, "info");
        prefix = info != nullptr ? TextField(*info, "in_app_pref") : std::string();
    }
    if (prefix.empty()) {
        prefix = PaymentRules::DefaultProductPrefix;
    }
    const std::string universal = TextField(position, "uni_pos");
    return prefix + (universal.empty() ? key : universal);
}

bool IsCredited(const Json& record, const std::string& transaction)
{
    const Json& credited = ArrayField(record, CreditedSection);
    // Entries that are not text are passed over, because get<std::string>() throws on them.
    return std::any_of(credited.begin(), credited.end(),
        [&transaction](const Json& done) { return done.is_string() && done.get<std::string>() == transaction; });
}

} // namespace

PaymentRules::PaymentRules(std::string storeKey) : _storeKey(std::move(storeKey)) {}

std::string PaymentRules::StoreKeyFromEnvironment()
{
    const char* given = std::getenv(StoreKeyVariable);
    // A variable set to an empty text counts as unset and gives the default.
    return given != nullptr && *given != '\0' ? std::string(given) : std::string(DefaultStoreKey);
}

Json PaymentRules::Pay(Json& record, const Json& request) const
{
    // A missing "pos" becomes key "0", which is refused below unless the bank has such a position.
    const std::string key = std::to_string(IntegerField(request, "pos").value_or(0));
    const Json* bank = ObjectField(record, "bank");
    const Json* position = bank != nullptr ? ObjectField(*bank, key) : nullptr;
    if (position == nullptr) {
        return ErrorAnswer("payment: no such bank position");
    }
    const std::string productId = ProductIdOf(record, *position, key);
    std::string refusal;
    // The presence of "purchase_token" alone picks the store's form; the id returned may be used
    // only while the refusal is empty.
    const std::string transaction = request.contains("purchase_token")
        ? HuaweiTransaction(request, *position, productId, refusal)
        : GoogleTransaction(request, productId, refusal);
    if (!refusal.empty()) {
        return ErrorAnswer(refusal);
    }
    // Stands before the offer check and before any item is added, so a purchase sent again ends
    // here with the record unchanged.
    if (IsCredited(record, transaction)) {
        return ErrorAnswer("payment: the transaction is credited already");
    }
    if (const std::string offerRefusal = OfferPaymentRules::Refusal(record, std::stoll(key)); !offerRefusal.empty()) {
        return ErrorAnswer(offerRefusal);
    }
    // Copied, because the list is still needed for the answer after the record has begun to
    // change.
    const Json items = ArrayField(*position, "its");
    HeldItems::AddAll(record, items, 1);
    // On the first purchase operator[] creates the section as null, and push_back needs it to be
    // an array.
    if (!record[CreditedSection].is_array()) {
        record[CreditedSection] = Json::array();
    }
    record[CreditedSection].push_back(transaction);
    // The items come only here: the client adds them to its counts.
    Json answer{{"payment", items}, {"payment_pos", Json::array({std::stoi(key)})}};
    OfferPaymentRules::Credit(record, std::stoll(key), answer);
    // A position that sells a building puts it in the store, named apart from the items.
    if (const std::int64_t entityId = IntegerField(*position, "entity").value_or(0); entityId > 0) {
        HeldItems::StoreEntities(record, Json::array({{{"ent_id", entityId}, {"cnt", 1}}}));
        answer["payment_entity"] = Json::array({entityId});
        RecordLookups::ChangedUser(answer, record)["store"] = record["store"];
    }
    return answer;
}

std::string PaymentRules::GoogleTransaction(const Json& request, const std::string& productId, std::string& refusal) const
{
    const std::string data = TextField(request, "data");
    const std::string sign = TextField(request, "sign");
    // The signature covers the text exactly as received, so it is checked before parsing; a text
    // written anew could differ in spacing or key order.
    if (data.empty() || engine::Md5Hex(data + _storeKey) != sign) {
        refusal = "payment: the store's signature does not match the purchase";
        return {};
    }
    const std::optional<Json> purchase = ParseObject(data);
    // A rightly signed purchase must still be of this position's product, or the purchase of one
    // product would pay for another.
    if (!purchase || TextField(*purchase, "productId") != productId) {
        refusal = "payment: the purchase is not of that position's product";
        return {};
    }
    const std::string transaction = TextField(*purchase, "orderId");
    if (transaction.empty()) {
        refusal = "payment: the purchase names no order";
    }
    return transaction;
}

std::string PaymentRules::HuaweiTransaction(
    const Json& request, const Json& position, const std::string& productId, std::string& refusal)
{
    if (TextField(request, "productId") != productId || TextField(request, "uni_pos") != TextField(position, "uni_pos")) {
        refusal = "payment: the purchase is not of that position's product";
        return {};
    }
    const std::string transaction = TextField(request, "orderId");
    // The token only has to be present; "orderId" is what serves as the transaction id against
    // repeats.
    if (transaction.empty() || TextField(request, "purchase_token").empty()) {
        refusal = "payment: the purchase names no order";
    }
    return transaction;
}

} // namespace devserver
