/*
 * Adds the network's standard arguments to a call and signs them, taking the keys and the secret
 * from the page variables given at construction.
 */
#include "Platform/Adapter/Network/OKAdapterNetworkManager.h"

#include "Platform/Adapter/PageValue.h"

#include <utility>

namespace {

using Value = engine::json::Value;

std::string SecretOf(const Value& vars)
{
    return PageValue::ToText(PageValue::Copy(vars, "session_secret_key"));
}

} // namespace

// The base is initialised before _vars, so SecretOf reads `vars` before it is moved away.
OKAdapterNetworkManager::OKAdapterNetworkManager(
    std::string server, std::string entryPoint, engine::json::Value vars, Transport transport)
    : AbstractAdapterNetworkManager(std::move(server), std::move(entryPoint), SecretOf(vars), std::move(transport))
    , _vars(std::move(vars))
{
}

void OKAdapterNetworkManager::AddSNArguments(Value& getArgs)
{
    getArgs["application_key"] = PageValue::Copy(_vars, "application_key");
    getArgs["call_id"] = _callId++;
    getArgs["format"] = "JSON";
    getArgs["session_key"] = PageValue::Copy(_vars, "session_key");
    // Runs last because the signature covers what getArgs holds by now; an argument added later
    // would go unsigned.
    if (!getArgs.contains("sig")) {
        getArgs["sig"] = Signature(ToTextMap(getArgs));
    }
}
