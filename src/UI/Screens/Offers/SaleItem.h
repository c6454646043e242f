#pragma once
// A sale badge: the badge object, its text and its background. Without a
// sale the badge goes for good.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

class SaleItem : public engine::Component {
public:
    engine::Handle<engine::GameObject> Content;
    engine::Handle<engine::Text> Text;
    engine::Handle<engine::Image> Back;

    // The badge on `node`, its first text and its own picture; made once.
    static SaleItem& On(engine::GameObject& node);
    // Writes the text, or destroys the badge for none.
    void Show(const std::optional<std::string>& sale);
};
