/*
 * Takes a background through three stages: SetAtlas stores a new id and marks a load as due, Check
 * fetches the asset and saves it as a file, and GetCurrentPreloaderBackground reads that file.
 * Both paths are derived from the stored id. The due flag belongs to one controller, while the id,
 * folder and picture source are shared by all.
 */
#include "PreloaderAtlasController.h"

#include "PreloaderPictures.h"

#include "engine/core/Log.h"
#include "engine/io/Settings.h"

#include <algorithm>
#include <cctype>

namespace {

bool IsBlank(std::string_view text)
{
    // True for empty text too. The unsigned char matters, as std::isspace is undefined for
    // negative values.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// The id names a file under the persistent folder and comes from the server,
// so it must stay a plain file name.
bool IsPlainFileName(std::string_view id)
{
    // "winter" passes; "../winter" is refused, as a separator could lead out of the folder.
    return id != "." && id != ".." && id.find_first_of("/\\") == std::string_view::npos &&
           id.find('\0') == std::string_view::npos;
}

void Warn(const std::string& text)
{
    engine::Log::Write(engine::LogLevel::Warning, text);
}

} // namespace

void PreloaderAtlasController::SetPersistentFolder(std::filesystem::path folder)
{
    _persistentFolder = std::move(folder);
}

void PreloaderAtlasController::SetPictures(std::shared_ptr<IPreloaderPictures> pictures)
{
    _pictures = std::move(pictures);
}

std::shared_ptr<IPreloaderPictures> PreloaderAtlasController::Pictures()
{
    if (!_pictures) {
        _pictures = std::make_shared<PreloaderPictures>();
    }
    return _pictures;
}

std::optional<std::string> PreloaderAtlasController::CurrentAtlasId()
{
    std::string id = engine::Settings::Instance().GetString(PREFS_ATLAS_ID);
    if (id.empty()) {
        return std::nullopt;
    }
    return id;
}

std::string PreloaderAtlasController::AtlasAssetPath()
{
    return std::string(ATLAS_PATH) + CurrentAtlasId().value_or("");
}

std::filesystem::path PreloaderAtlasController::AtlasLocalPath()
{
    // Without an id this is the "preloaders" folder itself, so callers check for an id first.
    return _persistentFolder / "preloaders" / CurrentAtlasId().value_or("");
}

void PreloaderAtlasController::SetAtlas(const std::optional<std::string>& preloaderAtlas)
{
    // A repeated id stops here, so the same name sent again neither deletes the file nor causes a
    // new load.
    if (!preloaderAtlas || IsBlank(*preloaderAtlas) || preloaderAtlas == CurrentAtlasId()) {
        return;
    }
    if (!IsPlainFileName(*preloaderAtlas)) {
        Warn("Preloader atlas name refused: '" + *preloaderAtlas + "'");
        return;
    }
    *_needToLoad = true;
    if (CurrentAtlasId()) {
        // Must come before the new id is stored: the path follows the current id and would
        // otherwise name the new file, leaving the old one behind.
        Pictures()->DeleteFileFrom(AtlasLocalPath());
    }
    SetAtlasId(*preloaderAtlas);
    engine::Log::Write(engine::LogLevel::Info, "New preloader atlas name getted: " + *preloaderAtlas);
}

void PreloaderAtlasController::SetAtlasId(std::string_view id)
{
    engine::Settings::Instance().SetString(PREFS_ATLAS_ID, id);
}

void PreloaderAtlasController::RemoveAtlasId()
{
    engine::Settings::Instance().DeleteKey(PREFS_ATLAS_ID);
}

void PreloaderAtlasController::Check()
{
    // The flag is dropped before the load starts, so a second Check during a pending load does not
    // start another.
    if (!*_needToLoad || !CurrentAtlasId()) {
        return;
    }
    *_needToLoad = false;
    // Both paths are fixed now, so the picture is saved under the id it was requested for, even if
    // the stored id changes meanwhile.
    std::string assetPath = AtlasAssetPath();
    std::filesystem::path localPath = AtlasLocalPath();
    std::shared_ptr<IPreloaderPictures> pictures = Pictures();
    // The callback holds the picture source and no pointer to the controller, which may be gone by
    // then.
    pictures->LoadAsset(assetPath).Done([pictures, assetPath, localPath](const std::optional<engine::Sprite>& sprite) {
        if (!sprite) {
            Warn("Preloader atlas '" + assetPath + "' not loaded");
            RemoveAtlasId();
            return;
        }
        Warn("Preloader atlas '" + std::filesystem::path(sprite->PicturePath).stem().string() +
             "' saved to local storage");
        pictures->SaveSpriteTo(*sprite, localPath);
    });
}

engine::Promise<std::optional<engine::Sprite>> PreloaderAtlasController::GetCurrentPreloaderBackground()
{
    if (!CurrentAtlasId()) {
        return engine::Promise<std::optional<engine::Sprite>>::Resolved(std::nullopt);
    }
    // A weak pointer lets a late read notice that the controller is gone and mark nothing.
    std::weak_ptr<bool> needToLoad = _needToLoad;
    return Pictures()->LoadSpriteFrom(AtlasLocalPath()).Then([needToLoad](const std::optional<engine::Sprite>& sprite) {
        // The id stays until Check has tried its asset: clearing it here would
        // make Check ask for the folder's path alone.
        if (auto due = needToLoad.lock(); due && !sprite) {
            *due = true;
        }
        return sprite;
    });
}
