/*
 * Turns picture files and CPU-written images into SDL textures and hands out raw pointers that the
 * cache goes on owning. Get and GetWhite each look in a map of their own and call Load on the
 * first request, storing whatever comes back, null included. GetImage works on a list of entries
 * instead: FindImage picks the entry and Upload refills its texture when the version differs.
 * Nothing is evicted by size: pictures stay until SetRoot, and image entries until a GetImage call
 * finds their image gone.
 */
#include "engine/render/PictureCache.h"

#include "engine/core/Log.h"
#include "engine/scene/PixelImage.h"

#include <SDL_image.h>

#include <algorithm>
#include <span>
#include <vector>

namespace engine {

namespace {

// A copy in one 32-bit layout whose colour channels are all full; alpha stays.
SurfacePtr Whitened(SDL_Surface& source)
{
    // The fixed layout puts alpha in the top byte of each pixel, so one mask fits whatever format
    // the file had. The source surface is left as it was.
    SurfacePtr copy(SDL_ConvertSurfaceFormat(&source, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!copy || SDL_LockSurface(copy.get()) != 0) {
        return nullptr;
    }
    for (int y = 0; y < copy->h; ++y) {
        // Rows are stepped by pitch, in bytes, because SDL may pad a row beyond four bytes per
        // pixel.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy->pixels) + y * copy->pitch);
        for (int x = 0; x < copy->w; ++x) {
            // For example 0x80123456 becomes 0x80FFFFFF: white, with the alpha of 0x80 kept.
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
    // Keys are paths below the root, so the same key may name another file afterwards. Clearing
    // frees the textures, which ends every pointer Get and GetWhite gave out before. Uploaded
    // images do not depend on the root and stay.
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
        // Asking Get first means a missing picture is logged once, by Get, and its file is not
        // tried a second time for the white copy. It also means the plain texture is loaded along
        // with the white one.
        found = _whiteTextures.emplace(picturePath, Get(picturePath) != nullptr ? Load(picturePath, true) : nullptr).first;
    }
    return found->second.get();
}

SDL_Texture* PictureCache::GetImage(const std::shared_ptr<const PixelImage>& image)
{
    // Erasing and appending move entries within the vector, so an Uploaded pointer is good only
    // within one call.
    std::erase_if(_images, [](const Uploaded& entry) { return entry.Image.expired(); });
    if (image->Width() == 0 || image->Height() == 0) {
        return nullptr;
    }
    Uploaded* entry = FindImage(*image);
    if (entry == nullptr) {
        entry = &_images.emplace_back(Uploaded{image, nullptr, 0});
    }
    // The null texture, not the version, forces the first upload: a new entry starts at version 0,
    // which an image could also have.
    if (entry->Texture == nullptr || entry->Version != image->Version()) {
        if (!Upload(*entry, *image)) {
            // The entry stays without a texture, so the next call tries again, unlike a picture
            // path that failed.
            return nullptr;
        }
    }
    return entry->Texture.get();
}

std::size_t PictureCache::MemoryFootprint() const
{
    std::size_t bytes = 0;
    for (const auto* pictures : {&_textures, &_whiteTextures}) {
        for (const auto& [path, texture] : *pictures) {
            bytes += TextureBytes(texture.get());
        }
    }
    for (const Uploaded& entry : _images) {
        bytes += TextureBytes(entry.Texture.get());
    }
    return bytes;
}

PictureCache::Uploaded* PictureCache::FindImage(const PixelImage& image)
{
    // Identity is the address of the live image. An expired entry locks to null and so cannot
    // match a new image placed at an old address.
    const auto found = std::find_if(_images.begin(), _images.end(),
        [&image](const Uploaded& entry) { return entry.Image.lock().get() == &image; });
    return found == _images.end() ? nullptr : &*found;
}

// The image keeps its rows from the bottom up; the texture's first row is the top.
bool PictureCache::Upload(Uploaded& entry, const PixelImage& image) const
{
    const int width = image.Width();
    const int height = image.Height();
    if (entry.Texture == nullptr) {
        entry.Texture.reset(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
        if (entry.Texture == nullptr) {
            Log::Write(LogLevel::Warning, std::string("Renderer: an image has no texture: ") + SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(entry.Texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.Texture.get(), SDL_ScaleModeLinear);
    }
    const std::span<const Color32> pixels = image.Pixels();
    std::vector<Color32> flipped(pixels.size());
    for (int y = 0; y < height; ++y) {
        // With a height of 3 and a width of 4, y = 0 copies the 4 pixels from index 8, the last
        // stored row, and y = 2 copies those from index 0.
        const auto row = pixels.subspan(static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width),
            static_cast<std::size_t>(width));
        std::copy(row.begin(), row.end(), flipped.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }
    SDL_UpdateTexture(entry.Texture.get(), nullptr, flipped.data(), width * static_cast<int>(sizeof(Color32)));
    entry.Version = image.Version();
    return true;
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
        // The white copy is finished before the assignment frees the loaded surface it was made
        // from.
        surface = Whitened(*surface);
        if (!surface) {
            Log::Write(LogLevel::Warning, "Renderer: picture " + fullPath + " has no white copy: " + SDL_GetError());
            return nullptr;
        }
    }
    // The texture holds its own copy of the pixels, so the surface can be freed on return.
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
