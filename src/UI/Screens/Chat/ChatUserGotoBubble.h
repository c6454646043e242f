#pragma once
// The one bubble per chat screen that offers to visit another player's farm;
// hidden until a sender, a journal row or a notification asks for it, and
// hidden again by a press elsewhere.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class RectTransform;
}
class ButtonText;
class UserData;

class ChatUserGotoBubble : public engine::Component {
public:
    engine::Handle<ButtonText> button;

    void Init(std::shared_ptr<UserData> user, engine::RectTransform* bubblePos);
    void Hide();
    bool Shown() const;

protected:
    void OnDestroy() override;

private:
    engine::Disposable _clickOutObserver;
    engine::Disposable _click;
};
