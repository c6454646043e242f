#pragma once
// A picture the game writes on the CPU, pixel by pixel, and sprites draw like a
// picture file. Pixels are 32-bit colours row by row from the bottom row up.
// Writing pixels changes nothing on screen until Apply: each Apply gives the
// image a new version, and the renderer uploads an image again only when its
// version changed since it last drew it.

#include "engine/core/Color32.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class PixelImage {
public:
    // A size below zero is refused with std::invalid_argument; every pixel starts clear.
    PixelImage(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Row y counts from the bottom; a pixel outside the image is refused with std::out_of_range.
    Color32 GetPixel(int x, int y) const;
    // Row y counts from the bottom; a pixel outside the image is refused with std::out_of_range.
    void SetPixel(int x, int y, Color32 color);
    std::span<const Color32> Pixels() const { return _pixels; }
    // Copies a whole image's worth of pixels; any other count is refused with std::invalid_argument.
    void SetPixels(std::span<const Color32> pixels);
    void Apply() { ++_version; }
    std::uint64_t Version() const { return _version; }

private:
    std::size_t IndexOf(int x, int y) const;

    int _width;
    int _height;
    std::vector<Color32> _pixels;
    std::uint64_t _version = 0;
};

} // namespace engine
