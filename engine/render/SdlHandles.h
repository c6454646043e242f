#pragma once
// Owning handles for the SDL objects the render backends keep.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <memory>

namespace engine {

struct SdlDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;

// The bytes of a texture's pixels; none for a null texture.
inline std::size_t TextureBytes(SDL_Texture* texture)
{
    Uint32 format = 0;
    int width = 0;
    int height = 0;
    if (texture == nullptr || SDL_QueryTexture(texture, &format, nullptr, &width, &height) != 0) {
        return 0;
    }
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * SDL_BYTESPERPIXEL(format);
}

} // namespace engine
