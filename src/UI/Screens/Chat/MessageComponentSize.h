#pragma once
// Collapses a long pinned text to its template height and expands it again;
// a text of at most 40 units has no buttons.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class LayoutElement;
class RectTransform;
class Text;
} // namespace engine
class BasicButton;

class MessageComponentSize : public engine::Component {
public:
    static constexpr float TEXT_HEIGHT_MIN = 40;

    engine::Handle<engine::GameObject> btnContainer;
    engine::Handle<BasicButton> minBtn;
    engine::Handle<BasicButton> maxBtn;
    engine::Handle<engine::Text> text;

    void Init();
    float TextHeight() const;
    bool SmallText() const { return TextHeight() <= TEXT_HEIGHT_MIN; }
    bool Collapsed() const;
    void OnMinBtnClick();
    void OnMaxBtnClick();
    void UpdateButtonsView();

protected:
    void Awake() override;
    void OnDestroy() override { _clicks.Dispose(); }

private:
    void Rebuild();

    engine::Handle<engine::LayoutElement> layoutElement;
    engine::Handle<engine::RectTransform> rect;
    engine::CompositeDisposable _clicks;
};
