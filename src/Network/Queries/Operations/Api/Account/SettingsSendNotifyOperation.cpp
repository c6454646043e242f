/*
 * Packs the notification text and both ends of the quiet time into one "setnotif" record with two
 * keys of its own.
 */
#include "Network/Queries/Operations/Api/Account/SettingsSendNotifyOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>
#include <utility>

engine::json::Value SettingsSendNotifyRequest::Write() const { return engine::json::ToJson(*this); }

SettingsSendNotifyOperation::SettingsSendNotifyOperation(std::string notif, const std::string& timeBegin,
    const std::string& timeEnd)
{
    auto request = std::make_shared<Request>();
    request->Notif = std::move(notif);
    // Joins the two texts as they are: "22" and "8" give "22:8", and two empty texts give ":"
    // rather than null.
    request->NotifTime = timeBegin + ":" + timeEnd;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<SettingsSendNotifyRequest> {
    using R = SettingsSendNotifyRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("notif", &R::Notif), Field("notif_tm", &R::NotifTime));
    });
};

template struct engine::json::RecordCodec<SettingsSendNotifyRequest>;
