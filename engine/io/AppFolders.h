#pragma once
// Where the client keeps its files: the persistent folder (settings, caches
// that must survive, logs), the cache folder (anything that may be deleted)
// and the read-only data folder shipped with the game. The writable folders
// are created on first use.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class AppFolders {
public:
    static constexpr const char* AppName = "farm";

    // Looks up an environment variable; none when it is not set.
    using Environment = std::function<std::optional<std::string>(const std::string& name)>;

    // With a data folder given (--data-dir DIR): persistent = DIR, cache = DIR/cache.
    // Otherwise the XDG folders: $XDG_DATA_HOME (else ~/.local/share) and
    // $XDG_CACHE_HOME (else ~/.cache), each with "farm" appended; variables
    // holding relative paths are ignored, as XDG asks. Throws
    // std::runtime_error when neither those variables nor HOME give a folder.
    static AppFolders Choose(const std::optional<std::filesystem::path>& dataDir,
        std::filesystem::path readOnlyData = RepositoryData(), const Environment& environment = SystemEnvironment);

    // The data/ folder of the source tree this file was built from.
    static std::filesystem::path RepositoryData();
    static std::optional<std::string> SystemEnvironment(const std::string& name);

    AppFolders(std::filesystem::path persistent, std::filesystem::path cache, std::filesystem::path readOnlyData);

    // Creates the folder the first time it is asked for; a folder that cannot
    // be created is logged and its path still returned, so the file operation
    // that follows reports its own failure.
    const std::filesystem::path& Persistent();
    const std::filesystem::path& Cache();
    const std::filesystem::path& ReadOnlyData() const { return _readOnlyData; }

private:
    struct Folder {
        std::filesystem::path Path;
        bool Created = false;
    };

    static const std::filesystem::path& Ensure(Folder& folder);

    Folder _persistent;
    Folder _cache;
    std::filesystem::path _readOnlyData;
};

} // namespace engine
