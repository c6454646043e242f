#pragma once
// The pass's card and scenery pictures without their art: a card keeps the
// shape the layout gives it, a piece of scenery over the layout's own sky and
// ground is left out.

#include <string>

namespace engine {
class Image;
}

class FarmerPassScenery {
public:
    FarmerPassScenery() = delete;

    // The picture at the path into the image; without its art the image keeps
    // its sprite and comes back at the opacity it had, which the load takes away.
    static void Load(engine::Image* image, const std::string& path);
    // The picture at the path into the image; without its art the image is
    // hidden, with it shown again (a row shows one pass, then another).
    static void LoadOrHide(engine::Image* image, const std::string& path);
};
