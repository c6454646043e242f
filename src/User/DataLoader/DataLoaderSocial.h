#pragma once
// The loading chain in the game page of a web social network: the login the
// page hands over is carried over at registration, the player's profile there
// is read after the player's state, and there is neither an advertising id nor
// the mobile services. Its soft load is the base one: the application builds a
// mobile loader for soft reloads.

#include "User/DataLoader/DataLoader.h"

class DataLoaderSocial : public DataLoader {
public:
    // `iframeVars` are the hosting page's variables, handed to the social network's start.
    DataLoaderSocial(GameServices& services, bool needChangeSsk, engine::json::Value iframeVars,
        MainSceneLoaded onMainSceneLoaded);

    // Resolved when the chain has ended; a failed step ends it early, logged
    // as an error, and the promise is rejected.
    engine::Promise<void> Load(PreloaderScreen* preloader) override;

private:
    engine::Promise<void> LoadOld();
    // Group A (catalogues, texts, editor data), then group B (catalogue, player, profile and friends).
    engine::Promise<void> LoadFast();
};
