#pragma once
// Asks for the friends' data; the uids travel under "fids".

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Nullable.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <string>
#include <vector>

struct GetFriendsRequest : BaseApiRequest {
    GetFriendsRequest() : BaseApiRequest("frnd") {}
    engine::json::Value Write() const override;

    Nullable<std::vector<std::string>> nghbrs;
};

template <>
struct engine::json::Mapping<GetFriendsRequest> {
    using R = GetFriendsRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("fids", &R::nghbrs));
    });
};

class GetFriendsOperation : public BaseApiOperation<GetFriendsRequest> {
public:
    using Request = GetFriendsRequest;

    explicit GetFriendsOperation(std::vector<std::string> nghbrs);
};
