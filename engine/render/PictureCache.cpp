#include "engine/render/PictureCache.h"

#include "engine/core/Log.h"

#include <SDL_image.h>

namespace engine {

PictureCache::PictureCache(SDL_Renderer* renderer)
    : _renderer(renderer)
{
}

void PictureCache::SetRoot(const std::filesystem::path& root)
{
    _root = root;
    _textures.clear();
}

SDL_Texture* PictureCache::Get(const std::string& picturePath)
{
    auto found = _textures.find(picturePath);
    if (found == _textures.end()) {
        found = _textures.emplace(picturePath, Load(picturePath)).first;
    }
    return found->second.get();
}

TexturePtr PictureCache::Load(const std::string& picturePath) const
{
    const auto fullPath = (_root / picturePath).string();
    SurfacePtr surface(IMG_Load(fullPath.c_str()));
    if (!surface) {
        Log::Write(LogLevel::Warning, "Renderer: picture " + fullPath + " failed to load: " + IMG_GetError());
        return nullptr;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(_renderer, surface.get()));
    if (!texture) {
        Log::Write(LogLevel::Warning, "Renderer: picture " + fullPath + " has no texture: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

} // namespace engine
