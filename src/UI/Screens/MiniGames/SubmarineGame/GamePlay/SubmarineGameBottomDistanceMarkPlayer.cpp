/*
 * Fills a player's card from one UserMiniGameData: Init stores the user and writes the score, then
 * DrawPlayer uses the place to choose the frame, the cup and the outline colour. DrawByPlace and
 * DrawColorByPlace are static and work on whatever objects they are given. Texts, frames and cups
 * whose handle is empty are skipped.
 */
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameBottomDistanceMarkPlayer.h"

#include "UI/IconStandIn.h"
#include "UI/Screens/MiniGame/MiniGameTopUserClip.h"
#include "User/MiniGames/UserMiniGameData.h"

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

namespace {

engine::Color MarkOutlineOf(int place)
{
    switch (place) {
    case 1: return engine::Color::FromBytes(180, 120, 23);
    case 2: return engine::Color::FromBytes(147, 129, 130);
    case 3: return engine::Color::FromBytes(167, 83, 47);
    // Places past the third, and 0 or below, share this colour.
    default: return engine::Color::FromBytes(170, 137, 118);
    }
}

} // namespace

void SubmarineGameBottomDistanceMarkPlayer::DrawByPlace(int place, const std::vector<engine::GameObject*>& objects)
{
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i] != nullptr) {
            // With three objects, place 2 activates index 1 and turns the others off, while place
            // 4 or 0 turns off all three.
            objects[i]->SetActive(static_cast<int>(i) + 1 == place);
        }
    }
}

void SubmarineGameBottomDistanceMarkPlayer::DrawColorByPlace(int place, engine::Text* tf)
{
    if (tf == nullptr) {
        return;
    }
    tf->SetOutlineColor(MarkOutlineOf(place));
    tf->SetOutlineWidth(OUTLINE_WIDTH);
}

void SubmarineGameBottomDistanceMarkPlayer::Init(std::shared_ptr<UserMiniGameData> user)
{
    // A null user is stored too, but the card then keeps what it showed before.
    User = std::move(user);
    if (User == nullptr) {
        return;
    }
    if (engine::Text* score = _textScore.Get()) {
        score->SetText(std::to_string(User->Score));
    }
    DrawPlayer();
}

// Reads User without a check, so it relies on Init having returned early for a null one.
void SubmarineGameBottomDistanceMarkPlayer::DrawPlayer()
{
    if (engine::Text* place = _textPlace.Get()) {
        place->SetText(std::to_string(User->Place));
    }
    // The rival's initials until a picture comes, as the room's other lists show them.
    if (engine::Image* ava = _ava.Get()) {
        ava->SetSprite(IconStandIn::SpriteOf(IconStandIn::PLAYER_KIND, User->Name, User->Uid));
    }
    // Comes after the initials, which would otherwise overwrite a picture that is there at once.
    MiniGameTopUserClip::LoadAvatar(_ava.Get(), User->Avatar);
    DrawByPlace(User->Place, {_frame_1.Get(), _frame_2.Get(), _frame_3.Get()});
    DrawByPlace(User->Place, {_cup_1.Get(), _cup_2.Get(), _cup_3.Get()});
    DrawColorByPlace(User->Place, _textScore.Get());
}

void SubmarineGameBottomDistanceMarkPlayer::SpawnAt(float x, float y)
{
    if (engine::RectTransform* rect = _rectTransform.Get()) {
        rect->SetAnchoredPosition({x, y});
    }
}
