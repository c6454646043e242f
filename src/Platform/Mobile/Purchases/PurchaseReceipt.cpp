/*
 * Reads a store receipt in two steps. The JSON mappings tie the field names to the members, and
 * the getters then take the payload of a receipt already read. For Google Play that payload is
 * JSON text itself and is parsed a second time; the other two stores get it unparsed.
 */
#include "Platform/Mobile/Purchases/PurchaseReceipt.h"

#include "Network/Queries/CredentialMask.h"

#include "engine/core/Log.h"
#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<PurchaseReceipt> {
    using T = PurchaseReceipt;
    // The specialisation has to stand before the codec is instantiated below, since the codec is
    // built from these fields.
    static constexpr auto Fields = std::make_tuple(
        Field("Store", &T::Store), Field("TransactionID", &T::TransactionID), Field("Payload", &T::Payload));
};

template struct engine::json::RecordCodec<PurchaseReceipt>;

template <>
struct engine::json::Mapping<GooglePlayReceiptData> {
    using T = GooglePlayReceiptData;
    static constexpr auto Fields = std::make_tuple(Field("signature", &T::Signature), Field("json", &T::Data));
};

template struct engine::json::RecordCodec<GooglePlayReceiptData>;

std::optional<GooglePlayReceiptData> PurchaseReceipt::GetGooglePlayReceiptData() const
{
    if (!Payload) {
        return std::nullopt;
    }
    engine::Log::Write(engine::LogLevel::Info, "GetGooglePlayReceiptData: " + CredentialMask::Mask(*Payload));
    engine::json::Problems problems;
    std::optional<GooglePlayReceiptData> data = engine::json::FromText<GooglePlayReceiptData>(*Payload, &problems);
    // A record that was read but reported problems is refused as well, so a caller gets a whole
    // receipt or none.
    if (!data || !problems.empty()) {
        const std::string reason = problems.empty() ? std::string("not a receipt") : problems.front().ToString();
        engine::Log::Write(engine::LogLevel::Error, "Cannot get GooglePlayReceiptData\n" + reason);
        return std::nullopt;
    }
    return data;
}

// A missing payload becomes an empty text here, not an absent receipt.
AppStoreReceiptData PurchaseReceipt::GetAppStoreReceiptData() const { return {Payload.value_or(std::string())}; }

WindowsStoreReceiptData PurchaseReceipt::GetWindowsStoreReceiptData() const { return {Payload.value_or(std::string())}; }
