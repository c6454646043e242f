#pragma once
// A request or notification sent to one or more friends.

#include "Platform/Adapter/Actions/ISocialAction.h"

#include <optional>
#include <string>

class SocialRequest : public ISocialAction {
public:
    SocialRequest(std::string message, std::string uid, std::optional<std::string> requestKey, std::string url,
        std::string title);

    // One uid, or several joined by ",".
    std::string Uid;
    std::string Message;
    // Comes back to the game when the receiver opens the request.
    std::optional<std::string> RequestKey;
    // A picture address.
    std::string Url;
    std::string Title;
};
