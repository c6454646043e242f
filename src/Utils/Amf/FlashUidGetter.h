#pragma once
// The login file "user.amf" that the older edition of the game left in its
// local store: an AMF3 object whose "uid" and "auth_key" carry the player's
// account over to this edition. Read once at start-up, then deleted.

#include "engine/core/Promise.h"

#include <filesystem>
#include <string>

class FlashUidGetter {
public:
    FlashUidGetter() = delete;

    struct FlashUserData {
        std::string Uid;
        std::string AuthKey;
    };

    // The folder of the apps' own data, "/data/user/0" on the device. Start-up
    // points it at the persistent folder on machines without that folder.
    static void SetAppsDataFolder(std::filesystem::path folder);

    // Resolved with the file's uid and auth key; rejected when there is no file
    // or it cannot be read as an object holding both.
    static engine::Promise<FlashUserData> LoadUser();
    // Deletes the file when there is one; never fails, the outcome is logged.
    static void RemoveUser();
    // The apps' data folder, the package id, the package id again, "Local Store/user.amf".
    // Throws std::invalid_argument for a package id that is not a plain folder name.
    static std::filesystem::path GetFileName();

private:
    static FlashUserData Parse(const std::filesystem::path& path);

    static inline std::filesystem::path _appsDataFolder = "/data/user/0";
};
