/*
 * Presents a wish alarm as a chat message. The type and times are copied at construction and do
 * not follow later changes to the alarm; the type picks the text.
 */
#include "User/Chat/CommunityWish.h"

#include "Game.h"
#include "GameLogger.h"
#include "User/Wishes/UserWishAlarm.h"

CommunityWish::CommunityWish(std::shared_ptr<UserWishAlarm> alarm, std::string uid)
    : Alarm(std::move(alarm)), _uid(std::move(uid))
{
    // Without an alarm the members keep their defaults.
    if (Alarm != nullptr) {
        UserWishType = Alarm->Type;
        CreateTime = Alarm->CreateTime;
        EndTime = Alarm->EndTime;
    }
}

std::string CommunityWish::Text() const
{
    switch (UserWishType) {
    case ::UserWishType::FruitTrees:
        return Game::Localize("chat_message_request_tree");
    case ::UserWishType::Train:
        return Game::Localize("chat_message_request_train");
    default:
        GameLogger::error("CommunityWish.Text: Неизвестный UserWishType");
        return {};
    }
}

bool CommunityWish::EqualsTo(const UserMessage* message) const
{
    // The cast gives null for another kind of message. Times are not compared, so a newer wish of
    // the same sender and type equals the older one.
    const auto* wish = dynamic_cast<const CommunityWish*>(message);
    return wish != nullptr && wish->SenderId() == SenderId() && wish->UserWishType == UserWishType;
}
