/*
 * Looks up the player's delivery skin afresh on each call and keeps no state of its own.
 * PremiumSkin is the single lookup behind the other answers, which treat a missing user, skin list
 * or skin as having no skin.
 */
#include "UI/Screens/Delivery/DeliveryPremium.h"

#include "Game.h"
#include "Static/Items/SkinItem.h"
#include "UI/General/TagGraphicsEnabler.h"
#include "User/Map/UserSkin.h"
#include "User/Map/UserSkins.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

std::shared_ptr<UserSkin> DeliveryPremium::PremiumSkin()
{
    const UserSkins* skins = Game::User != nullptr ? Game::User->Skins.get() : nullptr;
    return skins != nullptr ? skins->GetSkinByType(std::string(SkinItem::TYPE_DELIVERY)) : nullptr;
}

bool DeliveryPremium::IsPremium()
{
    const std::shared_ptr<UserSkin> skin = PremiumSkin();
    return skin != nullptr && skin->IsAvailable();
}

std::string DeliveryPremium::SkinTag()
{
    const std::shared_ptr<UserSkin> skin = PremiumSkin();
    const std::shared_ptr<SkinItem> item = skin != nullptr && skin->IsAvailable() ? skin->Item() : nullptr;
    return item != nullptr ? item->ModelId : std::string();
}

void DeliveryPremium::ApplyTag(TagGraphicsEnabler* graphics)
{
    if (graphics != nullptr) {
        graphics->SetTag(SkinTag());
    }
}

std::string DeliveryPremium::CharTime(long long seconds) { return TextFormatting::GetCharNumericTime(seconds, true, 2, true, false); }

std::string DeliveryPremium::TimeLeftText()
{
    const std::shared_ptr<UserSkin> skin = PremiumSkin();
    const long long left = skin != nullptr ? skin->TimeLeft() : 0;
    // A missing skin counts as 0 left, so it reads as ended just like one that has run out.
    if (left < 1) {
        return Utils::Localize("premium_object_timeleft_end");
    }
    // The text also titles timer rows that show the time beside it, so it may hold no place for the time.
    const std::string time = CharTime(left);
    const std::string line = Utils::Localize("premium_object_timeleft", {time});
    // If the localized text has a place for the time, the time is found in it and the text is
    // returned as it is; otherwise the time is added after a space.
    return line.find(time) != std::string::npos ? line : line + " " + time;
}
