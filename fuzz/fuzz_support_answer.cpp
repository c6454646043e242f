// Arbitrary bytes as the support service's answer to the poll for new
// answers, fetched and read as the player's support part reads it, then asked
// whether an answer waits. A crash, a read out of bounds or an escaping
// exception is a fault.

#include "FuzzGame.h"

#include "Network/Queries/ServerObjects/Support/ServerSupport.h"
#include "User/Support/UserSupport.h"

#include "engine/io/Http.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzGame::FreshPlayer();
    engine::HttpResponse answer;
    answer.Result = engine::HttpResult::Success;
    answer.StatusCode = 200;
    answer.Body.assign(data, data + size);
    auto support = std::make_shared<UserSupport>(
        [answer](const std::string&) { return engine::Promise<engine::HttpResponse>::Resolved(engine::HttpResponse(answer)); });
    ServerSupport settings;
    settings.AnswerUrl = "https://support.invalid/answers";
    support->Update(settings);
    support->StartSupportAnswerRequest();
    support->HasSupportResponse();
    return 0;
}
