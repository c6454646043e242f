#pragma once
// The server may replace the preloader's background: the picture named by the
// player's info is downloaded once as an asset, kept as a file on the device
// and shown from that file on later starts.

#include "IPreloaderPictures.h"

#include "engine/core/Promise.h"
#include "engine/scene/Sprite.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class PreloaderAtlasController {
public:
    // Stored key of the background's id.
    static constexpr std::string_view PREFS_ATLAS_ID = "preloader_id";
    // Asset folder of the backgrounds.
    static constexpr std::string_view ATLAS_PATH = "img/preloaders/";

    // The device's persistent folder; set at start-up.
    static void SetPersistentFolder(std::filesystem::path folder);
    // The asset manager and the device files unless replaced (tests).
    static void SetPictures(std::shared_ptr<IPreloaderPictures> pictures);

    // The id stored under PREFS_ATLAS_ID; none when absent or empty.
    static std::optional<std::string> CurrentAtlasId();
    static std::string AtlasAssetPath();
    static std::filesystem::path AtlasLocalPath();

    // The player's "preloader_atlas": a new non-blank id replaces the stored one
    // and its picture is fetched by the next Check. An id that is not a plain
    // file name is refused.
    void SetAtlas(const std::optional<std::string>& preloaderAtlas);
    static void SetAtlasId(std::string_view id);
    static void RemoveAtlasId();
    // Fetches the background asset when one is due and keeps it on the device;
    // an asset that does not come clears the stored id.
    void Check();
    // The stored background; none when there is no id. A stored id whose file
    // cannot be read is fetched again by the next Check.
    engine::Promise<std::optional<engine::Sprite>> GetCurrentPreloaderBackground();

    bool NeedToLoad() const { return *_needToLoad; }

private:
    static std::shared_ptr<IPreloaderPictures> Pictures();

    // Shared with the pending file read, which may outlive the controller.
    std::shared_ptr<bool> _needToLoad = std::make_shared<bool>(false);

    static inline std::filesystem::path _persistentFolder;
    static inline std::shared_ptr<IPreloaderPictures> _pictures;
};
