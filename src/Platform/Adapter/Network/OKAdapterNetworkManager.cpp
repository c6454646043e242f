#include "Platform/Adapter/Network/OKAdapterNetworkManager.h"

#include "Platform/Adapter/PageValue.h"

#include <utility>

namespace {

using Value = engine::json::Value;

Value PageVariable(const Value& vars, std::string_view name)
{
    const Value* value = PageValue::Find(vars, name);
    return value != nullptr ? *value : Value();
}

std::string SecretOf(const Value& vars)
{
    const Value* secret = PageValue::Find(vars, "session_secret_key");
    return secret != nullptr ? PageValue::ToText(*secret) : std::string();
}

} // namespace

OKAdapterNetworkManager::OKAdapterNetworkManager(
    std::string server, std::string entryPoint, engine::json::Value vars, Transport transport)
    : AbstractAdapterNetworkManager(std::move(server), std::move(entryPoint), SecretOf(vars), std::move(transport))
    , _vars(std::move(vars))
{
}

void OKAdapterNetworkManager::AddSNArguments(Value& getArgs)
{
    getArgs["application_key"] = PageVariable(_vars, "application_key");
    getArgs["call_id"] = _callId++;
    getArgs["format"] = "JSON";
    getArgs["session_key"] = PageVariable(_vars, "session_key");
    if (!getArgs.contains("sig")) {
        getArgs["sig"] = Signature(ToTextMap(getArgs));
    }
}
