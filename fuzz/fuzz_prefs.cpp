// Arbitrary bytes as the settings store's file "prefs.json", loaded as at
// start-up, saved and loaded again. A crash, a read out of bounds or an
// exception is a fault, and so is a store that does not read back what it
// wrote: a bad file is set aside and the store starts empty, and whatever was
// kept must survive the next start unchanged.

#include "engine/core/Log.h"
#include "engine/io/Settings.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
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

// Says which check failed, so that a fault seen once can be told from the log.
[[noreturn]] void Fail(const std::string& why)
{
    std::fprintf(stderr, "fuzz_prefs: %s\n", why.c_str());
    std::abort();
}

std::string SavedText(const engine::Settings& settings)
{
    if (!settings.Save()) {
        Fail("the store could not be saved to " + settings.FilePath().string());
    }
    std::ifstream in(settings.FilePath(), std::ios::binary);
    if (!in) {
        Fail("the saved store " + settings.FilePath().string() + " could not be read back");
    }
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
    if (std::filesystem::exists(setAside)) {
        Fail("the store's own text was set aside:\n" + written);
    }
    if (const std::string rewritten = SavedText(reloaded); rewritten != written) {
        Fail("the reloaded store saved another text; first:\n" + written + "\nthen:\n" + rewritten);
    }
    return 0;
}
