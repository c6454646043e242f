#pragma once
// One item cell of the advert-removal offer: the item's icon and its count.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class IadWindowOffer : public engine::Component {
public:
    static constexpr const char* PREFAB = "Windows/IadWindowOffer";

    engine::Handle<engine::Text> Count;
    engine::Handle<engine::Image> Icon;

    // The cell on a template copy's root, its fields found by name.
    static void Attach(engine::GameObject& root);
};
