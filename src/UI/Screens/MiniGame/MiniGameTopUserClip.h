#pragma once
// One competitor of a mini-game room: background, cup or place, the move since
// the last count, name, level, avatar and score. Game rows change the cup
// picture and the score text.

#include "UI/Screens/MiniGame/IMiniGameCompetitions.h"

#include "engine/core/Disposable.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>
#include <string>

class UserMiniGameData;

namespace engine {
class Image;
class Text;
} // namespace engine

class MiniGameTopUserClip : public engine::Component, public IMiniGameCompetitions {
public:
    void Init(std::shared_ptr<UserMiniGameData> user);
    // The picture at the address, keeping the layout's picture when none loads; nothing without an address.
    static void LoadAvatar(engine::Image* picture, const std::string& address);
    void UpdatePosition(float y, float time) override;
    float Position() const override;
    float OldPosition() const override;
    void KillTween();
    // Redraws the cup, the arrows and the score.
    void OnUpdate();
    virtual std::string GetCup() const;
    virtual std::string GetScoreString() const;

    std::shared_ptr<UserMiniGameData> User;

    engine::Handle<engine::Image> backImage;
    engine::Handle<engine::Image> cupImage;
    engine::Handle<engine::Image> avatar;
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Text> distanceText;
    engine::Handle<engine::Text> placeText;
    engine::Handle<engine::Text> place2Text;
    engine::Handle<engine::Text> arrowText;
    engine::Handle<engine::Image> arrowDown;
    engine::Handle<engine::Image> arrowUp;
    // The score's colour on the current player's row and on the others'.
    std::optional<engine::Color> currentDistanceMaterial;
    std::optional<engine::Color> distanceMaterial;
    std::optional<engine::Color> currentBack;
    std::optional<engine::Color> allBack;

protected:
    void OnDestroy() override { _userChanged.Clear(); }

private:
    void DrawCup();
    void DrawArrows();
    void DrawScore();
    void DrawPlayer();

    engine::Tween _moveTween;
    // Ends with the row even when it goes without its destroy hook.
    engine::CompositeDisposable _userChanged;
};
