/*
 * Shows or hides the mailbox by player level and decides on a tap whether the feed must be
 * refreshed before its window opens.
 */
#include "Map/MapObjects/MapObjectTeletype.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Static/Settings.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/GameChecks.h"

namespace {

void OpenMailboxFeed(bool afterReload)
{
    if (WindowsController* windows = Game::Windows()) {
        WindowsControllerExtension::OpenTeletypeWindow(*windows, afterReload);
    }
}

} // namespace

void MapObjectTeletype::UpdateByUserMapObject(
    std::shared_ptr<::UserMapObject> userMapObject, bool changeContainerPosition, bool needRender)
{
    MapObject::UpdateByUserMapObject(std::move(userMapObject), changeContainerPosition, needRender);
    // Reaching the needed level exactly is enough to open the mailbox.
    const bool open = MapObjectFeatures::PlayerLevel() >= MapObjectFeatures::NeedLevel(&Settings::LEVEL_NEED_TELETYPE);
    SetAlpha(open ? 1.0f : 0.0f);
    SetIsTouchAvailable(open);
}

void MapObjectTeletype::OnClick()
{
    MapObject::OnClick();
    // Alpha 0 is the locked mark set by UpdateByUserMapObject, so changing how the mailbox is
    // hidden also changes this test.
    if (Alpha() == 0.0f || Game::Checks == nullptr || !Game::Checks->IsTeletypeAvailable(true)) {
        return;
    }
    MapObjectFeatures& feed = MapObjectFeatures::Instance();
    if (feed.RefreshTimeLeft() > 0) {
        OpenMailboxFeed(false);
        return;
    }
    // The window waits for the refresh to complete; the flag tells it that the feed was just
    // reloaded.
    feed.Refresh().Then([] { OpenMailboxFeed(true); });
}

void MapObjectTeletype::PlaySoundOnClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundTeletype();
    }
}
