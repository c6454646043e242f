#include "Platform/Adapter/Actions/SocialRequest.h"

#include <utility>

SocialRequest::SocialRequest(
    std::string message, std::string uid, std::optional<std::string> requestKey, std::string url, std::string title)
    : Uid(std::move(uid))
    , Message(std::move(message))
    , RequestKey(std::move(requestKey))
    , Url(std::move(url))
    , Title(std::move(title))
{
}
