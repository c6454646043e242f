#pragma once
// A badge with a count or an alarm mark that fades in and out.

#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
} // namespace engine

class NotificationCounter : public engine::Component {
public:
    static constexpr float ANIM_TIME = 0.25f;

    engine::Handle<engine::CanvasGroup> group;
    engine::Handle<engine::GameObject> _redBack;
    engine::Handle<engine::GameObject> _greenBack;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Text> alarmText;

    void SetCount(int count);
    void SetAlarm(bool needAlarm, bool needGreen);

protected:
    void Awake() override;
    void OnDestroy() override { anim.Kill(); }

private:
    void ShowBack(bool green);
    void FadeTo(float alpha);

    bool setOnce = false;
    engine::Tween anim;
};
