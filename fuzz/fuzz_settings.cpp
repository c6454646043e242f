// Arbitrary bytes as the settings file "sett.json", read into a fresh record and
// merged into one read before. A crash, a read out of bounds or any exception
// is a fault: a bad file gives no record or a record of defaults.

#include "Static/Settings.h"
#include "Utils/MergeUtil/MergeUtil.h"

#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

const int QuietLog = engine::Log::AddSink([](engine::LogLevel, std::string_view) {});

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static_cast<void>(QuietLog);
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto held = Settings::FromText(R"({"buff_active_price": {"1": 5}, "privacy_policy_and_ru": {"url": "u"}})");
    if (auto fresh = Settings::FromText(text)) {
        MergeUtil::Merge(held, fresh);
        held->GetDeleteConfirmStringForLang("en");
    }
    return 0;
}
