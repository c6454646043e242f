#pragma once
// The loading chain of the mobile build: registration on the first run, the
// start-up answer, the main scene, the catalogue, the player's state, the texts,
// the platform services and the home map, with the progress the preloader
// shows. The content catalogues, the friends list and the step logs to the
// server join the chain with their subsystems.

#include "User/DataLoader/DataLoader.h"

#include <optional>
#include <string>

class DataLoaderMobile : public DataLoader {
public:
    using DataLoader::DataLoader;

    // Resolved when the chain has ended; a failed step ends it early, logged as
    // an error, and the promise resolves all the same.
    engine::Promise<void> Load(PreloaderScreen* preloader) override;
    // Refreshes the catalogue and the player's state after a pause, keeping the
    // objects, the scene and the map.
    engine::Promise<void> SoftLoad(PreloaderScreen* preloader) override;

private:
    struct OldLogin {
        std::optional<std::string> Uid;
        std::optional<std::string> AuthKey;
    };

    // The older edition's login; none when it has none or it cannot be read.
    static engine::Promise<OldLogin> GetLocalUserData();
    // The sequential or (with the stored "FastLoad") the parallel form.
    engine::Promise<void> LoadData();
    engine::Promise<void> LoadOld();
    engine::Promise<void> LoadFast();
    // Writes "LoadTime: " and the seconds the data phase took.
    engine::Promise<void> TimedLoadData();
    static engine::Promise<void> Finish(engine::Promise<void> chain);
};
