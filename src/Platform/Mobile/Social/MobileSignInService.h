#pragma once
// The phone's sign-in services (VK, Sign in with Apple, Google Play Games,
// Google Sign-In, Huawei account) as the login kinds reach them. This machine
// has none of their SDKs: each kind gets a scripted service of its own that
// records every call and, unless told otherwise, signs in a fixed test account
// at once. Tests script its state, success, failure, cancel or a late answer.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class MobileSignInService {
public:
    enum class Outcome { Success, Failure, Cancel, Wait };
    // The statuses of one friends-list load of Google Play Games.
    enum class FriendsStatus { Completed, MoreToLoad, ResolutionRequired, Failed };

    struct Account {
        std::string Id;
        // What the game server's account lookup is given.
        std::string Token;
        std::string FirstName;
        std::string LastName;
        std::string Avatar;
        std::string Email;
    };
    struct Result {
        Outcome Status = Outcome::Success;
        Account User;
        int ErrorCode = 0;
        std::string Message;
    };
    struct Friend {
        std::string Id;
        std::string Name;
    };
    // A VK method call's answer: the text on success, else the error message.
    struct CallResult {
        bool Ok = true;
        std::string Text;
    };
    using Callback = std::function<void(const Result&)>;

    // The service of the login kind "vk", "apple", "gpg", "gsi" or "hsi"; made on first use.
    static MobileSignInService& Of(std::string_view kind);
    // Every service back to its first state.
    static void ResetAll();

    // The answer to the next sign-ins; Wait keeps the callback for Answer.
    Outcome Next = Outcome::Success;
    Account TestAccount;
    int ErrorCode = 0;
    std::string ErrorMessage = "sign-in failed";
    bool SignedIn = false;
    bool Configured = false;
    // What was asked, in order ("SignIn", "SignOut", "Call users.get?...", ...).
    std::vector<std::string> Calls;

    // Scripted answers of VK methods by the start of the method; "users.get" answers
    // with the test account, others with {"response":[]}.
    std::vector<std::pair<std::string, CallResult>> MethodAnswers;
    // Google Play Games: the status of each load in turn (then Completed), the
    // player's answer to the consent, the friends read after a success.
    std::vector<FriendsStatus> FriendLoads;
    bool ConsentGiven = true;
    std::vector<Friend> Friends;

    void SignIn(Callback done);
    void SignOut();
    // Answers the waiting sign-in; the callback stays, as the services may call twice.
    void Answer(const Result& result);
    // The account while signed in, else none.
    std::optional<Account> Current() const;

    CallResult CallMethod(const std::string& method);
    FriendsStatus LoadFriends(int pageSize, bool forceReload);
    FriendsStatus LoadMoreFriends(int pageSize);
    bool AskForLoadFriendsResolution();

private:
    explicit MobileSignInService(std::string_view kind);
    FriendsStatus NextLoad();

    Callback _waiting;
    std::size_t _loads = 0;
};
