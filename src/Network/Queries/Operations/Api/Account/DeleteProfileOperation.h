#pragma once
// Deletes the player's profile ("unlink") with the confirmation text the
// player typed; the record adds the device model itself. The answer says
// whether the profile was deleted.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <optional>
#include <string>

struct DeleteProfileRequest : BaseApiRequest {
    DeleteProfileRequest() : BaseApiRequest("unlink") {}
    engine::json::Value Write() const override;

    std::optional<std::string> Confirm;
    std::optional<std::string> Lang;
    std::optional<std::string> AdvertisingId;
    std::optional<std::string> Model;
};

ENGINE_JSON_RECORD(DeleteProfileRequest);

struct DeleteProfileResponse : BaseApiResponse {
    bool success = false;
};

ENGINE_JSON_RECORD(DeleteProfileResponse);

class DeleteProfileOperation : public BaseApiOperation<DeleteProfileRequest, DeleteProfileResponse> {
public:
    using Request = DeleteProfileRequest;
    using Response = DeleteProfileResponse;

    DeleteProfileOperation(std::string confirmText, std::string lang, std::optional<std::string> advertisingId);
};
