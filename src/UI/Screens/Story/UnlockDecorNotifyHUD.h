#pragma once
// The HUD's toast of an unlocked decoration: the picture pops up, a strip
// with the message unrolls beside it, holds a second (or until tapped), rolls
// back, and the picture flies in an arc into the shop icon, which shakes and
// fades. Toasts queue and play one after another.

#include "engine/core/Color.h"
#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine
class BasicButton;
class Entity;

class UnlockDecorNotifyHUD : public engine::Component {
public:
    static constexpr float POP_TIME = 0.25f;
    static constexpr float PAUSE_TIME = 0.15f;
    static constexpr float UNROLL_TIME = 0.5f;
    static constexpr float TEXT_FADE_TIME = 0.25f;
    static constexpr float HOLD_TIME = 1.0f;
    static constexpr float FLIGHT_TIME = 0.5f;
    // A picture this close to square is fitted into the holder, less this margin.
    static constexpr float SQUARE_FIT_MARGIN = 20;

    // Binds the toast's nodes ("notifyBG" with its button, "msgTextField",
    // "entityIconHolder", "shopIcon") on the node; null without one.
    static UnlockDecorNotifyHUD* Attach(engine::GameObject* node);

    // Hidden, the strip rolled up; its laid-out size and the message colour kept.
    void Init();
    // Resolved when this toast has played; at once for no entity.
    engine::Promise<void> AddNotif(std::shared_ptr<Entity> entity, std::string msg);
    engine::Promise<void> ShowNotif(std::shared_ptr<Entity> entity, const std::string& msg);
    engine::Promise<void> ShowEntityAndText();
    engine::Promise<void> MoveIconToShop();

    int InQueue() const { return inQueue; }

    engine::Handle<engine::RectTransform> notifyBG;
    engine::Handle<BasicButton> notifyBGButton;
    engine::Handle<engine::Text> msgTextField;
    engine::Handle<engine::RectTransform> entityIconHolder;
    engine::Handle<engine::CanvasGroup> entityIconCanvasGroup;
    engine::Handle<engine::Image> shopIcon;
    engine::Vector2 defaultNotifyBGSizeDelta;
    engine::Color defaultTextColor;

protected:
    void OnDestroy() override;

private:
    void StartHold();
    void EndHold();
    void RollBack();

    engine::Promise<void> notifSequence = engine::Promise<void>::Resolved();
    int inQueue = 0;
    engine::Sequence _tweens;
    engine::Sequence _hold;
    engine::Promise<void> _shown;
    bool _holding = false;
};
