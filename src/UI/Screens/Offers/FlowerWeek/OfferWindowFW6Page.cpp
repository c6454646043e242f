/*
 * Adds a reward title and a click sound to the base page by running the base step first in each
 * override. The base Start calls the virtual SetupBanners, so the title is filled together with
 * the banners when the page is first shown.
 */
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW6Page.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Items/Item.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/Flowers/UserOfferFlowersDay.h"
#include "User/Offers/Flowers/UserOfferFlowersWeek.h"

#include "engine/scene/GameObject.h"

void OfferWindowFW6Page::Awake()
{
    OfferWindowFW2Page::Awake();
    rewardName = WindowLayout::TextAt(GetGameObject(), "rewardName");
}

void OfferWindowFW6Page::SetupBanners()
{
    OfferWindowFW2Page::SetupBanners();
    if (Week == nullptr) {
        return;
    }
    // The week's rewards: its items, then one of each reward entity.
    std::shared_ptr<Item> first;
    // The first item wins; the first entity is used just when the week has no items. With neither,
    // the title is set to empty text.
    if (!Week->RewardItems.empty()) {
        first = Week->RewardItems.front().GetItem();
    } else if (!Week->RewardEntities.empty() && Week->RewardEntities.front() != nullptr) {
        first = Item::OfEntity(*Week->RewardEntities.front());
    }
    WindowLayout::SetText(rewardName, first != nullptr ? Week->GetRewardTitle(*first) : std::string());
}

void OfferWindowFW6Page::BannerClick(engine::SkeletonGraphic* banner)
{
    OfferWindowFW2Page::BannerClick(banner);
    // The base method returns no result, so its test of the day is repeated here to keep taps on
    // unopened days silent.
    const UserOfferFlowersDay* day = DayOf(banner);
    if (day == nullptr || day->IsInactive()) {
        return;
    }
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundNySockClick();
    }
}
