// Arbitrary bytes as the settings store's file "prefs.json", loaded as at
// start-up, saved and loaded again. A crash, a read out of bounds or an
// exception is a fault, and so is a store that does not read back what it
// wrote: a bad file is set aside and the store starts empty, and whatever was
// kept must survive the next start unchanged.

#include "engine/core/Log.h"
#include "engine/io/Settings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace {

const int QuietLog = engine::Log::AddSink([](engine::LogLevel, std::string_view) {});

const std::filesystem::path& PrefsFolder()
{
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("farm-fuzz-prefs-" + std::to_string(getpid()));
    return folder;
}

void RemovePrefsFolder()
{
    std::error_code error;
    std::filesystem::remove_all(PrefsFolder(), error);
}

// Replays leave no folder behind. The folder's name is made first, so that it
// outlives the removal at exit.
bool RemovePrefsFolderAtExit()
{
    PrefsFolder();
    return std::atexit(RemovePrefsFolder) == 0;
}

std::string SavedText(const engine::Settings& settings)
{
    if (!settings.Save()) {
        std::abort();
    }
    std::ifstream in(settings.FilePath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static_cast<void>(QuietLog);
    static const bool removedAtExit = RemovePrefsFolderAtExit();
    static_cast<void>(removedAtExit);
    std::filesystem::remove_all(PrefsFolder());
    std::filesystem::create_directories(PrefsFolder());
    std::ofstream(PrefsFolder() / engine::Settings::FileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const std::string written = SavedText(engine::Settings(PrefsFolder()));
    const std::filesystem::path setAside = PrefsFolder() / "prefs.json.bad";
    std::filesystem::remove(setAside);
    const engine::Settings reloaded(PrefsFolder());
    if (std::filesystem::exists(setAside) || SavedText(reloaded) != written) {
        std::abort();
    }
    return 0;
}
