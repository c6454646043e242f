#pragma once
// One farm of the farm choice: where it is, when it was played, its owner's
// name, picture and level, and the button that picks it.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine
class ButtonText;

class ChooseFarmSessionPanel : public engine::Component {
public:
    void Init(const std::string& deviceText, const std::string& sessionText, const std::string& playerName,
        const std::string& playerAvatarUrl, int playerLevel, std::function<void()> onClick);

    engine::Handle<engine::Text> _device;
    engine::Handle<engine::Text> _session;
    engine::Handle<engine::Text> _playerName;
    engine::Handle<engine::Text> _level;
    engine::Handle<engine::Image> _avatar;
    ButtonText* _chooseButton = nullptr;

protected:
    void Awake() override;
};
