#pragma once
// A party guest's face as a button: the picture, the main guest's mark and a click.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Image;
} // namespace engine
class BasicButton;

class PartyGuestAvatar : public engine::Component {
public:
    engine::Handle<engine::Image> avatar;
    // May be absent.
    engine::Handle<engine::GameObject> extra;
    // May be absent.
    engine::Handle<BasicButton> button;

    // Adds the face to a node, its parts found by name.
    static PartyGuestAvatar& Attach(engine::GameObject& root);

    // With a stand-in, a picture without art shows it instead of nothing.
    void Init(const std::string& icon, bool showExtra, std::function<void()> onClick,
        std::optional<engine::Sprite> standIn = std::nullopt);

protected:
    void OnDestroy() override { _click.Dispose(); }

private:
    engine::Disposable _click;
};
