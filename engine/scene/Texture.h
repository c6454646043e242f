#pragma once
// A whole picture: the file it is read from and its size in pixels.

#include "engine/core/Vector.h"

#include <string>

namespace engine {

struct Texture {
    std::string PicturePath;
    Vector2 Size;
    std::string Name;
};

} // namespace engine
