/*
 * Fills a friend's picture, name and description on a layout node; Attach finds or makes the
 * component, and Show writes it, taking the picture's path from PersPath.
 */
#include "UI/Screens/Offers/OfferInviteFriendsRewardWindowFriendItem.h"

#include "UI/IconStandIn.h"
#include "UI/Screens/Offers/OfferRewardViews.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

OfferInviteFriendsRewardWindowFriendItem& OfferInviteFriendsRewardWindowFriendItem::Attach(engine::GameObject& node)
{
    // A second call on the same node returns the component already there, so its parts are looked
    // up only once.
    auto* item = node.GetComponent<OfferInviteFriendsRewardWindowFriendItem>();
    if (item == nullptr) {
        item = &node.AddComponent<OfferInviteFriendsRewardWindowFriendItem>();
        item->image = TrainLayout::Image(node, "image");
        item->txtName = TrainLayout::Text(node, "txtName");
        item->txtDesc = TrainLayout::Text(node, "txtDesc");
    }
    return *item;
}

void OfferInviteFriendsRewardWindowFriendItem::Show(const UserData* user, const std::string& desc)
{
    if (user == nullptr) {
        return;
    }
    OfferViews::SetText(txtName.Get(), user->FirstName());
    OfferViews::SetText(txtDesc.Get(), desc);
    OfferRewardViews::LoadPicture(
        image.Get(), PersPath(*user), IconStandIn::SpriteOf(IconStandIn::PLAYER_KIND, user->FirstName(), user->Uid()));
}

std::string OfferInviteFriendsRewardWindowFriendItem::PersPath(const UserData& user)
{
    // A player without character data counts as character 0, so a path always comes out.
    const int character = user.Character != nullptr ? user.Character->CharId.Value() : 0;
    // A sex of "girl" gives "img/quests/newpers/pers_girl".
    return PERS_PATH + UserCharacter::GetSex(character);
}
