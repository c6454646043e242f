#include "engine/render/PictureCache.h"

#include "engine/core/Log.h"

#include <SDL_image.h>

namespace engine {

namespace {

// A copy in one 32-bit layout whose colour channels are all full; alpha stays.
SurfacePtr Whitened(SDL_Surface& source)
{
    SurfacePtr copy(SDL_ConvertSurfaceFormat(&source, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!copy || SDL_LockSurface(copy.get()) != 0) {
        return nullptr;
    }
    for (int y = 0; y < copy->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy->pixels) + y * copy->pitch);
        for (int x = 0; x < copy->w; ++x) {
            row[x] |= 0x00FFFFFFu;
        }
    }
    SDL_UnlockSurface(copy.get());
    return copy;
}

} // namespace

PictureCache::PictureCache(SDL_Renderer* renderer)
    : _renderer(renderer)
{
}

void PictureCache::SetRoot(const std::filesystem::path& root)
{
    _root = root;
    _textures.clear();
    _whiteTextures.clear();
}

SDL_Texture* PictureCache::Get(const std::string& picturePath)
{
    auto found = _textures.find(picturePath);
    if (found == _textures.end()) {
        found = _textures.emplace(picturePath, Load(picturePath, false)).first;
    }
    return found->second.get();
}

SDL_Texture* PictureCache::GetWhite(const std::string& picturePath)
{
    auto found = _whiteTextures.find(picturePath);
    if (found == _whiteTextures.end()) {
        found = _whiteTextures.emplace(picturePath, Get(picturePath) != nullptr ? Load(picturePath, true) : nullptr).first;
    }
    return found->second.get();
}

TexturePtr PictureCache::Load(const std::string& picturePath, bool white) const
{
    const auto fullPath = (_root / picturePath).string();
    SurfacePtr surface(IMG_Load(fullPath.c_str()));
    if (!surface) {
        Log::Write(LogLevel::Warning, "Renderer: picture " + fullPath + " failed to load: " + IMG_GetError());
        return nullptr;
    }
    if (white) {
        surface = Whitened(*surface);
        if (!surface) {
            Log::Write(LogLevel::Warning, "Renderer: picture " + fullPath + " has no white copy: " + SDL_GetError());
            return nullptr;
        }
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
