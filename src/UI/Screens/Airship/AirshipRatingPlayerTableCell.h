#pragma once
// A player's row of the airship rating: name, level, avatar, score and, for
// the first three places, the cup with the place.

#include "UI/Screens/Airship/AirshipRatingTableCell.h"

#include "Events/UserEvents.h"

#include <memory>

namespace engine {
class Image;
class Text;
} // namespace engine

class AirshipRatingPlayerTableCell : public AirshipRatingTableCell {
public:
    static constexpr const char* CUP_PATH = "img/icons/cup_";

    float Position() const override;
    AirshipRatingTableCell& Init(const std::shared_ptr<UserAirshipPlayer>& player) override;
    void UpdatePosition(float y, float time) override;
    void DrawUser();
    void DrawCup();
    void DrawScore();
    void Refresh();
    void OnPlayersChange(const UserEvents::UserAirshipPlayersUpdated&) { Refresh(); }

    const std::shared_ptr<UserAirshipPlayer>& Player() const { return _player; }

    engine::Handle<engine::Image> _cupImage;
    engine::Handle<engine::Text> _playerName;
    engine::Handle<engine::Text> _levelText;
    engine::Handle<engine::Text> _scoreText;
    engine::Handle<engine::Image> _avatar;

protected:
    void BindLayout() override;

private:
    std::shared_ptr<UserAirshipPlayer> _player;
};
