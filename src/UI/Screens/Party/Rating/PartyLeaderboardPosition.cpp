/*
 * Fills one board row from either of two kinds of player record and animates its move to another
 * slot. A room player is kept and followed through its update event, while a global player is read
 * once and not stored. Both paths end in SetRankPosition, and a finished move hands the row to its
 * target slot, which sets the rank again.
 */
#include "UI/Screens/Party/Rating/PartyLeaderboardPosition.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Offers/Party/ServerPartyLeaderboardGlobalPlayerData.h"
#include "Network/Queries/ServerObjects/Offers/Party/ServerPartyLeaderboardRoomPlayerData.h"
#include "UI/General/PlaceCup.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Party/Rating/PartyLeaderboardPositionElement.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/AllUsers.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

namespace {

// An absent value gives an empty text, so it can be told from a real zero.
std::string NumberOrEmpty(const std::optional<std::int32_t>& value) { return value ? std::to_string(*value) : std::string(); }

} // namespace

void PartyLeaderboardPosition::Attach(engine::GameObject& root)
{
    auto& row = root.AddComponent<PartyLeaderboardPosition>();
    row._userNameTextField = WindowLayout::TextAt(root, "_userNameTextField");
    row._userLevelTextField = WindowLayout::TextAt(root, "_userLevelTextField");
    row._userScoreTextField = WindowLayout::TextAt(root, "_userScoreTextField");
    row._userAvatar = WindowLayout::ImageAt(root, "_userAvatar");
    row._rankPositionTextField = WindowLayout::TextAt(root, "_rankPositionTextField");
    row._rankCupImage = WindowLayout::ImageAt(root, "_rankCupImage");
}

void PartyLeaderboardPosition::Init(int rank, std::shared_ptr<ServerPartyLeaderboardRoomPlayerData> player)
{
    _currentPlayerData = std::move(player);
    // The old subscription ends even when the new player is null, so the row stops following its
    // former player.
    _updated.Dispose();
    if (_currentPlayerData != nullptr) {
        engine::Handle<PartyLeaderboardPosition> self(this);
        _updated = _currentPlayerData->OnUpdateData.Subscribe([self] {
            if (self) {
                self->UpdateData();
            }
        });
    }
    // With a null player this leaves the texts as they were, while the rank below is still set.
    UpdateData();
    SetRankPosition(rank);
}

// Nothing is subscribed here, so later changes to the record do not reach the row.
void PartyLeaderboardPosition::Init(int rank, const ServerPartyLeaderboardGlobalPlayerData& player)
{
    // Points into the caller's record, so it must not outlive this call.
    const ServerUserInfo* info = player.User && player.User->Info ? &*player.User->Info : nullptr;
    WindowLayout::SetText(_userNameTextField, info != nullptr ? info->FirstName : std::string());
    WindowLayout::SetText(_userLevelTextField, info != nullptr ? NumberOrEmpty(info->Level) : std::string());
    WindowLayout::SetText(_userScoreTextField, NumberOrEmpty(player.Score));
    if (info != nullptr) {
        ShowAvatar(info->AvatarURL, info->FirstName);
    }
    SetRankPosition(rank);
}

void PartyLeaderboardPosition::UpdateData()
{
    if (_currentPlayerData == nullptr) {
        return;
    }
    WindowLayout::SetText(_userNameTextField, _currentPlayerData->Name.value_or(""));
    WindowLayout::SetText(_userLevelTextField, NumberOrEmpty(_currentPlayerData->Level));
    WindowLayout::SetText(_userScoreTextField, NumberOrEmpty(_currentPlayerData->Progress));
    ShowAvatar(_currentPlayerData->AvatarURL.value_or(""), _currentPlayerData->Name.value_or(""));
}

void PartyLeaderboardPosition::ShowAvatar(const std::string& url, const std::string& name)
{
    engine::Image* avatar = _userAvatar.Get();
    if (avatar == nullptr) {
        return;
    }
    // The name's initials stand until the player's picture comes, and for good without one.
    avatar->SetSprite(IconStandIn::SpriteOf(IconStandIn::PLAYER_KIND, name, name));
    // With no address the method ends here and the initials stay.
    if (url.empty()) {
        return;
    }
    // A failed load is swallowed, which also leaves the initials in place.
    IconPlacer::LoadTexture(avatar, url, Game::AllUsers != nullptr ? &Game::AllUsers->Cache : nullptr, false)
        .Catch([](const std::exception_ptr&) {});
}

void PartyLeaderboardPosition::SetRankPosition(int rank)
{
    // Ranks count from 0: rank 2 reads 3 and loads the image ending in cup_3, while rank 3 reads 4
    // and hides its cup.
    const bool top = rank >= 0 && rank <= 2;
    if (_rankPositionTextField.Get() != nullptr) {
        // Every row reads its place; the top three read it on their cup.
        _rankPositionTextField->GetGameObject().SetActive(true);
        _rankPositionTextField->SetText(std::to_string(rank + 1));
    }
    if (_rankCupImage.Get() != nullptr) {
        _rankCupImage->GetGameObject().SetActive(top);
        if (top) {
            PlaceCup::LoadUnderNumber(*_rankCupImage, CUP_IMAGE_PATH + std::to_string(rank + 1)).Done();
        }
    }
}

void PartyLeaderboardPosition::ChangeRankPosition(PartyLeaderboardPositionElement& to, float yOffset)
{
    // Two running tweens would both write the row's position, so the earlier one is ended first.
    _tweenAnim.Kill();
    // The tween runs on after this method returns, so row, rect and target are held by handles and
    // tested at each use.
    engine::Handle<engine::RectTransform> rect(&engine::RectTransform::Ensure(GetGameObject()));
    engine::Handle<PartyLeaderboardPositionElement> target(&to);
    engine::Handle<PartyLeaderboardPosition> self(this);
    // The slide starts from the row's present height, so a move that replaces another goes on from
    // where the row stands, and x is held at 0. The goal is measured inside the row's current
    // slot, not the target one.
    _tweenAnim = engine::Tween::To([rect] { return rect ? rect->AnchoredPosition().y : 0.0f; },
        [rect](float y) {
            if (rect) {
                rect->SetAnchoredPosition({0, y});
            }
        },
        -yOffset, MOVE_DURATION);
    // The row changes parent only at the end; until then it is still a child of its old slot.
    _tweenAnim.OnComplete([self, target] {
        if (self && target) {
            target->SetLeaderboardPosition(*self);
        }
    });
}

void PartyLeaderboardPosition::OnDestroy()
{
    // Both the update event and the tween could otherwise go on calling back for a destroyed row.
    _updated.Dispose();
    _tweenAnim.Kill();
}
