#pragma once
// A room player's card on the run's ruler, at the distance they reached: their
// picture, place and score, with the frame, the cup and the score's outline of
// their place.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

class UserMiniGameData;

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

class SubmarineGameBottomDistanceMarkPlayer : public engine::Component {
public:
    static constexpr float OUTLINE_WIDTH = 0.13f;

    // The i-th object (from 1) is shown exactly when i is the place.
    static void DrawByPlace(int place, const std::vector<engine::GameObject*>& objects);
    // The score's outline colour of the place.
    static void DrawColorByPlace(int place, engine::Text* tf);

    void Init(std::shared_ptr<UserMiniGameData> user);
    void SpawnAt(float x, float y);
    void OnShow() { WasShowed = true; }

    std::shared_ptr<UserMiniGameData> User;
    bool WasShowed = false;

    // Set with the layout.
    engine::Handle<engine::RectTransform> _rectTransform;
    engine::Handle<engine::Text> _textScore;
    engine::Handle<engine::Text> _textPlace;
    engine::Handle<engine::Image> _ava;
    engine::Handle<engine::GameObject> _frame_1;
    engine::Handle<engine::GameObject> _frame_2;
    engine::Handle<engine::GameObject> _frame_3;
    engine::Handle<engine::GameObject> _cup_1;
    engine::Handle<engine::GameObject> _cup_2;
    engine::Handle<engine::GameObject> _cup_3;

protected:
    // Place, picture, frames, cups and the score's outline.
    void DrawPlayer();
};
