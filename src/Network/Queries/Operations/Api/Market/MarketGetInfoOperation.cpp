/*
 * Builds a stall query in one of two forms, for one optional uid or for a joined list, and maps
 * whichever is set to JSON.
 */
#include "Network/Queries/Operations/Api/Market/MarketGetInfoOperation.h"

#include "engine/json/RecordCodec.h"

#include <cstddef>
#include <memory>
#include <utility>

MarketGetInfoRequest::MarketGetInfoRequest(const std::vector<std::string>& uids) : BaseApiRequest("rsshopinfo2")
{
    std::string joined;
    for (std::size_t i = 0; i < uids.size(); ++i) {
        // The comma goes before each uid but the first: "a", "b" and "c" give "a,b,c".
        joined += (i > 0 ? "," : "") + uids[i];
    }
    // Assigned whatever the list's size, so the optional is set even when no uids are given.
    Uids = std::move(joined);
}

engine::json::Value MarketGetInfoRequest::Write() const { return engine::json::ToJson(*this); }

MarketGetInfoOperation::MarketGetInfoOperation(std::optional<std::string> uid)
{
    auto request = std::make_shared<Request>();
    request->Uid = std::move(uid);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<MarketGetInfoRequest> {
    using R = MarketGetInfoRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::Uid), Field("uids", &R::Uids));
    });
};

template struct engine::json::RecordCodec<MarketGetInfoRequest>;
