// "cmmnt_request_speedup": a watched advert ends the wait of the member's
// free item request, so the next free request may go out at once. Refused
// without the advert of the communities' request point, and when there is no
// wait to end.

#include "tools/devserver/CommunityRules.h"

#include <string>

namespace devserver {

namespace {

// The member's free request is kept under this token.
constexpr const char* FreeRequestToken = "0";

} // namespace

Json CommunityRules::SpeedUpRequest(Json& record, const Json& request) const
{
    Json* community = Own(record, nullptr);
    if (community == nullptr) {
        return ErrorAnswer("cmmnt_request_speedup: the player is in no community");
    }
    const auto advert = IntegerField(request, "adp_id");
    if (!advert || *advert != IntegerField(_catalogue.Communities, "request_adp_id").value_or(0)) {
        return ErrorAnswer("cmmnt_request_speedup: no advert of the request point was watched");
    }
    const Json* info = ObjectField(record, "info");
    const std::string uid = info != nullptr ? TextField(*info, "uid") : std::string();
    Json* requests = (*community)["requests"].is_object() ? &(*community)["requests"] : nullptr;
    Json* mine = requests != nullptr && (*requests)[uid].is_object() ? &(*requests)[uid] : nullptr;
    Json* free = mine != nullptr && (*mine)[FreeRequestToken].is_object() ? &(*mine)[FreeRequestToken] : nullptr;
    const std::int64_t now = _clock();
    if (free == nullptr || IntegerField(*free, "end").value_or(0) > 0 || IntegerField(*free, "etm").value_or(0) <= now) {
        return ErrorAnswer("cmmnt_request_speedup: the free request is available already");
    }
    (*free)["etm"] = now;
    const Json part{{"id", (*community)["id"]}, {"requests", {{uid, {{FreeRequestToken, *free}}}}}};
    Publish(*community, part);
    Json answer = Json::object();
    answer["global"]["cmmnt"] = part;
    return answer;
}

} // namespace devserver
