/*
 * Builds the "info" command: the system description is read from the device when the operation is
 * constructed, while the advert id and the relogin choice come from the caller.
 */
#include "Network/Queries/Operations/Api/User/UserInfoOperation.h"

#include "engine/json/RecordCodec.h"

#include "engine/io/DeviceInfo.h"

#include <memory>
#include <utility>

engine::json::Value UserInfoRequest::Write() const { return engine::json::ToJson(*this); }

UserInfoOperation::UserInfoOperation(bool relogin, std::optional<std::string> advertId)
{
    auto request = std::make_shared<Request>();
    request->_os = engine::DeviceInfo::OperatingSystem();
    request->_advertId = std::move(advertId);
    // Inverted: true gives 0, which is then omitted, and false gives "relogin": 1.
    request->_relogin = relogin ? 0 : 1;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<UserInfoRequest> {
    using R = UserInfoRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("os", &R::_os), Field("advert_id", &R::_advertId),
            Field("relogin", &R::_relogin).OmitDefault(), Field("cheat", &R::_isCheatUser).OmitDefault());
    });
};

template struct engine::json::RecordCodec<UserInfoRequest>;
