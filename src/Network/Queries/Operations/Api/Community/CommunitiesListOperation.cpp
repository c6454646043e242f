/*
 * Moves a search text and a language prefix into a "cmmntlist" request, hands it to the base, and
 * gives the record its JSON keys.
 */
#include "Network/Queries/Operations/Api/Community/CommunitiesListOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>
#include <utility>

engine::json::Value CommunitiesListRequest::Write() const { return engine::json::ToJson(*this); }

CommunitiesListOperation::CommunitiesListOperation(std::string str, std::string langPrefix)
{
    auto request = std::make_shared<Request>();
    // Assigned without a check, so an empty search text is passed on as an empty string and not as
    // null.
    request->Search = std::move(str);
    request->Lang = std::move(langPrefix);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<CommunitiesListRequest> {
    using R = CommunitiesListRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // Search travels under "str", not under its member name.
        return std::make_tuple(Field("str", &R::Search), Field("lang", &R::Lang));
    });
};

template struct engine::json::RecordCodec<CommunitiesListRequest>;
