#pragma once
// Refreshes the teletype's trade adverts.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct TeletypeRefreshRequest : BaseApiRequest {
    TeletypeRefreshRequest() : BaseApiRequest("teletypeup") {}
    engine::json::Value Write() const override;

    // 1 when the refresh is paid.
    std::int32_t Buy = 0;
};

template <>
struct engine::json::Mapping<TeletypeRefreshRequest> {
    using R = TeletypeRefreshRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("buy", &R::Buy).OmitDefault());
    });
};

class TeletypeRefreshOperation : public BaseApiOperation<TeletypeRefreshRequest> {
public:
    using Request = TeletypeRefreshRequest;

    TeletypeRefreshOperation(std::int32_t buy, const AdOptions* adOptions);
};
