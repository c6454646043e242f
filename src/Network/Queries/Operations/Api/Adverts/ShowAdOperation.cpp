/*
 * Builds the "adprtntr" command in two forms, with extra data or with an action text, and maps its
 * answer. Each constructor fills one of the two members and leaves the other unset.
 */
#include "Network/Queries/Operations/Api/Adverts/ShowAdOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>
#include <utility>

// Calling an empty std::function throws, so the hook is tested first. The time is read once, when
// the record is made, and does not follow a later advert view.
ShowAdRequest::ShowAdRequest() : BaseApiRequest("adprtntr"), StartTime(GetStartAdvTime ? GetStartAdvTime() : 0) {}

engine::json::Value ShowAdRequest::Write() const { return engine::json::ToJson(*this); }

ShowAdOperation::ShowAdOperation(std::int32_t pointId, std::optional<Request::DataMap> extraData,
    std::optional<BaseApiRequest::AdvertParamsMap> advertParams)
{
    auto request = std::make_shared<Request>();
    request->PointId = pointId;
    // An empty extraData leaves "data" null in the JSON, while the unset "act" is left out.
    request->Data = std::move(extraData);
    request->AdvertParams = std::move(advertParams);
    SetRequestObject(request);
}

ShowAdOperation::ShowAdOperation(
    std::int32_t pointId, std::string action, std::optional<BaseApiRequest::AdvertParamsMap> advertParams)
{
    auto request = std::make_shared<Request>();
    request->PointId = pointId;
    request->Act = std::move(action);
    request->AdvertParams = std::move(advertParams);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<ShowAdRequest> {
    using R = ShowAdRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // The advert parameters are a member of the base request, so they are not listed among
        // these keys.
        return std::make_tuple(Field("id", &R::PointId), Field("stm", &R::StartTime), Field("act", &R::Act),
            Field("data", &R::Data));
    });
};

template <>
struct engine::json::Mapping<ShowAdResponse> {
    using R = ShowAdResponse;
    static constexpr auto Fields =
        std::tuple_cat(Mapping<BaseApiResponse>::Fields, std::make_tuple(Field("ad", &R::Ad)));
};

template struct engine::json::RecordCodec<ShowAdRequest>;
template struct engine::json::RecordCodec<ShowAdResponse>;
