/*
 * Plays a promotion clip in its own screen and reports it through the same callbacks as any
 * rewarded partner. Each settings update picks the clip and the store package and then marks the
 * reward as loaded. A show runs opened, rewarded if the screen's promise resolves, and closed,
 * after which the next load follows.
 */
#include "Platform/Mobile/Advertising/CrossPromoAdvertising.h"

#include "BuildSettings/GameConsts.h"
#include "Platform/VideoPlayer.h"
#include "UI/Screens/Video/CrossPromoScreen.h"

#include "engine/scene/Handle.h"

CrossPromoAdvertising::CrossPromoAdvertising() : _packageName(GameConsts::GetAppId())
{
    // The game's own film is part of the build, so this build's video cache always knows it.
    if (!VideoPlayer::FindClip(DEFAULT_VIDEO)) {
        VideoPlayer::RegisterClip(DEFAULT_VIDEO, DEFAULT_VIDEO_SECONDS);
    }
}

void CrossPromoAdvertising::UpdateData(const std::optional<PartnerSettings>& settings)
{
    Inited = true;
    UpdateRewardData(settings);
}

void CrossPromoAdvertising::UpdateRewardData(const std::optional<PartnerSettings>& settings)
{
    if (settings) {
        // A key missing from the settings keeps the earlier value, so a partial update changes
        // only what it names.
        if (auto video = settings->find("video"); video != settings->end()) {
            _videoName = video->second;
        }
        if (auto app = settings->find("app"); app != settings->end()) {
            _packageName = app->second;
        }
    }
    Console("video = " + _videoName);
    Console("app = " + _packageName);
    LoadRewardAd();
}

// The clip registry is this build's video cache, so the clip is ready at once.
void CrossPromoAdvertising::LoadRewardAd()
{
    AbstractMobileAdvertising::LoadRewardAd();
    OnRewardLoaded();
}

void CrossPromoAdvertising::StartShowReward()
{
    OnRewardOpened(std::nullopt);
    // The screen may end after this partner does, so the callbacks hold a handle and do nothing
    // once it is empty.
    engine::Handle<CrossPromoAdvertising> self(this);
    auto closed = [self] {
        if (self) {
            self->OnRewardClosed(std::nullopt);
            self->LoadRewardAd();
        }
    };
    CrossPromoScreen::Of(_videoName, _packageName)
        .Done(
            [self, closed] {
                if (self) {
                    // The reward must come before the close; a rejected promise goes straight to
                    // the close and gives none.
                    self->OnRewarded("", std::nullopt);
                }
                closed();
            },
            [closed](const std::exception_ptr&) { closed(); });
}
