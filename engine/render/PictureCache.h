#pragma once
// Loads pictures by path into textures of one SDL renderer and keeps them. A
// picture that fails to load is remembered as missing, so it is reported once and
// not read again every frame. The white silhouette of a picture is kept apart.

#include "engine/render/SdlHandles.h"

#include <filesystem>
#include <string>
#include <unordered_map>

namespace engine {

class PictureCache {
public:
    explicit PictureCache(SDL_Renderer* renderer);

    // Forgets every loaded and missing picture.
    void SetRoot(const std::filesystem::path& root);
    // The picture's texture, or null when it is missing or unreadable.
    SDL_Texture* Get(const std::string& picturePath);
    // The picture with every pixel white at its own opacity; null as for Get.
    SDL_Texture* GetWhite(const std::string& picturePath);

private:
    TexturePtr Load(const std::string& picturePath, bool white) const;

    SDL_Renderer* _renderer;
    std::filesystem::path _root;
    std::unordered_map<std::string, TexturePtr> _textures;
    std::unordered_map<std::string, TexturePtr> _whiteTextures;
};

} // namespace engine
