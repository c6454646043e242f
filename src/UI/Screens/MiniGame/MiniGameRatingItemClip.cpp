/*
 * Draws one player's row from the data handed to Init, which has to come before Draw because Draw
 * does nothing without a user. Null part handles are skipped, so a layout may leave some out.
 * GetCup and GetScoreString are virtual and let a game's row change those two pieces while Draw
 * stays shared.
 */
#include "UI/Screens/MiniGame/MiniGameRatingItemClip.h"

#include "UI/General/PlaceCup.h"
#include "UI/Screens/MiniGame/MiniGameTopUserClip.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindow.h"
#include "User/MiniGames/UserMiniGameDataBase.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

void RatingRowShow(engine::Component* part, bool shown)
{
    if (part != nullptr) {
        part->GetGameObject().SetActive(shown);
    }
}

void RatingRowText(engine::Text* text, const std::string& value)
{
    if (text != nullptr) {
        text->SetText(value);
    }
}

} // namespace

void MiniGameRatingItemClip::Init(bool needCup, std::shared_ptr<UserMiniGameDataBase> user)
{
    _needCup = needCup;
    User = std::move(user);
}

int MiniGameRatingItemClip::Place() const { return User != nullptr ? User->Place : 0; }

void MiniGameRatingItemClip::Draw()
{
    if (User == nullptr) {
        return;
    }
    // With cups wanted, place 3 shows the cup with placeText, while place 4 shows only place2Text.
    const bool cup = _needCup && Place() <= 3;
    if (cup && cupImage) {
        // A failed load is ignored on purpose: both handlers are empty, and the place number is
        // still written below.
        PlaceCup::LoadUnderNumber(*cupImage, GetCup()).Done([](const auto&...) {}, [](const std::exception_ptr&) {});
    }
    RatingRowShow(cupImage.Get(), cup);
    RatingRowShow(placeText.Get(), cup);
    RatingRowShow(place2Text.Get(), !cup);
    RatingRowText(placeText.Get(), std::to_string(Place()));
    RatingRowText(place2Text.Get(), std::to_string(Place()));
    RatingRowText(nameText.Get(), User->Name);
    RatingRowText(levelText.Get(), Utils::Localize("level_count", {std::to_string(User->Level)}));
    MiniGameTopUserClip::LoadAvatar(avatar.Get(), User->Avatar);
    RatingRowText(distanceText.Get(), GetScoreString());
    engine::Image* back = backImage.Get();
    // Tinted only when the layout supplied a colour; otherwise the row keeps its template look.
    if (back != nullptr && currentBack && User->IsCurrentUser()) {
        back->SetColor(*currentBack);
    }
}

// Place 2 gives a path ending in "cup_2".
std::string MiniGameRatingItemClip::GetCup() const { return SubmarineMainWindow::IMAGE_PATH() + "cup_" + std::to_string(Place()); }

std::string MiniGameRatingItemClip::GetScoreString() const
{
    return Utils::Localize("distance", {std::to_string(User != nullptr ? User->Score : 0)});
}
