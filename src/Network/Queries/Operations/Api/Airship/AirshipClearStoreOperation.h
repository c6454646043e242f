#pragma once
// Clears the airship store after the prize, the way the caller chose.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct AirshipClearStoreRequest : BaseApiRequest {
    AirshipClearStoreRequest() : BaseApiRequest("fair2clrstore") {}
    engine::json::Value Write() const override;

    std::int32_t ClearType = 0;
};

template <>
struct engine::json::Mapping<AirshipClearStoreRequest> {
    using R = AirshipClearStoreRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("clear_type", &R::ClearType).OmitDefault());
    });
};

class AirshipClearStoreOperation : public BaseApiOperation<AirshipClearStoreRequest> {
public:
    using Request = AirshipClearStoreRequest;

    explicit AirshipClearStoreOperation(std::int32_t clearType);
};
