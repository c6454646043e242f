/*
 * Declares the "setnotif" record and the operation that fills it; the answer is the default one of
 * BaseApiOperation.
 */
#pragma once
// Stores the player's notification settings and quiet time ("begin:end").

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Nullable.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <string>

struct SettingsSendNotifyRequest : BaseApiRequest {
    SettingsSendNotifyRequest() : BaseApiRequest("setnotif") {}
    engine::json::Value Write() const override;

    // Nullable rather than std::optional, so a record with an unset member still carries the key,
    // as null. The operation's constructor sets both.
    Nullable<std::string> Notif;
    Nullable<std::string> NotifTime;
};

ENGINE_JSON_RECORD(SettingsSendNotifyRequest);

class SettingsSendNotifyOperation : public BaseApiOperation<SettingsSendNotifyRequest> {
public:
    using Request = SettingsSendNotifyRequest;

    SettingsSendNotifyOperation(std::string notif, const std::string& timeBegin, const std::string& timeEnd);
};
