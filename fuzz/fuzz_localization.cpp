// Arbitrary bytes as a localisation file, then every loaded text looked up with
// parameters that look like marks; and the bytes as a price text. A crash, a
// read out of bounds or an exception other than the documented one is a fault.

#include "Localization/GameLocalization.h"
#include "Utils/TextFormatting.h"

#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

class QuietServices : public LocalizationServices {
public:
    void ReportMissingKey(std::string_view) override {}
    void OpenInfoWindow(std::string_view, std::string_view, std::string) override {}
    engine::Promise<std::string> LoadMainFile(const std::string&) override { return {}; }
    engine::Promise<std::vector<std::string>> LoadIslandAreaLocalization(const std::string&) override { return {}; }
    void SaveLocale(const std::string&) override {}
    void SendLocale() override {}
    void CloseAllScreens(std::string_view) override {}
    void ResetNotifications() override {}
};

const int QuietLog = engine::Log::AddSink([](engine::LogLevel, std::string_view) {});

void CheckPrice(std::string_view text)
{
    try {
        TextFormatting::GetCurrencyText(text, "USD", 1.0f);
        TextFormatting::GetCurrencyText(text, "xyz", 1.0f, false, true, 3);
        TextFormatting::GetCurrencyText(text, "RUB", 1.0f, false);
    } catch (const std::invalid_argument&) {
        // A text that is not a number, as documented.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static_cast<void>(QuietLog);
    std::string_view text(reinterpret_cast<const char*>(data), size);
    QuietServices services;
    GameLocalization localization(services);
    if (localization.LoadFile(text)) {
        for (const auto& [key, value] : localization.LocalizePairs()) {
            localization.Localize(key, {"@2@1", "@9", "<br>"});
        }
    }
    TextFormatting::AsciiToUnicode(text);
    CheckPrice(text);
    return 0;
}
