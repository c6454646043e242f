#pragma once
// The OK network's REST client: every call carries the application and
// session keys from the page, a running call number and the signature over
// the page's session secret, which the program never stores.

#include "Platform/Adapter/Network/AbstractAdapterNetworkManager.h"

#include "engine/json/Value.h"

#include <cstdint>
#include <string>

class OKAdapterNetworkManager : public AbstractAdapterNetworkManager {
public:
    OKAdapterNetworkManager(std::string server, std::string entryPoint, engine::json::Value vars, Transport transport = {});

    // "application_key", "call_id", "format" and "session_key", then "sig"
    // over all arguments unless they hold one already.
    void AddSNArguments(engine::json::Value& getArgs) override;

private:
    std::int32_t _callId = 1;
    engine::json::Value _vars;
};
