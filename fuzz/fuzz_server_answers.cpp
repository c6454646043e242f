// Arbitrary bytes as the answer of a command the first byte picks: one of each
// answer class, the start-up chain's "registration", "server" and "info", and
// the batch of the frame's commands. The rest is cut into lines as the request
// manager cuts them, each line read by the command's operation (an unreadable
// line becomes its error answer) and handed over with its server events; a
// game answer is then applied to a fresh player as the client applies it, the
// batch's "responses" one by one, and "server" configures the request manager
// and the push channels. "getfiles" is fuzz_catalogue's. A crash, a read out of
// bounds or an escaping exception is a fault.

#include "FuzzGame.h"

#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/CredentialMask.h"
#include "Network/Queries/Operations/Api/Account/DeleteProfileOperation.h"
#include "Network/Queries/Operations/Api/Account/GetOKUserInfoOperation.h"
#include "Network/Queries/Operations/Api/Adverts/PreShowAdvertLogOperation.h"
#include "Network/Queries/Operations/Api/Adverts/ShowAdOperation.h"
#include "Network/Queries/Operations/Api/Cheat/CheatLevelUpOperation.h"
#include "Network/Queries/Operations/Api/Community/CommunityInfoOperation.h"
#include "Network/Queries/Operations/Api/Items/TapjoyConvertOperation.h"
#include "Network/Queries/Operations/Api/Login/GetModelOperation.h"
#include "Network/Queries/Operations/Api/Login/GetSNUserInfoOperation.h"
#include "Network/Queries/Operations/Api/Login/RegisterOperation.h"
#include "Network/Queries/Operations/Api/Session/BackendServerStep.h"
#include "Network/Queries/Operations/Api/Session/GetServerOperation.h"
#include "Network/Queries/Operations/Api/StaticData/GetFileOperation.h"
#include "Network/Queries/Operations/Api/StaticData/ManyDataOperation.h"
#include "Network/Queries/Operations/Api/User/UserInfoOperation.h"
#include "Network/Queries/Operations/MultiRequestOperation.h"
#include "Network/Queries/Operations/ServerEventsHandler.h"
#include "User/Sockets/UserSockets.h"

#include "engine/json/Mapper.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace {

using MakeOperation = std::function<std::shared_ptr<IOperation>()>;

template <class TOperation, class... Args>
MakeOperation Make(Args... args)
{
    return [=] { return std::make_shared<TOperation>(args...); };
}

const std::array<MakeOperation, 15> AnswerOperations{
    Make<RegisterOperation>(std::optional<std::string>("gpg"), std::optional<std::string>(),
        std::optional<std::string>(), std::optional<std::string>()),
    Make<GetServerOperation>(ServerDeviceInfo{}),
    Make<UserInfoOperation>(false, std::optional<std::string>()),
    Make<MultiRequestOperation>(std::vector<std::shared_ptr<BaseRequest>>{}),
    Make<CheatLevelUpOperation>(),
    Make<GetFileOperation<engine::json::Value>>(std::string("lang_main_en.json")),
    Make<ManyDataOperation>(std::vector<std::string>{"items.json"}),
    Make<GetSNUserInfoOperation>(std::string("token"), std::string("vk"), std::optional<std::string>()),
    Make<GetOKUserInfoOperation>(std::string("code")),
    Make<GetModelOperation>(std::string("model.json"), 1),
    Make<CommunityInfoOperation>(std::string("c1")),
    Make<ShowAdOperation>(1, std::optional<ShowAdOperation::Request::DataMap>(),
        std::optional<BaseApiRequest::AdvertParamsMap>()),
    Make<PreShowAdvertLogOperation>(1),
    Make<TapjoyConvertOperation>(1),
    Make<DeleteProfileOperation>(std::string("yes"), std::string("en"), std::optional<std::string>()),
};

// What the client does with an answer after its operation took it.
void ApplyAnswer(const BaseResponse& record)
{
    const auto* answer = dynamic_cast<const BaseApiResponse*>(&record);
    if (answer == nullptr) {
        return;
    }
    if (const auto* server = dynamic_cast<const GetServerResponse*>(answer)) {
        BackendServerStep::Targets targets;
        targets.StartSockets = [](const GetServerResponse& part) {
            UserSockets::Init(part.Msrv, part.Wss, part.SocketType);
        };
        BackendServerStep::Apply(*server, *Game::Network->QueryManager, targets);
    }
    Game::ServerDataUpdater->Update(*answer);
    if (answer->Responses) {
        for (const auto& element : *answer->Responses) {
            Game::ServerDataUpdater->Update(element);
        }
    }
}

void ReadLine(IOperation& operation, std::string_view line)
{
    CredentialMask::Mask(line);
    std::shared_ptr<BaseResponse> record;
    try {
        record = operation.ReadResponse(line);
        record->OnParsed(line, 0);
    } catch (const std::exception& error) {
        record = operation.ErrorResponse(error.what());
    }
    operation.AcceptResponse(record);
    ApplyAnswer(*record);
}

void DumpEvents(const ServerEventsHandler::Events& events)
{
    for (const auto& [name, value] : events) {
        engine::json::ToText(value);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    UserData& player = FuzzGame::FreshPlayer();
    ServerEventsHandler::HandleServerEvents = DumpEvents;
    auto operation = AnswerOperations[data[0] % AnswerOperations.size()]();
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        if (end > start) {
            ReadLine(*operation, text.substr(start, end - start));
        }
        start = end + 1;
    }
    operation->OnResponseEnd();
    // The push channel settings are read once a session; the next input starts a new one.
    if (player.Sockets != nullptr) {
        player.Sockets->Dispose();
    }
    return 0;
}
