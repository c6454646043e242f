/*
 * Fills the scrolled list with achievement rows, bringing those with a waiting prize to the front,
 * and shows or hides the advert block. Attach prepares the scroll rect and the row template; Init
 * may then run any number of times, once for each group the player opens. The rows are kept
 * between fills and only grow in number, and the flag that limits the advert's show call lives on
 * the screen.
 */
#include "UI/Screens/Achievements/AchievementsListView.h"

#include "Game.h"
#include "Platform/Mobile/Advertising/AdmobAdvertising.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Platform/Mobile/Advertising/NativeAdView.h"
#include "Platform/Mobile/Advertising/NativeAdWrapper.h"
#include "UI/Screens/Achievements/AchievementView.h"
#include "UI/Screens/Achievements/AchievementsLayout.h"
#include "UI/Screens/Achievements/AchievementsScreen.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/Utils/Util.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "User/Ad/UserAdPoint.h"
#include "User/Ad/UserAds.h"
#include "User/Achievements/UserAchievement.h"
#include "User/Achievements/UserAchievementRank.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollRect.h"

AchievementsListView& AchievementsListView::Attach(engine::GameObject& root)
{
    auto& list = root.AddComponent<AchievementsListView>();
    list.content = TrainLayout::Node(root, "content");
    if (engine::GameObject* scroll = TrainLayout::Node(root, "scrollRect"); scroll != nullptr && list.content) {
        list.scrollRect = &AchievementsLayout::VerticalList(*scroll, *list.content, 12);
    }
    list.view = WindowTemplates::Load("Windows/AchievementView", AchievementView::Attach);
    list.nativeAdView = TrainLayout::Node(root, "nativeAdView");
    return list;
}

void AchievementsListView::Init(const std::vector<UserAchievement*>& achievements, AchievementsScreen& screen)
{
    // Each waiting one moves to the front as it is met, so they end up in reverse order.
    std::vector<UserAchievement*> sorted = achievements;
    // With A, B, C, D where B and D wait, the order becomes B, A, C, D and then D, B, A, C. Moving
    // an entry from i to the front shifts only entries before i, so the loop neither skips nor
    // repeats one. The work is done on a copy, and the caller's order stays.
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const UserAchievementRank* rank = sorted[i] != nullptr ? sorted[i]->GetCurrentUIRank() : nullptr;
        if (rank != nullptr && rank->State == UserAchievementRank::RANK_STATE_COMPLETED) {
            UserAchievement* waiting = sorted[i];
            sorted.erase(sorted.begin() + static_cast<std::ptrdiff_t>(i));
            sorted.insert(sorted.begin(), waiting);
        }
    }
    ShowNativeAd(screen);
    // Only the shortfall is made: 5 rows and 8 achievements add 3. Without a template or a content
    // node no row is made.
    while (views.size() < sorted.size() && view && content) {
        views.emplace_back(view->Instantiate(content.Get()).GetComponent<AchievementView>());
    }
    // The loop covers the rows, not the achievements, so rows beyond the list's end get null and
    // hide themselves.
    for (std::size_t i = 0; i < views.size(); ++i) {
        if (AchievementView* row = views[i].Get()) {
            row->Init(i < sorted.size() ? sorted[i] : nullptr, &screen);
        }
    }
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        Util::SetPlatformSetting(*scroll);
    }
}

void AchievementsListView::ShowNativeAd(AchievementsScreen& screen)
{
    const UserAds* ads = Game::User != nullptr ? Game::User->Ads.get() : nullptr;
    const auto point = ads != nullptr ? ads->GetUserAdPoint(AD_NATIVE_BANNER_ACHIEVEMENTS) : nullptr;
    engine::GameObject* block = nativeAdView.Get();
    // The block is hidden explicitly, as an earlier fill may have shown it.
    if (point == nullptr || !point->IsAvailableNativeBanner()) {
        if (block != nullptr) {
            block->SetActive(false);
        }
        return;
    }
    AdvertisingController* adverts = Game::AdvertisingController();
    // Init runs on every change of group, so the flag keeps the show from being reported again for
    // the same screen.
    if (adverts != nullptr && !screen.NativeBannerShowed) {
        if (AdmobAdvertising* admob = adverts->GetAdMob()) {
            admob->OnNativeAdShow(AD_NATIVE_BANNER_ACHIEVEMENTS);
        }
        screen.NativeBannerShowed = true;
    }
    if (block != nullptr) {
        block->SetActive(true);
        block->SetAsLastSibling();
        NativeAdView::Of(*block).Init(NativeAdWrapper(AdmobAdvertising::NativeAd));
    }
}
