/*
 * Plays the sign-in services from public fields that a test sets beforehand. Of hands out one
 * shared instance per kind, so the script and the login code meet on the same object. SignIn
 * stores its callback and, unless Next is Wait, goes straight through Answer; SignedIn and
 * TestAccount then decide what Current returns. Method and friend calls log to Calls and return
 * scripted values without looking at SignedIn.
 */
#include "Platform/Mobile/Social/MobileSignInService.h"

#include "engine/json/Value.h"

#include <memory>
#include <utility>

namespace {

std::map<std::string, std::unique_ptr<MobileSignInService>, std::less<>>& SignInServices()
{
    static std::map<std::string, std::unique_ptr<MobileSignInService>, std::less<>> services;
    return services;
}

} // namespace

MobileSignInService::MobileSignInService(std::string_view kind)
{
    const std::string name(kind);
    // The picture sits on this machine, as the stand-in users' do: a host that
    // never resolves would read as the network being down once it is shown.
    TestAccount = {"1001", "token-" + name, "Test", "Player", "https://127.0.0.1/avatars/" + name + ".png",
        "player@" + name + ".test"};
}

MobileSignInService& MobileSignInService::Of(std::string_view kind)
{
    auto& services = SignInServices();
    auto found = services.find(kind);
    if (found == services.end()) {
        // Plain new, because make_unique can't reach the private constructor.
        found = services.emplace(std::string(kind), std::unique_ptr<MobileSignInService>(new MobileSignInService(kind)))
                    .first;
    }
    return *found->second;
}

// Destroys the services, so a reference got from Of earlier is dangling afterwards and must be
// fetched again.
void MobileSignInService::ResetAll() { SignInServices().clear(); }

void MobileSignInService::SignIn(Callback done)
{
    Calls.emplace_back("SignIn");
    _waiting = std::move(done);
    if (Next != Outcome::Wait) {
        Answer(Result{Next, TestAccount, ErrorCode, ErrorMessage});
    }
}

void MobileSignInService::SignOut()
{
    Calls.emplace_back("SignOut");
    SignedIn = false;
}

void MobileSignInService::Answer(const Result& result)
{
    if (result.Status == Outcome::Success) {
        SignedIn = true;
        TestAccount = result.User;
    }
    // Runs a copy, since the callback may call SignIn and overwrite _waiting while it is still
    // executing.
    if (Callback waiting = _waiting) {
        waiting(result);
    }
}

std::optional<MobileSignInService::Account> MobileSignInService::Current() const
{
    return SignedIn ? std::optional(TestAccount) : std::nullopt;
}

MobileSignInService::CallResult MobileSignInService::CallMethod(const std::string& method)
{
    Calls.push_back("Call " + method);
    // Scripted answers come first and the earliest matching entry wins: with "users" listed before
    // "users.get", the second is never reached.
    for (const auto& [start, answer] : MethodAnswers) {
        if (method.starts_with(start)) {
            return answer;
        }
    }
    if (method.starts_with("users.get")) {
        const engine::json::Value user{{"id", TestAccount.Id}, {"first_name", TestAccount.FirstName},
            {"last_name", TestAccount.LastName}, {"photo_100", TestAccount.Avatar}};
        return {true, engine::json::Value{{"response", engine::json::Value::array({user})}}.dump()};
    }
    return {true, R"({"response":[]})"};
}

MobileSignInService::FriendsStatus MobileSignInService::NextLoad()
{
    const std::size_t load = _loads++;
    // Both kinds of load share the counter: with FriendLoads {MoreToLoad, Failed}, the first load
    // gives MoreToLoad, the second Failed and the third Completed.
    return load < FriendLoads.size() ? FriendLoads[load] : FriendsStatus::Completed;
}

MobileSignInService::FriendsStatus MobileSignInService::LoadFriends(int pageSize, bool forceReload)
{
    Calls.push_back("LoadFriends " + std::to_string(pageSize) + (forceReload ? " reload" : ""));
    return NextLoad();
}

MobileSignInService::FriendsStatus MobileSignInService::LoadMoreFriends(int pageSize)
{
    Calls.push_back("LoadMoreFriends " + std::to_string(pageSize));
    return NextLoad();
}

bool MobileSignInService::AskForLoadFriendsResolution()
{
    Calls.emplace_back("AskForLoadFriendsResolution");
    return ConsentGiven;
}
