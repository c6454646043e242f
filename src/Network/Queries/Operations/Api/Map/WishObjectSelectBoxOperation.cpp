/*
 * Builds a "wish_tree_select" request from the area, object and box numbers and maps it to JSON,
 * dropping zeros.
 */
#include "Network/Queries/Operations/Api/Map/WishObjectSelectBoxOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value WishObjectSelectBoxRequest::Write() const { return engine::json::ToJson(*this); }

WishObjectSelectBoxOperation::WishObjectSelectBoxOperation(std::int32_t areaId, std::int32_t id, std::int32_t box)
{
    auto request = std::make_shared<Request>();
    request->AreaId = areaId;
    request->ObjectId = id;
    request->Box = box;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<WishObjectSelectBoxRequest> {
    using R = WishObjectSelectBoxRequest;
    // Each key is omitted at its default: area 3, object 7 and box 0 give "areaid" and "id" but no
    // "box", so a missing key stands for 0.
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("areaid", &R::AreaId).OmitDefault(), Field("id", &R::ObjectId).OmitDefault(),
            Field("box", &R::Box).OmitDefault());
    });
};

template struct engine::json::RecordCodec<WishObjectSelectBoxRequest>;
