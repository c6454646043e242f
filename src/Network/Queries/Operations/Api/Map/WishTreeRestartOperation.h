#pragma once
// Restarts the wish tree. Zeros are not sent.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct WishTreeRestartRequest : BaseApiRequest {
    WishTreeRestartRequest() : BaseApiRequest("wish_tree_restart") {}
    engine::json::Value Write() const override;

    std::int32_t AreaId = 0;
    std::int32_t ObjectId = 0;
};

template <>
struct engine::json::Mapping<WishTreeRestartRequest> {
    using R = WishTreeRestartRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("areaid", &R::AreaId).OmitDefault(), Field("id", &R::ObjectId).OmitDefault());
    });
};

class WishTreeRestartOperation : public BaseApiOperation<WishTreeRestartRequest> {
public:
    using Request = WishTreeRestartRequest;

    WishTreeRestartOperation(std::int32_t areaId, std::int32_t id, const AdOptions* adOptions);
};
