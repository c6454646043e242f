/*
 * Builds the "submarine_upgrade" command from one element id and defines its JSON form; the
 * constructor fills the request, and Write reads it through the field list.
 */
#include "Network/Queries/Operations/Api/Submarine/SubmarineUpgradeElementOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value SubmarineUpgradeElementRequest::Write() const { return engine::json::ToJson(*this); }

SubmarineUpgradeElementOperation::SubmarineUpgradeElementOperation(std::int32_t elementId)
{
    auto request = std::make_shared<Request>();
    request->ElementId = elementId;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<SubmarineUpgradeElementRequest> {
    using R = SubmarineUpgradeElementRequest;
    // The id travels under "p". Element 2 gives "p": 2, while element 0 gives no key at all.
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("p", &R::ElementId).OmitDefault());
    });
};

template struct engine::json::RecordCodec<SubmarineUpgradeElementRequest>;
