// Arbitrary bytes as a message of the hosting web page to the game's bridge.
// The callbacks the game registers give back nothing, the data, a promised
// value and a refusal, so that every reply path runs; the page's stand-in
// takes the replies. A crash, a read out of bounds or an escaping exception is
// a fault.

#include "FuzzGame.h"

#include "Platform/Web/ExternalInterface.h"
#include "Platform/Web/HostPageStandIn.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace {

using Value = ExternalInterface::Value;

bool RegisterBridgeCallbacks()
{
    ExternalInterface::OnGameLoaded([](const Value&) -> ExternalInterface::Result { return std::monostate{}; });
    ExternalInterface::AddCallback("echo", [](const Value& data) -> ExternalInterface::Result { return data; });
    ExternalInterface::AddCallback("later", [](const Value& data) -> ExternalInterface::Result {
        return engine::Promise<Value>::Resolved(Value(data));
    });
    ExternalInterface::AddCallback("refused", [](const Value&) -> ExternalInterface::Result {
        return engine::Promise<Value>::Rejected(std::make_exception_ptr(std::runtime_error("refused")));
    });
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzGame::EnsureStarted();
    static const bool registered = RegisterBridgeCallbacks();
    static_cast<void>(registered);
    HostPageStandIn page;
    ExternalInterface::SetPage(&page);
    page.SendToGame(std::string_view(reinterpret_cast<const char*>(data), size));
    ExternalInterface::SetPage(nullptr);
    return 0;
}
