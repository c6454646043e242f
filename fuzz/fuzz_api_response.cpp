// Arbitrary bytes as a server answer: cut into lines as the request manager
// cuts them, each line read into a game command's answer record (an unreadable
// line becomes an error answer), its drop selectors run, written out again and
// masked for the log. Nothing may crash or read out of bounds.

#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/CredentialMask.h"
#include "Network/Queries/Operations/Api/Cheat/CheatLevelUpOperation.h"

#include "engine/core/Log.h"
#include "engine/json/Mapper.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

void ReadLine(const CheatLevelUpOperation& operation, std::string_view line)
{
    std::shared_ptr<BaseResponse> record;
    try {
        record = operation.ReadResponse(line);
    } catch (const std::runtime_error& error) {
        record = operation.ErrorResponse(error.what());
    }
    const auto& response = static_cast<const BaseApiResponse&>(*record);
    response.GetDrop();
    response.GetDropByAction("harvest");
    response.GetAddedDrop();
    response.GetOnlyShowDrop(true);
    engine::json::ToText(response);
    CredentialMask::Mask(line);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const int quiet = engine::Log::AddSink([](engine::LogLevel, std::string_view) {});
    (void)quiet;
    static const CheatLevelUpOperation operation;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        if (end > start) {
            ReadLine(operation, text.substr(start, end - start));
        }
        start = end + 1;
    }
    return 0;
}
