#pragma once
// An icon with a text under or beside it, each of which can be hidden.

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

class IconTextView : public engine::Component {
public:
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Image> image;

    std::string Text() const;
    void SetText(const std::string& value);
    engine::Image* Image() const { return image.Get(); }
    engine::Color TextColor() const;
    void SetTextColor(engine::Color value);
    void SetTextVisible(bool visible);
    void SetImageVisible(bool visible);

protected:
    void Awake() override;
};
