/*
 * Keeps one event's state in step with the server and derives from it what windows show. Update
 * takes a section in a fixed order: schedules, channel, HUD entry, room, ratings, and last the
 * new-room event. Status, event name and picture folder are worked out on each call from the room
 * and the schedules, so nothing cached has to be refreshed. Derived games provide the concrete
 * entry, room and art; the base versions throw.
 */
#include "User/MiniGames/GlobalMiniGame.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGame.h"
#include "User/MiniGames/CurrentMiniGame.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/MiniGameRating.h"
#include "User/MiniGames/UserMiniGameData.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "User/Offers/UserOfferMiniGame.h"
#include "User/Sockets/UserSockets.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include <stdexcept>
#include <string_view>

namespace {

// The mini-games' pictures in one colour.
constexpr std::string_view MINI_GAME_PICTURE_KIND = "mini_game";

} // namespace

GlobalMiniGame::~GlobalMiniGame()
{
    if (Offer != nullptr) {
        Offer->Free();
    }
}

void GlobalMiniGame::Update(const ServerMiniGame* data)
{
    if (data == nullptr) {
        return;
    }
    Schedules.Update(data->Schedules ? &*data->Schedules : nullptr);
    if (data->Channel) {
        Subscribe(*data->Channel);
    }
    // Made before the room, because the event at the end passes this entry to its listeners.
    if (Offer == nullptr) {
        Offer = CreateOffer();
    }
    // With room "a" open, a section for "a" updates it in place and one for "b" replaces it. An
    // empty id never replaces the room, so its data still goes to the open one.
    const bool newRoom = !data->Id.empty() && (CurrentMiniGame == nullptr || CurrentMiniGame->Id != data->Id);
    if (newRoom) {
        // The old room is freed before its pointer is overwritten, so it gets its own Free call;
        // user listeners run at that point and find no room.
        Free();
        CurrentMiniGame = CreateCurrentMiniGame(data->Id);
        Rating = std::make_shared<MiniGameRating>(this);
    }
    if (data->Data && CurrentMiniGame != nullptr) {
        CurrentMiniGame->Update(&*data->Data);
    }
    if (data->Rating && Rating != nullptr) {
        Rating->Update(&*data->Rating);
    }
    // Listeners read the room, so it is filled first.
    if (newRoom) {
        GlobalMiniGames::TriggerEventOnNewChannel(Offer.get());
    }
}

void GlobalMiniGame::Subscribe(const ServerChannel& channel)
{
    UserSockets* sockets = Game::User != nullptr ? Game::User->Sockets.get() : nullptr;
    // Returning here leaves Channel as it was, so a section that arrives before the sockets exist
    // doesn't record a subscription that was never made.
    if (sockets == nullptr || sockets->IsConnectedToChannel(channel)) {
        return;
    }
    // Channel is what tells which subscription to leave, so it is read before being overwritten.
    if (Channel) {
        sockets->Unsubscribe(*Channel);
    }
    Channel = channel;
    sockets->Subscribe(channel);
}

void GlobalMiniGame::Free()
{
    if (CurrentMiniGame == nullptr) {
        return;
    }
    CurrentMiniGame->Free();
    CurrentMiniGame.reset();
    // Announced after the reset, so listeners already see the status without a room. A repeated
    // call returns earlier and announces nothing.
    if (Game::User != nullptr) {
        Game::User->InvokeUpdateUser();
    }
}

int GlobalMiniGame::MiniGameStatus() const
{
    if (CurrentMiniGame == nullptr) {
        const auto schedule = Schedules.GetFirstActiveSchedule();
        // Without a room, an active schedule with 30 left gives STATUS_CAN_ACTIVATE; with 0 left,
        // or no schedule, STATUS_NOT_AVAILABLE.
        return schedule != nullptr && schedule->TimeLeft() > 0 ? STATUS_CAN_ACTIVATE : STATUS_NOT_AVAILABLE;
    }
    const auto me = CurrentMiniGame->CurrentUser();
    // The prize statuses need both a finished room and the player's record in it. With TimeLeft 50
    // and PlayTimeLeft 0 the result is STATUS_CALCULATE; without the record, PlayTimeLeft decides
    // even after TimeLeft has run out.
    if (CurrentMiniGame->TimeLeft() >= 1 || me == nullptr) {
        return CurrentMiniGame->PlayTimeLeft() >= 1 ? STATUS_ACTIVE : STATUS_CALCULATE;
    }
    return me->IsGotPrize ? STATUS_GOT_PRIZE : STATUS_CAN_GET_PRIZE;
}

std::string GlobalMiniGame::CapDetailedDesc() const
{
    const std::string gameType = CurrentMiniGame != nullptr ? CurrentMiniGame->GameType : std::string();
    return Game::Localize(gameType + "_competitions_cap_detailed");
}

std::string GlobalMiniGame::EventName() const
{
    if (CurrentMiniGame != nullptr) {
        return CurrentMiniGame->GameType;
    }
    if (const auto schedule = Schedules.GetFirstActiveSchedule()) {
        return schedule->GameType;
    }
    if (const auto schedule = Schedules.GetNearestSchedule()) {
        return schedule->GameType;
    }
    return MainGameType;
}

// Follows EventName, so the folder can change when a room or schedule arrives.
std::string GlobalMiniGame::ImageFolder() const { return "img/mini_games/" + EventName() + "/"; }

GlobalMiniGame::PictureLoad GlobalMiniGame::LoadPicture(
    engine::Image* image, const std::string& fileName, const std::string& name, AfterLoad afterLoad) const
{
    return IconPlacer::LoadOrStandIn(image, ImageFolder() + fileName, IconStandIn::PortraitOf(MINI_GAME_PICTURE_KIND, name, fileName))
        .Then([afterLoad = std::move(afterLoad)](std::optional<engine::Sprite> sprite) {
            // An empty result skips afterLoad but is still passed on, so the caller can tell the
            // two outcomes apart.
            if (sprite && afterLoad) {
                afterLoad();
            }
            return sprite;
        });
}

GlobalMiniGame::PictureLoad GlobalMiniGame::LoadPremiumItemIcon(engine::Image* image, int id, AfterLoad afterLoad) const
{
    // For event "forest" and id 3 the text key is "forest_premium_item_icon_3" and the file
    // "premium_item_icon_3"; the file needs no event prefix because its folder has it.
    const std::string key = EventName() + "_premium_item_icon_" + std::to_string(id);
    const std::string name = Utils::Localize(Utils::HasLocalize(key) ? key : "stand_in_premium");
    return LoadPicture(image, "premium_item_icon_" + std::to_string(id), name, std::move(afterLoad));
}

// The base names no event: each game supplies these.
std::shared_ptr<UserOfferMiniGame> GlobalMiniGame::CreateOffer() { throw std::logic_error("need override"); }

std::shared_ptr<::CurrentMiniGame> GlobalMiniGame::CreateCurrentMiniGame(const std::string&)
{
    throw std::logic_error("need override");
}

engine::Promise<engine::Handle<AbstractAnimationController>> GlobalMiniGame::GetPersAnim(engine::RectTransform*, bool)
{
    // Thrown by the call itself, not delivered through the promise.
    throw std::logic_error("need override");
}

GlobalMiniGame::PictureLoad GlobalMiniGame::GetPremiumItemIcon(engine::Image*, int, AfterLoad)
{
    throw std::logic_error("need override");
}

GlobalMiniGame::PictureLoad GlobalMiniGame::GetPremiumIcon(engine::Image*, AfterLoad)
{
    throw std::logic_error("need override");
}

GlobalMiniGame::PictureLoad GlobalMiniGame::GetPremiumItemImage(engine::Image*, const std::string&, AfterLoad)
{
    throw std::logic_error("need override");
}

engine::Promise<void> GlobalMiniGame::GetRating(int) { throw std::logic_error("need override"); }
