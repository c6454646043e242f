/*
 * Draws one player's row: name, level, avatar, score, and a cup for the first three places. Init
 * binds the layout and draws everything once, while Refresh repeats just the cup and score. Moving
 * the row also refreshes it, since a new slot may mean a new place. The player's current place
 * serves as the sort key as well, so order and cup come from the same source.
 */
#include "UI/Screens/Airship/AirshipRatingPlayerTableCell.h"

#include "Game.h"
#include "Static/GameLevels/GameLevel.h"
#include "UI/IconPlacer.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/AllUsers.h"
#include "User/Airship/UserAirshipPlayer.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

void AirshipRatingPlayerTableCell::BindLayout()
{
    AirshipRatingTableCell::BindLayout();
    engine::GameObject& root = GetGameObject();
    _cupImage = WindowLayout::ImageAt(root, "_cupImage");
    _playerName = WindowLayout::TextAt(root, "_playerName");
    _levelText = WindowLayout::TextAt(root, "_levelText");
    _scoreText = WindowLayout::TextAt(root, "_scoreText");
    _avatar = WindowLayout::ImageAt(root, "_avatar");
}

// Read live from the player, so a later sort sees a changed place. A row without a player gives 0
// and sorts ahead of place 1.
float AirshipRatingPlayerTableCell::Position() const { return _player != nullptr ? static_cast<float>(_player->Place()) : 0.0f; }

AirshipRatingTableCell& AirshipRatingPlayerTableCell::Init(const std::shared_ptr<UserAirshipPlayer>& player)
{
    // Binding comes first because the draw calls write through these handles.
    BindLayout();
    _player = player;
    DrawUser();
    DrawCup();
    DrawScore();
    return *this;
}

void AirshipRatingPlayerTableCell::DrawUser()
{
    // Without user data, the name, level and avatar keep what the layout gave them.
    const UserData* user = _player != nullptr ? _player->User.get() : nullptr;
    if (user == nullptr) {
        return;
    }
    WindowLayout::SetText(_playerName, user->Name());
    // A user without a level object is shown as level 0.
    WindowLayout::SetText(_levelText, std::to_string(user->Level != nullptr ? user->Level->Id : 0));
    if (!user->AvatarURL.empty() && _avatar) {
        // The shared user cache is passed when it exists, otherwise a null cache.
        AssetManagerCache* cache = Game::AllUsers != nullptr ? &Game::AllUsers->Cache : nullptr;
        IconPlacer::LoadTexture(_avatar.Get(), user->AvatarURL, cache, false).Done();
    }
}

void AirshipRatingPlayerTableCell::DrawCup()
{
    engine::Image* cup = _cupImage.Get();
    if (cup == nullptr || _player == nullptr) {
        return;
    }
    const int place = _player->Place();
    const bool shown = place >= 1 && place <= 3;
    // Hiding matters as much as showing, because the row is reused: a player who drops from place
    // 3 to 4 must lose the cup drawn earlier.
    cup->GetGameObject().SetActive(shown);
    if (!shown) {
        return;
    }
    // The place completes the asset path, so place 2 loads CUP_PATH followed by "2".
    IconPlacer::LoadFromAssets(cup, CUP_PATH + std::to_string(place)).Done();
    if (engine::Text* label = cup->GetGameObject().GetComponentInChildren<engine::Text>(true)) {
        label->SetText(std::to_string(place));
    }
}

void AirshipRatingPlayerTableCell::DrawScore()
{
    WindowLayout::SetText(_scoreText, std::to_string(_player != nullptr ? _player->Score : 0));
}

void AirshipRatingPlayerTableCell::Refresh()
{
    DrawCup();
    DrawScore();
}

void AirshipRatingPlayerTableCell::UpdatePosition(float y, float time)
{
    AirshipRatingTableCell::UpdatePosition(y, time);
    Refresh();
}
