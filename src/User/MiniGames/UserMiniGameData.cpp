/*
 * Merges server records into a room player and tells the room when scores change. Update handles
 * identity first, then the score, then old scores, prize and shop data. The current player's
 * record can also carry old scores for other players, which UpdateOldScores spreads over the
 * room's entries.
 */
#include "User/MiniGames/UserMiniGameData.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGamePlayer.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/Bank/UserBank.h"
#include "User/MiniGames/CurrentMiniGame.h"
#include "User/MiniGames/UserMiniGameBarigaSlot.h"
#include "User/UserData.h"

UserMiniGameData::UserMiniGameData(::CurrentMiniGame* currentMiniGame, int playerId)
    : PlayerId(playerId), _room(currentMiniGame)
{
}

UserMiniGameData::~UserMiniGameData() = default;

void UserMiniGameData::Update(const ServerMiniGamePlayer* data)
{
    if (data == nullptr) {
        return;
    }
    if (data->User && data->User->Info) {
        const auto& info = *data->User->Info;
        // Empty strings are skipped so that a partial record does not blank a known identity.
        if (!info.Uid.empty()) {
            Uid = info.Uid;
        }
        if (!info.AvatarURL.empty()) {
            Avatar = info.AvatarURL;
        }
        if (!info.FirstName.empty()) {
            Name = info.FirstName;
        }
        Level = info.Level.value_or(Level);
    }
    if (data->Res) {
        Score = data->Res->Count.value_or(Score);
        ScoreUpdateTime = data->Res->Time.value_or(ScoreUpdateTime);
        // Equal values still re-sort: the server sent a result.
        if (_room != nullptr) {
            _room->SetUserChanged();
        }
    }
    // IsCurrentUser compares Uid, so this has to follow the identity block: the first record that
    // names the player can then already deliver old scores.
    if (data->ResOld && IsCurrentUser()) {
        UpdateOldScores(*data);
    }
    if (data->End) {
        IsGotPrize = *data->End > 0;
    }
    if (!data->Rating.empty()) {
        TakeRewardByRating = data->Rating;
    }
    if (data->Pos) {
        BankPos = Game::User != nullptr && Game::User->Bank != nullptr ? Game::User->Bank->GetById(*data->Pos) : nullptr;
    }
    if (data->PrmDetail) {
        PremiumDetails = *data->PrmDetail;
    }
    // Applied last, so the record's own level wins over the one in the user info: 5 there and 7
    // here leaves 7.
    Level = data->Level.value_or(Level);
}

void UserMiniGameData::UpdateOldScores(const ServerMiniGamePlayer& data)
{
    if (_room == nullptr) {
        return;
    }
    for (const auto& [playerId, result] : *data.ResOld) {
        const auto entry = _room->GetUserById(playerId);
        // An old score of 0 is a real value, since only a negative one makes OldScore fall back to
        // the current score.
        if (result.Count) {
            entry->SetOldScore(*result.Count);
        }
        entry->OldScoreUpdateTime = result.Time.value_or(entry->OldScoreUpdateTime);
    }
    // Raised once after the loop, when each entry has its new values.
    _room->SetOldScoreChanged();
}
