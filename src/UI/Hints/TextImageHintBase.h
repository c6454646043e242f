#pragma once
// A hint with a title and a picture loaded from the assets by path.

#include "UI/Hints/HintGeneric.h"

#include "engine/scene/Handle.h"

#include <string>
#include <utility>

namespace engine {
class Image;
class Text;
} // namespace engine

class TextImageHintBase : public HintGeneric<std::pair<std::string, std::string>> {
public:
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Image> image;

    // (title, picture path)
    void SetData(std::pair<std::string, std::string> data) override;
};
