#pragma once
// The loading chain of the mobile build: registration on the first run (with
// the older edition's login carried over), the start-up answer, the content
// library, the main scene, the data phase (sequential, or in two groups at
// once with the stored "FastLoad"), the platform services and the home map,
// with the progress the preloader shows. Also the soft load after a pause.

#include "User/DataLoader/DataLoader.h"

#include <optional>
#include <string>

class DataLoaderMobile : public DataLoader {
public:
    using DataLoader::DataLoader;

    // Resolved when the chain has ended; a failed step ends it early, logged
    // as an error, and the promise is rejected.
    engine::Promise<void> Load(PreloaderScreen* preloader) override;
    // Refreshes the catalogue and the player's state after a pause, keeping the
    // objects, the scene and the map; a friend's map shown is loaded again.
    engine::Promise<void> SoftLoad(PreloaderScreen* preloader) override;

private:
    struct OldLogin {
        std::optional<std::string> Uid;
        std::optional<std::string> AuthKey;
    };
    // The map of another player the soft load found on screen.
    struct ShownFriendMap {
        std::string OwnerUid;
        int AreaId = 0;
    };

    // The older edition's login; none when it has none or it cannot be read.
    static engine::Promise<OldLogin> GetLocalUserData();
    // Deletes the older edition's login file.
    static void RemoveFlashData();
    // The data phase in the form "FastLoad" chooses, with its "LoadTime: " line.
    engine::Promise<void> TimedLoadData(const std::optional<std::string>& advertisingId);
    engine::Promise<void> LoadOld(const std::optional<std::string>& advertisingId);
    engine::Promise<void> LoadFast(const std::optional<std::string>& advertisingId);
    engine::Promise<void> LoadDataFast();
    engine::Promise<void> LoadStaticAndUserFast(const std::optional<std::string>& advertisingId);
    static std::optional<ShownFriendMap> FindShownFriendMap();
    static engine::Promise<void> LoadShownFriendMap(const std::optional<ShownFriendMap>& shown);
};
