#pragma once
// Moves the submarine figure by the controller's numbers, tells its contacts
// with the boundaries, and draws its shadow and its splashes at the surface.

#include "engine/scene/Component.h"

class SubmarineGamePlayer;
class SubmarineGameView;

namespace engine {
class GameObject;
class Image;
class RectTransform;
} // namespace engine

class SubmarineGamePlayerContainer : public engine::Component {
public:
    static constexpr float SPLASH_OFFSET_Y = 270;
    static constexpr float SPLASH_TIME = 0.6f;

    void AfterControllerInit();
    void OnEnterFrame(float scrollSpeed, float verticalMove);
    void SetAt(float x);
    void OnJumpStart() { PlaySplash(_splashAnimIn); }
    void OnJumpEnd() { PlaySplash(_splashAnimOut); }

    SubmarineGamePlayer* Player() const { return _player; }

    bool IsCrashed = false;
    bool IsTopHit = false;

    // Set with the layout.
    SubmarineGameView* _gameView = nullptr;
    SubmarineGamePlayer* _player = nullptr;
    engine::RectTransform* _shadow = nullptr;
    engine::GameObject* _splashAnimIn = nullptr;
    engine::GameObject* _splashAnimOut = nullptr;

private:
    void UpdateShadow();
    void PlaySplash(engine::GameObject* splash);
};
