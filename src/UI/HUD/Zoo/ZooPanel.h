#pragma once
// The three buttons over the player's own zoo: the zoo book, the incubator
// and the decoration shop, each with its hover hint.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class GameObject;
} // namespace engine

class BasicButton;

class ZooPanel : public engine::Component {
public:
    static constexpr float HINT_APEAR_DELAY = 0.4f;

    engine::Handle<BasicButton> btnZooBook;
    engine::Handle<BasicButton> btnZooIncubator;
    engine::Handle<BasicButton> btnZooShop;

    void Init();
    // A header-and-text hover hint; the header is localised, the text shown as it is.
    void SetHint(engine::GameObject* object, const std::string& header, const std::string& info);

private:
    static void OnZooBookClick();
    static void OnZooIncubatorClick();
    static void OnZooShopClick();
};
