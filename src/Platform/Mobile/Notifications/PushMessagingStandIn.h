#pragma once
// The push-messaging service on a machine without it: it answers the
// permission request and the token request as a test scripts them (granted,
// a fixed token by default) and lets a test deliver a token or a message.

#include "engine/core/Event.h"
#include "engine/core/Promise.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class PushMessagingStandIn {
public:
    static constexpr const char* DEFAULT_TOKEN = "standin-push-token";

    enum class Outcome { Completed, Canceled, Faulted };

    struct NotificationPart {
        std::string Title;
        std::string Body;
        std::optional<std::string> AndroidChannelId;
    };
    struct Message {
        std::optional<NotificationPart> Notification;
        bool NotificationOpened = false;
        std::string From;
        std::optional<std::string> Link;
        std::vector<std::pair<std::string, std::string>> Data;
    };
    // One inner error of a failed permission request; a code only for the service's own errors.
    struct Error {
        std::optional<int> Code;
        std::string Text;
    };

    static Outcome RequestPermission() { ++PermissionRequests; return PermissionAnswer; }
    // Rejected when no token is scripted.
    static engine::Promise<std::string> GetToken();

    static inline engine::Event<const Message&> MessageReceived;
    static inline engine::Event<const std::string&> TokenReceived;

    static inline Outcome PermissionAnswer = Outcome::Completed;
    static inline std::vector<Error> PermissionErrors;
    static inline std::optional<std::string> Token = DEFAULT_TOKEN;
    static inline int PermissionRequests = 0;
    static inline int TokenRequests = 0;

    static void Reset();
};
