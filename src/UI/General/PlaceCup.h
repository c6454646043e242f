#pragma once
// The cup a rating shows beside a top place.

#include "engine/core/Promise.h"
#include "engine/scene/Sprite.h"

#include <optional>
#include <string>

namespace engine {
class Image;
}

class PlaceCup {
public:
    PlaceCup() = delete;

    // The cup's picture at the path into the image; without its art, a tile
    // naming the place, so that a cup still tells which place it marks.
    static engine::Promise<std::optional<engine::Sprite>> Load(engine::Image& cup, const std::string& path, int place);
    // As Load, for a row that writes the place's number over its cup: the
    // tile without art says nothing, so that the number is not drawn twice.
    static engine::Promise<std::optional<engine::Sprite>> LoadUnderNumber(engine::Image& cup, const std::string& path);
};
