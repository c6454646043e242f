/*
 * Keeps one shared model per cached uid and applies incoming user records to it. The overloads
 * taking a uid or a user info wrap it in a record and end in the one that takes a record, which
 * finds or creates the player and then updates it. Made-up players take the same path but stay out
 * of the cache.
 */
#include "User/AllUsers.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "User/Friends/UserFriends.h"
#include "User/UserData.h"
#include "engine/core/Random.h"

#include <random>

namespace {

constexpr int FAKE_MIN_LEVEL = 20;
constexpr int FAKE_LEVEL_SPREAD = 20;

struct TestProfile {
    std::string_view AvatarURL;
    std::string_view FirstName;
    std::string_view LastName;
    std::string_view Uid;
};

constexpr std::array<TestProfile, 2> TEST_PROFILES = {{
    {"https://127.0.0.1/avatars/test_1.jpg", "Test", "One", "test_user_1"},
    {"https://127.0.0.1/avatars/test_2.jpg", "Test", "Two", "test_user_2"},
}};

int RandomBelow(int bound)
{
    return engine::Random::Index(bound);
}

ServerUserInfo InfoOf(std::string_view uid, std::string_view firstName, std::string_view lastName, std::string_view avatar)
{
    ServerUserInfo info;
    info.Uid = uid;
    info.FirstName = firstName;
    info.LastName = lastName;
    info.AvatarURL = avatar;
    return info;
}

} // namespace

std::shared_ptr<UserData> AllUsers::GetByUid(const std::string& uid) const
{
    auto found = All.find(uid);
    return found == All.end() ? nullptr : found->second;
}

void AllUsers::Init(const std::shared_ptr<UserData>& current) { All[current->Uid()] = current; }

std::shared_ptr<UserData> AllUsers::CreateUser(const ServerUser* record, bool needCache)
{
    if (record == nullptr || !record->Info) {
        return nullptr;
    }
    const std::string& uid = record->Info->Uid;
    // The current player is preferred even when the cache lacks it or holds another object under
    // its uid, so its records reach the live model.
    std::shared_ptr<UserData> user = Game::User != nullptr && Game::User->Uid() == uid ? Game::User : GetByUid(uid);
    if (user == nullptr) {
        user = std::make_shared<UserData>(uid);
        user->Init();
        // Without `needCache` a new player belongs to the caller alone, and another call with that
        // uid makes a second model. The flag does not remove a player who is already cached.
        if (needCache) {
            All[uid] = user;
        }
    }
    // Runs for found and new players alike. A new one is cached by now, so a lookup of its uid
    // during the update finds this model.
    user->Update(*record);
    return user;
}

std::shared_ptr<UserData> AllUsers::CreateUser(const std::string& uid, bool needCache)
{
    ServerUserInfo info;
    info.Uid = uid;
    return CreateUser(info, needCache);
}

std::shared_ptr<UserData> AllUsers::CreateUser(const ServerUserInfo& info, bool needCache)
{
    ServerUser record;
    record.Info = info;
    return CreateUser(&record, needCache);
}

std::shared_ptr<UserData> AllUsers::CreateFakeUser()
{
    const std::string digit = std::to_string(RandomBelow(10));
    const std::string avatar = std::string(FAKE_AV) + std::to_string(RandomBelow(10)) + ".jpg";
    // The uid is a minus sign and one digit, such as "-7", so made-up players can share a uid. The
    // avatar's digit is drawn separately and need not match.
    ServerUserInfo info = InfoOf("-" + digit, FAKE_FN[static_cast<std::size_t>(RandomBelow(FAKE_FN.size()))],
        FAKE_LN[static_cast<std::size_t>(RandomBelow(FAKE_LN.size()))], avatar);
    // Gives levels from 20 to 39.
    info.Level = FAKE_MIN_LEVEL + RandomBelow(FAKE_LEVEL_SPREAD);
    return CreateUser(info, false);
}

std::vector<std::shared_ptr<UserData>> AllUsers::GetAllForMarket() const
{
    std::vector<std::shared_ptr<UserData>> users{Game::User};
    if (Game::User != nullptr && Game::User->Friends != nullptr) {
        const auto& friends = Game::User->Friends->Friends;
        users.insert(users.end(), friends.begin(), friends.end());
    }
    return users;
}

std::vector<std::shared_ptr<UserData>> AllUsers::GetTestUsers()
{
    std::vector<std::shared_ptr<UserData>> users{Game::User};
    for (const TestProfile& profile : TEST_PROFILES) {
        // Cached, so repeated calls update the same two models instead of making new ones.
        users.push_back(CreateUser(InfoOf(profile.Uid, profile.FirstName, profile.LastName, profile.AvatarURL), true));
    }
    return users;
}

void AllUsers::Remove(const UserData* user)
{
    if (user == nullptr) {
        return;
    }
    All.erase(user->Uid());
}

void AllUsers::Dispose()
{
    // The copied pointers keep the players alive after the map is emptied, and looping over the
    // copy means that a change to All during Free() cannot invalidate the loop.
    std::vector<std::shared_ptr<UserData>> users;
    for (const auto& [uid, user] : All) {
        users.push_back(user);
    }
    // Emptied first: a player leaves the cache before it can be freed.
    All.clear();
    for (const auto& user : users) {
        user->Free(true);
    }
}
