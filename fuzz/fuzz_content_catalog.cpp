// Arbitrary bytes as a downloaded content catalogue and as the header of a
// downloaded picture or sound clip. A crash, a read out of bounds or any
// exception is a fault: bad bytes give no catalogue (or fewer entries), no
// picture size and no clip length.

#include "engine/core/Log.h"
#include "engine/io/ContentCatalog.h"
#include "engine/scene/AssetReader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

const int QuietLog = engine::Log::AddSink([](engine::LogLevel, std::string_view) {});

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static_cast<void>(QuietLog);
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto catalog = engine::ContentCatalog::Parse(bytes, "fuzz.json", error)) {
        for (const auto& key : catalog->Keys()) {
            catalog->Find(key);
            catalog->Locate(key, "Sprite");
        }
    }
    engine::AssetReader::PngSize(bytes);
    engine::AssetReader::WavLength(bytes);
    return 0;
}
