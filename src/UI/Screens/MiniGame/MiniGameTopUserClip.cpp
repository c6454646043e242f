/*
 * Draws one row of a mini-game's ranking from the player data in User and redraws it whenever the
 * shared user-changed event fires. Init paints the whole row once and subscribes; later refreshes
 * go through OnUpdate, which leaves the background, name, level and avatar as Init drew them. The
 * Draw methods read User unchecked, so Init and OnUpdate must turn a null user away first.
 * Subclasses alter the cup path and the score text through the two virtual getters.
 */
#include "UI/Screens/MiniGame/MiniGameTopUserClip.h"

#include "Core/Controllers/SubmarineEventController.h"
#include "UI/General/PlaceCup.h"
#include "UI/IconPlacer.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/UserMiniGameData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

void ShowRowPart(engine::Component* part, bool shown)
{
    if (part != nullptr) {
        part->GetGameObject().SetActive(shown);
    }
}

void WriteRowText(engine::Text* text, const std::string& value)
{
    if (text != nullptr) {
        text->SetText(value);
    }
}

} // namespace

float MiniGameTopUserClip::Position() const { return User != nullptr ? static_cast<float>(User->Place) : 0.0f; }

float MiniGameTopUserClip::OldPosition() const { return User != nullptr ? static_cast<float>(User->oldPlace()) : 0.0f; }

// A null user leaves the row as it was last drawn; a subscription from an earlier Init then finds
// no User in OnUpdate and does nothing.
void MiniGameTopUserClip::Init(std::shared_ptr<UserMiniGameData> user)
{
    User = std::move(user);
    if (User == nullptr) {
        return;
    }
    if (engine::Image* back = backImage.Get()) {
        // An unset colour keeps the one the image already has.
        const std::optional<engine::Color>& tint = User->IsCurrentUser() ? currentBack : allBack;
        if (tint) {
            back->SetColor(*tint);
        }
    }
    DrawCup();
    DrawArrows();
    DrawPlayer();
    DrawScore();
    // Cleared first, so that a second Init does not make one event redraw the row twice.
    _userChanged.Clear();
    _userChanged.Add(GlobalMiniGames::MiniGameUserChanged.Subscribe([this](UserOfferMiniGame*) { OnUpdate(); }));
}

void MiniGameTopUserClip::OnUpdate()
{
    if (User == nullptr) {
        return;
    }
    DrawCup();
    DrawArrows();
    DrawScore();
}

void MiniGameTopUserClip::DrawCup()
{
    const int place = User->Place;
    // Place 2 shows the cup with placeText; place 5 hides both and shows place2Text.
    const bool podium = place >= 1 && place <= 3;
    if (podium && cupImage) {
        PlaceCup::LoadUnderNumber(*cupImage, GetCup()).Done([](const auto&...) {}, [](const std::exception_ptr&) {});
    }
    ShowRowPart(cupImage.Get(), podium);
    ShowRowPart(placeText.Get(), podium);
    ShowRowPart(place2Text.Get(), !podium);
    WriteRowText(placeText.Get(), std::to_string(place));
    WriteRowText(place2Text.Get(), std::to_string(place));
}

void MiniGameTopUserClip::DrawArrows()
{
    const int old = User->oldPlace();
    // A smaller place is better: from 5 to 3 gives 2, the up arrow and "+2"; from 3 to 5 gives -2
    // and the down arrow. An old place of 0 counts as no move.
    const int change = old != 0 ? old - User->Place : 0;
    ShowRowPart(arrowUp.Get(), change > 0);
    ShowRowPart(arrowDown.Get(), change < 0);
    ShowRowPart(arrowText.Get(), change != 0);
    WriteRowText(arrowText.Get(), std::string(change >= 1 ? "+" : "") + std::to_string(change));
}

void MiniGameTopUserClip::DrawPlayer()
{
    WriteRowText(nameText.Get(), User->Name);
    WriteRowText(levelText.Get(), std::to_string(User->Level));
    LoadAvatar(avatar.Get(), User->Avatar);
}

void MiniGameTopUserClip::LoadAvatar(engine::Image* picture, const std::string& address)
{
    if (picture == nullptr || address.empty()) {
        return;
    }
    const std::optional<engine::Sprite> before = picture->GetSprite();
    // The load may end after the image is gone, so the callback holds a handle and checks it.
    const engine::Handle<engine::Image> image(picture);
    auto restore = [image, before] {
        if (engine::Image* live = image.Get()) {
            if (!live->GetSprite()) {
                live->SetSprite(before);
            }
            engine::Color color = live->GetColor();
            color.a = 1;
            live->SetColor(color);
        }
    };
    // The same step follows success and failure: either way the picture ends fully opaque.
    IconPlacer::LoadTexture(picture, address, nullptr, true).Done(restore, [restore](const std::exception_ptr&) { restore(); });
}

void MiniGameTopUserClip::DrawScore()
{
    engine::Text* score = distanceText.Get();
    if (score == nullptr) {
        return;
    }
    score->SetText(GetScoreString());
    const std::optional<engine::Color>& tint = User->IsCurrentUser() ? currentDistanceMaterial : distanceMaterial;
    if (tint) {
        score->SetColor(*tint);
    }
}

std::string MiniGameTopUserClip::GetCup() const
{
    return "img/mini_games/" + SubmarineEventController::EVENT_NAME() + "/cup_" + std::to_string(User != nullptr ? User->Place : 0);
}

std::string MiniGameTopUserClip::GetScoreString() const
{
    return Utils::Localize("distance", {std::to_string(User != nullptr ? User->Score : 0)});
}

void MiniGameTopUserClip::UpdatePosition(float y, float time)
{
    // The running move is stopped before its handle is replaced, or two moves could drive the same
    // y.
    KillTween();
    _moveTween = MoveAnchoredY(GetGameObject(), y, time);
    OnUpdate();
}

void MiniGameTopUserClip::KillTween() { _moveTween.Kill(); }
