#include "UI/General/UserView.h"

#include "Core/BasePrefabs.h"
#include "Game.h"
#include "Static/GameLevels/GameLevel.h"
#include "UI/ControlElements/Loader.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Utils/ColorUtils.h"
#include "User/AllUsers.h"
#include "User/Friends/UserAlarms.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>
#include <utility>

void UserView::Init(std::shared_ptr<UserData> player, UserDisplayOptions options)
{
    // The view shares ownership of the player, so a later refresh still has the object to read.
    user = std::move(player);
    Fill(user.get(), options);
}

void UserView::UserDataUpdated() { Fill(user.get(), UserDisplayOptions::All); }

// Tests that the bits of the option are all set: Name with Alarm is 12, and 12 & 4 gives 4, so
// Name is contained, while 12 & 1 gives 0, so Avatar is not. Asking for None yields true for any
// set.
bool UserView::ContainsOption(UserDisplayOptions options, UserDisplayOptions option)
{
    return (static_cast<int>(options) & static_cast<int>(option)) == static_cast<int>(option);
}

void UserView::Fill(const UserData* player, UserDisplayOptions options)
{
    FillAvatar(player, options);
    if (userLevel) {
        if (player != nullptr && player->Level && ContainsOption(options, UserDisplayOptions::Level)) {
            userLevel->SetText(std::to_string(player->Level->Id));
        }
        if (userLevelGraphics) {
            userLevelGraphics->SetActive(true);
        }
    }
    if (userName) {
        if (player != nullptr && ContainsOption(options, UserDisplayOptions::Name)) {
            userName->SetText(player->FullName());
        }
        userName->GetGameObject().SetActive(true);
    }
    FillAlarms(player, options);
}

void UserView::FillAvatar(const UserData* player, UserDisplayOptions options)
{
    if (!avatar) {
        return;
    }
    // The shared default picture wins when there is one; the lettered pictures below are made only
    // without it.
    std::optional<engine::Sprite> standIn = Game::BasePrefabs ? Game::BasePrefabs->DefaultAvatar : std::nullopt;
    // Without a default picture the player shows the initials of the name,
    // and the name itself unless the view writes it beside the picture.
    if (!standIn && player != nullptr) {
        const bool namedBeside = userName && ContainsOption(options, UserDisplayOptions::Name);
        standIn = namedBeside ? IconStandIn::LettersOf(IconStandIn::PLAYER_KIND, player->FullName(), player->Uid())
                              : IconStandIn::SpriteOf(IconStandIn::PLAYER_KIND, player->FullName(), player->Uid());
    }
    avatar->SetSprite(standIn);
    ColorUtils::SetColor(*avatar, {}, {}, {}, 1.0f);
    // This also proves the player is present, which the cache lookup below and the load at the end
    // rely on.
    const bool load = ContainsOption(options, UserDisplayOptions::Avatar) && player != nullptr && !player->AvatarURL.empty();
    AssetManagerCache* cache = Game::AllUsers ? &Game::AllUsers->Cache : nullptr;
    const bool cached = load && cache != nullptr && cache->contains(player->AvatarURL);
    if (loader) {
        // A cached picture needs no indicator. The other branch also clears one left running by an
        // earlier fill.
        if (load && !cached) {
            loader->Show();
        } else {
            loader->Hide(true);
        }
    }
    if (!load) {
        return;
    }
    // The load may end after this view is gone, so the callbacks hold a handle to the indicator
    // instead of this object.
    engine::Handle<::Loader> indicator = loader;
    auto hide = [indicator] {
        if (indicator) {
            indicator->Hide(true);
        }
    };
    // Success and failure both hide the indicator, otherwise a failed load would leave it running.
    IconPlacer::LoadTexture(avatar.Get(), player->AvatarURL, cache, false)
        .Then(hide, [hide](const std::exception_ptr&) { hide(); });
}

void UserView::FillAlarms(const UserData* player, UserDisplayOptions options)
{
    // Fewer than three marks: the view has no room for them and leaves them be.
    if (alarms.size() < 3) {
        return;
    }
    // Marks from an earlier fill go off before the early return below, so a view refilled without
    // a player or without the Alarm option shows none.
    for (const auto& mark : alarms) {
        ShowMark(mark, false);
    }
    const UserAlarms* flags = player != nullptr ? player->Alarms.get() : nullptr;
    if (flags == nullptr || !ContainsOption(options, UserDisplayOptions::Alarm)) {
        return;
    }
    // One place to go at a time: the zoo's help before the estate's.
    if (flags->IsZooAlarm()) {
        ShowMark(alarms[ZOO_ALARM], true);
    } else if (flags->IsEstateAlarm()) {
        ShowMark(alarms[ESTATE_ALARM], true);
    }
    // The farm mark is independent of the pair above: with the three flags set, the farm and zoo
    // marks show and the estate mark stays off.
    if (flags->IsFarmAlarm()) {
        ShowMark(alarms[FARM_ALARM], true);
    }
}

// Entries of the list may be empty; those are skipped.
void UserView::ShowMark(const engine::Handle<engine::Image>& mark, bool shown)
{
    if (mark) {
        mark->GetGameObject().SetActive(shown);
    }
}
