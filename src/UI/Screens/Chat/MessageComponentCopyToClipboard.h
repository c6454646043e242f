#pragma once
// A press held for a second copies the message's text to the clipboard; the
// text is tinted while the press lasts.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine
class HoldPress;

class MessageComponentCopyToClipboard : public engine::Component {
public:
    static constexpr float DELAY = 1.0f;
    static constexpr float TINTED_ALPHA = 0.6f;
    static constexpr float NORMAL_ALPHA = 1.0f;

    engine::Handle<engine::CanvasGroup> tintCanvas;
    engine::Handle<engine::Text> textMesh;

    void CopyText();
    void StopTween();

protected:
    void Start() override;
    void OnDisable() override { StopTween(); }
    void OnDestroy() override { _press.Dispose(); }

private:
    void SetAlpha(float alpha);

    engine::Handle<HoldPress> _longClickTween;
    engine::CompositeDisposable _press;
};
