/*
 * Stores the image in a single vector, row after row; single-pixel access goes through one checked
 * index, and whole-image writes must match the vector's size.
 */
#include "engine/scene/PixelImage.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

PixelImage::PixelImage(int width, int height)
    : _width(width)
    , _height(height)
{
    // Checked before the resize, where a negative number cast to an unsigned size would become
    // enormous.
    if (width < 0 || height < 0) {
        throw std::invalid_argument("PixelImage: negative size " + std::to_string(width) + "x" + std::to_string(height));
    }
    _pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

std::size_t PixelImage::IndexOf(int x, int y) const
{
    // Without the check on x, a column past the right edge would land in the next row.
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        throw std::out_of_range("PixelImage: pixel outside the image");
    }
    // In an image 4 wide, x 1 and y 2 give index 9.
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
}

Color32 PixelImage::GetPixel(int x, int y) const { return _pixels[IndexOf(x, y)]; }

void PixelImage::SetPixel(int x, int y, Color32 color) { _pixels[IndexOf(x, y)] = color; }

void PixelImage::SetPixels(std::span<const Color32> pixels)
{
    if (pixels.size() != _pixels.size()) {
        throw std::invalid_argument("PixelImage: " + std::to_string(pixels.size()) + " pixels for an image of "
            + std::to_string(_pixels.size()));
    }
    std::copy(pixels.begin(), pixels.end(), _pixels.begin());
}

} // namespace engine
