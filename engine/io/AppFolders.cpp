/*
 * Chooses where the game keeps its files and creates the writable folders when they are first
 * asked for. Choose settles both writable paths up front, from the given data folder or from
 * environment variables, and touches no disk in doing so. Persistent and Cache then pass through
 * Ensure, which creates the folder and remembers its success in the Folder's Created flag. The
 * environment is read through a function passed in, so another lookup can stand in for the process
 * environment.
 */
#include "engine/io/AppFolders.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace engine {

namespace {

// An unset, empty or relative value counts as no value, so the callers have a single case to fall
// back on.
std::optional<std::filesystem::path> AbsoluteVariable(const AppFolders::Environment& environment, const std::string& name)
{
    auto value = environment(name);
    if (!value || value->empty() || !std::filesystem::path(*value).is_absolute()) {
        return std::nullopt;
    }
    return std::filesystem::path(*value);
}

// $variable, else $HOME/fallback, with the application's name appended.
std::filesystem::path XdgFolder(const AppFolders::Environment& environment, const std::string& variable,
    const std::filesystem::path& fallback)
{
    if (auto base = AbsoluteVariable(environment, variable)) {
        // The two folders are resolved separately. With XDG_DATA_HOME=/d and HOME=/home/u, data
        // goes to /d/farm and the cache to /home/u/.cache/farm.
        return *base / AppFolders::AppName;
    }
    if (auto home = AbsoluteVariable(environment, "HOME")) {
        return *home / fallback / AppFolders::AppName;
    }
    throw std::runtime_error("no folder for the game's files: set HOME or " + variable + ", or pass --data-dir");
}

} // namespace

AppFolders AppFolders::Choose(const std::optional<std::filesystem::path>& dataDir, std::filesystem::path readOnlyData,
    const Environment& environment)
{
    if (dataDir) {
        // Made absolute once, here, so a later change of working directory does not move the
        // folders. From /work, "saves" gives /work/saves and /work/saves/cache.
        auto persistent = std::filesystem::absolute(*dataDir);
        return AppFolders(persistent, persistent / "cache", std::move(readOnlyData));
    }
    return AppFolders(XdgFolder(environment, "XDG_DATA_HOME", ".local/share"),
        XdgFolder(environment, "XDG_CACHE_HOME", ".cache"), std::move(readOnlyData));
}

std::filesystem::path AppFolders::RepositoryData()
{
    // This file sits at <repository>/engine/io/.
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data";
}

std::optional<std::string> AppFolders::SystemEnvironment(const std::string& name)
{
    // The value is copied into a string at once, because the buffer belongs to the C runtime and
    // later environment changes may overwrite it. A variable set to nothing comes back as an empty
    // string, not as none.
    const char* value = std::getenv(name.c_str());
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

AppFolders::AppFolders(std::filesystem::path persistent, std::filesystem::path cache, std::filesystem::path readOnlyData)
    : _persistent{std::move(persistent)}, _cache{std::move(cache)}, _readOnlyData(std::move(readOnlyData))
{
}

const std::filesystem::path& AppFolders::Persistent()
{
    return Ensure(_persistent);
}

const std::filesystem::path& AppFolders::Cache()
{
    return Ensure(_cache);
}

const std::filesystem::path& AppFolders::Ensure(Folder& folder)
{
    if (!folder.Created) {
        std::error_code error;
        // Success is judged by the error code: create_directories also returns false when the
        // folder already exists, which is no failure.
        std::filesystem::create_directories(folder.Path, error);
        if (error) {
            Log::Write(LogLevel::Error, "[AppFolders] cannot create " + folder.Path.string() + ": " + error.message());
        } else {
            // Set on success alone, so a failed creation is tried, and logged, again at the next
            // call. Once set, the disk is not looked at again.
            folder.Created = true;
        }
    }
    return folder.Path;
}

} // namespace engine
