/*
 * Builds the "unlink" command from the typed text, the language and an optional advertising id,
 * then adds the device model read at that moment. The mappings tie each member to its JSON key,
 * and Write serializes through them.
 */
#include "Network/Queries/Operations/Api/Account/DeleteProfileOperation.h"

#include "engine/json/RecordCodec.h"

#include "engine/io/DeviceInfo.h"

#include <memory>
#include <utility>

engine::json::Value DeleteProfileRequest::Write() const { return engine::json::ToJson(*this); }

DeleteProfileOperation::DeleteProfileOperation(
    std::string confirmText, std::string lang, std::optional<std::string> advertisingId)
{
    auto request = std::make_shared<Request>();
    request->Confirm = std::move(confirmText);
    request->Lang = std::move(lang);
    // With no advertising id given the member stays unset, and its key is left out of the JSON
    // instead of being written as null.
    request->AdvertisingId = std::move(advertisingId);
    request->Model = engine::DeviceInfo::DeviceModel();
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<DeleteProfileRequest> {
    using R = DeleteProfileRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("confirm", &R::Confirm), Field("lang", &R::Lang),
            Field("advertising_id", &R::AdvertisingId), Field("model", &R::Model));
    });
};

template <>
struct engine::json::Mapping<DeleteProfileResponse> {
    using R = DeleteProfileResponse;
    // Puts the common answer keys ahead of the command's own.
    static constexpr auto Fields =
        std::tuple_cat(Mapping<BaseApiResponse>::Fields, std::make_tuple(Field("success", &R::success)));
};

template struct engine::json::RecordCodec<DeleteProfileRequest>;
template struct engine::json::RecordCodec<DeleteProfileResponse>;
