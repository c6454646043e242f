#pragma once
// One tab button of the storage window; showing or hiding the tab shows or
// hides its first child.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
struct Sprite;
class Image;
} // namespace engine
class BasicButton;

class StorageTabView : public engine::Component {
public:
    engine::Handle<engine::Image> image;
    engine::Handle<BasicButton> btn;
    engine::GameObject* content = nullptr;

    // The icon's art, or the stand-in while the art is missing.
    void Init(const std::string& icon, std::function<void()> onClick, const engine::Sprite& standIn);
    void SetActive(bool active);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Disposable _click;
};
