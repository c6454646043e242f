#pragma once
// One page of a tutorial carousel: a picture and a localised text.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

class TutorPanel : public engine::Component {
public:
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Text> label;

    void Init(const std::string& picturePath, const std::string& textKey);
    // A help page's picture; without art, a tile with the picture sign.
    static void LoadPicture(engine::Image* image, const std::string& picturePath);
};
