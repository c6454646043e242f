/*
 * Holds the state of one community and merges server records into it. Records are partial: Update
 * takes over what is present and keeps the rest. Users come before participants, because a
 * participant is built from a user model found through GetUserData. The current player's model is
 * reached through Game::User and is not stored in Users, which avoids a cycle of ownership.
 * Requests to join are reported to the current player's chat.
 */
#include "User/Communities/UserCommunity.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Community/ServerCommunity.h"
#include "Static/Communities/CommunitiesData.h"
#include "Static/Racing/RacingData.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "User/AllUsers.h"
#include "User/Chat/UserChat.h"
#include "User/Communities/UserCommunities.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Matches by value, not by position; a value with no entry gives an empty string.
std::string LocalizedKeyOf(const auto& entries, int value)
{
    for (const auto& entry : entries) {
        if (entry.Value == value) {
            return Game::Localize(entry.Key);
        }
    }
    return {};
}

} // namespace

// The order matters: CommunityBySearch::TypeName reads this table by position, as type minus 1,
// while TypeName below searches it by value.
const std::array<UserCommunity::IdValue, 3> UserCommunity::COMMUNITY_TYPES{{{COMMUNITY_TYPE_EVERYONE, "community_type_everyone"},
    {COMMUNITY_TYPE_REQUEST, "community_type_request"}, {COMMUNITY_TYPE_INVITE, "community_type_invite"}}};
const std::array<UserCommunity::IdValue, 2> UserCommunity::PROTOCOL_STATE{
    {{COMMUNITY_PROTOCOL_NO, "community_protocol_state_0"}, {COMMUNITY_PROTOCOL_YES, "community_protocol_state_1"}}};

// Makes one zeroed entry per league, in the order of the static data. UpdateTrophies finds a
// league by that position, so the racing data has to be loaded before the community is made;
// otherwise the list is empty and any league in a record is refused.
UserCommunity::UserCommunity(std::string id) : Id(std::move(id))
{
    if (Game::Static != nullptr && Game::Static->RacingData != nullptr && Game::Static->RacingData->All != nullptr) {
        for (const auto& [leagueId, league] : *Game::Static->RacingData->All) {
            Trophies.push_back(LeagueTrophies{league, {0, 0, 0}});
        }
    }
}

// Empty strings and absent values mean "not sent", so a record can't clear a field. Trophies and
// the emblem can throw after the plain fields have been taken over, and users and participants are
// then left untouched.
void UserCommunity::Update(const ServerCommunity& record)
{
    if (!record.Id.empty()) {
        Id = record.Id;
    }
    if (!record.Name.empty()) {
        Name = record.Name;
    }
    if (!record.Description.empty()) {
        Description = record.Description;
    }
    if (!record.Lang.empty()) {
        Lang = record.Lang;
    }
    Type = record.Type.value_or(Type);
    MinLevel = record.MinLevel.value_or(MinLevel);
    Count = record.Count.value_or(Count);
    Protocol = record.Protocol.value_or(Protocol);
    if (!record.Lid.empty()) {
        LeagueId = record.Lid;
    }
    if (!record.RacingId.empty()) {
        RacingId = record.RacingId;
    }
    RacingTime = record.RacingTime.value_or(RacingTime);
    if (!record.AdventureId.empty()) {
        AdventureId = record.AdventureId;
    }
    if (!record.RoyalRaceId.empty()) {
        RoyalRaceId = record.RoyalRaceId;
    }
    if (record.Channel) {
        Channel = record.Channel;
    }
    UpdateTrophies(record);
    if (!record.Img.empty()) {
        Emblem = CommunitiesEmblem(record.Img);
    }
    // Must run before UpdateParticipants, which skips a member whose user model is not known yet.
    UpdateUsers(record);
    UpdateParticipants(record);
}

void UserCommunity::UpdateTrophies(const ServerCommunity& record)
{
    if (!record.LeaguesStatistic) {
        return;
    }
    // Checked whole first, so a malformed record changes no count.
    for (const auto& [league, places] : *record.LeaguesStatistic) {
        // Leagues and places count from 1, and both bounds guard the indexing in the second pass.
        if (league < 1 || league > static_cast<int>(Trophies.size())) {
            throw std::invalid_argument("[UserCommunity] \"lsts\" names league " + std::to_string(league));
        }
        for (const auto& [place, count] : places) {
            if (place < 1 || place > 3) {
                throw std::invalid_argument("[UserCommunity] \"lsts\" names place " + std::to_string(place));
            }
        }
    }
    for (const auto& [league, places] : *record.LeaguesStatistic) {
        for (const auto& [place, count] : places) {
            // The count replaces the old one and is not added to it. League 2, place 1 with count
            // 5 sets Trophies[1].LeagueStatistic[0] to 5.
            Trophies[static_cast<std::size_t>(league - 1)].LeagueStatistic[static_cast<std::size_t>(place - 1)] = count;
        }
    }
}

void UserCommunity::UpdateUsers(const ServerCommunity& record)
{
    if (!record.ServerUsers) {
        return;
    }
    for (const auto& [uid, user] : *record.ServerUsers) {
        const auto held = Users.find(uid);
        if (held != Users.end() && held->second != nullptr) {
            // Updated in place, so participants that hold this model see the change.
            held->second->Update(user);
            continue;
        }
        std::shared_ptr<UserData> model;
        if (Game::User != nullptr && Game::User->Uid() == uid) {
            // The player's own model is not held here (GetUserData gives it): it holds this community.
            Game::User->Update(user);
            continue;
        }
        if (Game::AllUsers != nullptr) {
            model = Game::AllUsers->CreateUser(&user, false);
        }
        // A user whose model can't be made is not stored, so Users gains no null entry here.
        if (model != nullptr) {
            Users[uid] = model;
        }
    }
}

// Brings the participant list in line with the record. An entry with a role updates or adds the
// member, and an entry without one removes the member. Users the record does not name stay as they
// are.
void UserCommunity::UpdateParticipants(const ServerCommunity& record)
{
    if (!record.UsersRoles) {
        return;
    }
    for (const auto& [uid, entry] : *record.UsersRoles) {
        if (entry.RequestTTL) {
            UserTTLs[uid] = *entry.RequestTTL;
        }
        if (entry.Request && *entry.Request > 0) {
            // Without a user model there is nothing to build a participant from, so the rest of
            // the entry is skipped as well; its TTL has already been stored.
            if (GetUserData(uid) == nullptr) {
                continue;
            }
            // The chat is told only when the participant is new, so a repeated record does not
            // announce the same request again.
            if (GetParticipantByUid(uid) == nullptr) {
                Participants.push_back(
                    std::make_shared<CommunityParticipant>(this, GetUserData(uid), CommunityParticipantRole::ROLE_NONE));
                if (UserChat* chat = Chat()) {
                    chat->SetNewRequest(uid, *entry.Request);
                }
            }
        }
        // Looked up after the request step so that a participant just added there is found and not
        // added a second time.
        const std::shared_ptr<CommunityParticipant> held = GetParticipantByUid(uid);
        if (entry.Role) {
            const auto role = static_cast<CommunityParticipantRole>(*entry.Role);
            if (held != nullptr) {
                // Changed on the existing object, so holders of the participant see the new role.
                held->Role = role;
            } else if (auto user = GetUserData(uid)) {
                Participants.push_back(std::make_shared<CommunityParticipant>(this, std::move(user), role));
            }
        } else if (held != nullptr) {
            std::erase(Participants, held);
        }
    }
}

std::string UserCommunity::TypeName() const { return LocalizedKeyOf(COMMUNITY_TYPES, Type); }

std::string UserCommunity::ProtocolName() const { return LocalizedKeyOf(PROTOCOL_STATE, Protocol); }

std::string UserCommunity::LanguageName() const { return Game::Localize("language_" + Lang); }

// This is the current player's chat, whichever community the object stands for.
UserChat* UserCommunity::Chat()
{
    return Game::User != nullptr && Game::User->Communities != nullptr ? Game::User->Communities->Chat.get() : nullptr;
}

// Compares ids and not pointers, since GetCommunityInfo builds separate objects for the same
// community.
bool UserCommunity::IsCurrentUserCommunity() const
{
    const auto mine = Game::User != nullptr && Game::User->Communities != nullptr ? Game::User->Communities->Community()
                                                                                  : nullptr;
    return mine != nullptr && mine->Id == Id;
}

// Without static data the limit is 0 and the community counts as full. With a limit of 50, 49
// participants leave room and 50 do not.
bool UserCommunity::HaveSlotsToEnter() const
{
    const int maxUsers = Game::Static != nullptr && Game::Static->CommunitiesData != nullptr
        ? Game::Static->CommunitiesData->MaxUsers
        : 0;
    return static_cast<int>(Participants.size()) < maxUsers;
}

bool UserCommunity::CanJoinToRacing() const { return GameTime::Now() >= RacingTime; }

// The current player is checked first, as UpdateUsers keeps that model out of Users. The player is
// therefore found here even when not a member; use GetMe to test membership.
std::shared_ptr<UserData> UserCommunity::GetUserData(const std::string& uid) const
{
    if (Game::User != nullptr && Game::User->Uid() == uid) {
        return Game::User;
    }
    const auto found = Users.find(uid);
    return found != Users.end() ? found->second : nullptr;
}

// A participant without a live model has an empty uid, so it is not found under its former one.
std::shared_ptr<CommunityParticipant> UserCommunity::GetParticipantByUid(const std::string& uid) const
{
    const auto found = std::find_if(Participants.begin(), Participants.end(),
        [&uid](const auto& participant) { return participant != nullptr && participant->Uid() == uid; });
    return found != Participants.end() ? *found : nullptr;
}

std::shared_ptr<CommunityParticipant> UserCommunity::GetMe() const
{
    return Game::User != nullptr ? GetParticipantByUid(Game::User->Uid()) : nullptr;
}

// Gives 0 for a uid with no stored TTL.
std::int32_t UserCommunity::GetTtlForUid(const std::string& uid) const
{
    const auto found = UserTTLs.find(uid);
    return found != UserTTLs.end() ? found->second : 0;
}

// Participants are walked as well as Users, because the current player's model is reachable only
// through its participant. Both lists end up empty, while the community's own fields stay.
void UserCommunity::Free(bool forceCurrent)
{
    for (const auto& [uid, user] : Users) {
        if (user != nullptr) {
            user->Free(forceCurrent);
        }
    }
    Users.clear();
    for (const auto& participant : Participants) {
        if (const auto user = participant != nullptr ? participant->User() : nullptr) {
            user->Free(forceCurrent);
        }
    }
    Participants.clear();
}

// Builds a draft with a random emblem, the player's language and the lowest level from the
// settings. It is made directly and not through GetCommunityById, so its placeholder id does not
// enter the shared list.
std::shared_ptr<UserCommunity> UserCommunity::GetRandom()
{
    auto community = std::make_shared<UserCommunity>("-1");
    community->Emblem = CommunitiesEmblem::GetRandom();
    community->Lang = Game::User != nullptr && Game::User->Settings != nullptr ? Game::User->Settings->LangPref() : "";
    community->Type = COMMUNITY_TYPE_EVERYONE;
    community->Protocol = COMMUNITY_PROTOCOL_YES;
    community->MinLevel = Game::Static != nullptr && Game::Static->Settings != nullptr
        ? Game::Static->Settings->LEVEL_NEED_COMMUNITY
        : 0;
    return community;
}
