#pragma once
// Loads pictures by path into textures of one SDL renderer and keeps them. A
// picture that fails to load is remembered as missing, so it is reported once and
// not read again every frame. The white silhouette of a picture is kept apart.
// CPU-written images are kept by identity while they live, uploaded again when
// their version changes, and let go once their image is gone.

#include "engine/render/SdlHandles.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class PixelImage;

class PictureCache {
public:
    explicit PictureCache(SDL_Renderer* renderer);

    // Forgets every loaded and missing picture.
    void SetRoot(const std::filesystem::path& root);
    // The picture's texture, or null when it is missing or unreadable.
    SDL_Texture* Get(const std::string& picturePath);
    // The picture with every pixel white at its own opacity; null as for Get.
    SDL_Texture* GetWhite(const std::string& picturePath);
    // The image's texture with its last applied pixels; null for an empty image
    // or when the texture cannot be made.
    SDL_Texture* GetImage(const std::shared_ptr<const PixelImage>& image);
    // Bytes of the decoded pixels held: pictures, their white copies and uploaded images.
    std::size_t MemoryFootprint() const;

private:
    struct Uploaded {
        std::weak_ptr<const PixelImage> Image;
        TexturePtr Texture;
        std::uint64_t Version = 0;
    };

    TexturePtr Load(const std::string& picturePath, bool white) const;
    Uploaded* FindImage(const PixelImage& image);
    bool Upload(Uploaded& entry, const PixelImage& image) const;

    SDL_Renderer* _renderer;
    std::filesystem::path _root;
    std::unordered_map<std::string, TexturePtr> _textures;
    std::unordered_map<std::string, TexturePtr> _whiteTextures;
    std::vector<Uploaded> _images;
};

} // namespace engine
