/*
 * Welcomes the player to the estate on the home farm. Start queues the scene behind other
 * cutscenes, and PlayWelcome then places a guy and a girl beside the estate, plays the lines,
 * removes the pair, puts a hand on the estate and stores the tutorial as shown. The handles
 * Estate, Guy and Girl are filled by ShowPerses and read by the later stages, so it has to run
 * first. Callbacks that use the object test a token from _alive, as the waits can outlast it. A
 * failure before End leaves the tutorial unrecorded.
 */
#include "Tutors/EstateTutor.h"

#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Components/MapObjectNPCClotheComponent.h"
#include "Map/Components/MapObjectPersBuilderComponent.h"
#include "Map/Components/MapObjectStoryPersComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/Pers/PlayerMoveLogic.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityConst.h"
#include "Tutors/StepsTutor/ComplexTutor.h"
#include "Tutors/TutorHand.h"
#include "UI/Screens/DialogueWindow.h"
#include "User/Map/Components/UserMapObjectPlayerComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"

#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>

namespace {

constexpr float ESTATE_CAMERA_ZOOM = 1.0f;
constexpr float ESTATE_CAMERA_TIME = 1.0f;
constexpr float ESTATE_FIRST_MOVE_WAIT = 1.1f;
constexpr float ESTATE_LINE_CAMERA_TIME = 0.5f;
// Offsets from the estate's cell: with the estate at (50, 80) the guy stands at (45, 78) and the
// girl at (45, 77).
constexpr IsoCell ESTATE_GUY_OFFSET{-5, -2};
constexpr IsoCell ESTATE_GIRL_OFFSET{-5, -3};

// One line of the welcome; the pairs are the girl's first, the guy's second.
struct EstateLine {
    const char* Text;
    std::pair<const char*, const char*> Icon;
    std::pair<const char*, const char*> Anim;
    // The camera goes to the guy when true, to the girl when false.
    bool OnGuy;
    bool IsLeftActive;
};

// In the first line the camera goes to the guy, who plays "thoughtful" while the girl plays
// "stay_1", and the right side is the active one. The second line swaps the roles.
constexpr EstateLine ESTATE_LINES[] = {
    {"estate_tutor_1", {"girl", "guy_thoughtful"}, {"stay_1", "thoughtful"}, true, false},
    {"estate_tutor_2", {"girl_happy", "guy"}, {"happy", "stay_1"}, false, true},
    {"estate_tutor_3", {"girl", "guy_happy"}, {"stay_1", "happy"}, true, false},
};

IsoViewPort* EstateCamera()
{
    MapBase* map = Game::Map();
    return map != nullptr && map->ViewPort ? map->ViewPort.Get() : nullptr;
}

engine::Promise<void> EstateCameraTo(IsoCell cell, float time)
{
    IsoViewPort* camera = EstateCamera();
    // Without a camera this resolves at once, so the scene goes on without the movement.
    return camera != nullptr ? camera->ZoomAndMove(ESTATE_CAMERA_ZOOM, cell, time) : engine::Promise<void>::Resolved();
}

// Throws instead of returning null; inside a promise callback that becomes a rejection, or a
// skipped line where Tutor1Welcome catches it.
MapObject& EstateStaged(const engine::Handle<MapObject>& pers)
{
    if (pers.Get() == nullptr) {
        throw std::runtime_error("[EstateTutor] No staged character");
    }
    return *pers.Get();
}

void EstatePlayOnce(MapObject& pers, const std::string& anim)
{
    auto* character = pers.GetMapComponent<MapObjectStoryPersComponent>();
    if (PlayerMoveLogic* logic = character != nullptr ? character->MovableLogic() : nullptr) {
        // Started and left to run: the dialogue does not wait for the animation.
        logic->PlayAnim(anim, false).Done();
    }
}

// Switches the player's game object on or off, so the character stays on the map while the staged
// pair takes its place.
void ShowEstatePlayer(bool shown)
{
    MapBase* map = Game::Map();
    MapObjectPersComponent* player = map != nullptr ? map->PlayerComponent() : nullptr;
    if (player != nullptr && player->MapObject != nullptr) {
        player->MapObject->GetGameObject().SetActive(shown);
    }
}

} // namespace

bool EstateTutor::IsAtHome()
{
    const MapBase* map = Game::Map();
    return map != nullptr && map->IsHome() && map->IsFarm();
}

void EstateTutor::Start()
{
    if (!IsAtHome()) {
        return;
    }
    // Promise copies share one state: the map's queue holds this one as the sign that the scene is
    // over, and the Finally below settles it.
    engine::Promise<void> endCutScene;
    const std::weak_ptr<const bool> token = _alive.Token();
    // IsAtHome() above has already established that the map is not null.
    Game::Map()
        ->AddMapComponent<MapDeferredsComponent>()
        .WaitCutSceneEndAndRun(CUT_SCENE_NAME, endCutScene, true)
        .Then([this, token] { return !token.expired() ? PlayWelcome() : engine::Promise<void>::Rejected(); })
        .Finally([endCutScene]() mutable {
            // Runs after success and failure alike, so that a broken welcome does not hold up the
            // cutscenes behind it. The pending check avoids settling the promise twice.
            if (endCutScene.IsPending()) {
                endCutScene.Resolve();
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

engine::Promise<void> EstateTutor::PlayWelcome()
{
    const std::weak_ptr<const bool> token = _alive.Token();
    // Throws instead of returning a rejected promise, because the last callback below returns
    // nothing and the same check has to fit all three.
    const auto live = [token] {
        if (token.expired()) {
            throw std::runtime_error("[EstateTutor] Gone");
        }
    };
    return WaitForAvailable()
        .Then([this, live] {
            live();
            ShowPerses();
            return Tutor1Welcome();
        })
        .Then([this, live] {
            live();
            return CreateHand();
        })
        .Then([this, live] {
            live();
            End();
        });
}

engine::Promise<void> EstateTutor::WaitForAvailable() { return ComplexTutor::DefaultWaitForAvailable(); }

void EstateTutor::ShowPerses()
{
    MapBase* map = Game::Map();
    const auto estate = map != nullptr
        ? map->UserMap().GetUserMapObjectByModelId<UserMapObject>(std::string(EntityConst::POMESTIE))
        : nullptr;
    MapObject* shown = estate != nullptr ? map->GetByUserMapObject(*estate) : nullptr;
    if (shown == nullptr) {
        // With no estate on the map the handles stay empty, and Tutor1Welcome() then throws on the
        // missing guy. The chain rejects, so neither the hand nor the saved mark follows.
        return;
    }
    Estate = engine::Handle<MapObject>(shown);
    const IsoCell cell = shown->Position();
    if (MapObjectPersComponent* guy = CreatePers("guy", cell + ESTATE_GUY_OFFSET)) {
        Guy = engine::Handle<MapObject>(guy->MapObject);
    }
    if (MapObjectPersComponent* girl = CreatePers("girl", cell + ESTATE_GIRL_OFFSET)) {
        Girl = engine::Handle<MapObject>(girl->MapObject);
    }
    // Hidden only once the pair has been requested; the early return above leaves the player
    // visible.
    ShowEstatePlayer(false);
}

MapObjectPersComponent* EstateTutor::CreatePers(const std::string& sex, IsoCell position)
{
    MapBase* map = Game::Map();
    if (map == nullptr) {
        return nullptr;
    }
    MapObject& pers = map->CreateIsoObject<MapObject>({1, 1});
    map->AddChild(pers);
    // Never entered in the player map's objects: the staged characters share this one id.
    auto model = std::make_shared<UserMapObject>(
        std::numeric_limits<std::int32_t>::max(), Entity::GetFake("estate_tutor_" + sex), &map->UserMap());
    model->AddUserMapComponent<UserMapObjectPlayerComponent>().IsFakePlayer();
    // The model goes in before the story, clothes and builder components are added.
    pers.UpdateByUserMapObject(model, true, true);
    auto& character = pers.AddMapComponent<MapObjectStoryPersComponent>();
    pers.AddMapComponent<MapObjectNPCClotheComponent>().Sex = sex;
    auto& builder = pers.AddMapComponent<MapObjectPersBuilderComponent>();
    if (const UserCharacter* player = Game::User != nullptr ? Game::User->Character.get() : nullptr) {
        // Clothes come from the player's own pack for that sex; when there is none, the builder is
        // left without a pack.
        if (auto pack = player->Packs.find(sex); pack != player->Packs.end()) {
            builder.SetClothesPack(pack->second);
        }
    }
    pers.SetPosition(position, true, true);
    return &character;
}

engine::Promise<void> EstateTutor::Tutor1Welcome()
{
    const IsoCell guyCell = EstateStaged(Guy).Position();
    engine::Promise<void> chain
        = engine::Promise<void>::Race({Utils::Wait(ESTATE_FIRST_MOVE_WAIT), EstateCameraTo(guyCell, ESTATE_CAMERA_TIME)});
    const std::weak_ptr<const bool> token = _alive.Token();
    for (const EstateLine& line : ESTATE_LINES) {
        // The loop only builds the chain. Each link returns its window's close promise, so the
        // next line opens after the player has closed the previous one. Capturing `line` by
        // reference is fine because ESTATE_LINES is a namespace constant that outlives the
        // callbacks.
        chain = chain.Then([this, token, &line] {
            if (token.expired()) {
                return engine::Promise<void>::Rejected();
            }
            try {
                MapObject& girl = EstateStaged(Girl);
                MapObject& guy = EstateStaged(Guy);
                // The camera move is not awaited; it runs while the line is already on screen.
                EstateCameraTo((line.OnGuy ? guy : girl).Position(), ESTATE_LINE_CAMERA_TIME).Done();
                EstatePlayOnce(girl, line.Anim.first);
                EstatePlayOnce(guy, line.Anim.second);
                DialogueWindow* window = DialogueWindow::OfNoneLocalized(
                    line.Text, {line.Icon.first, "girl"}, {line.Icon.second, "guy"}, line.IsLeftActive, true);
                if (window == nullptr) {
                    throw std::runtime_error("[EstateTutor] The dialogue window did not open");
                }
                window->SetSkipBtn(false);
                return window->ClosePromise();
            } catch (const std::exception& error) {
                GameLogger::warning(std::string("[EstateTutor] ") + error.what());
                // A line that cannot be shown is logged and passed over, so the remaining lines
                // still play and the tutorial can finish.
                return engine::Promise<void>::Resolved();
            }
        });
    }
    return chain.Then([this, token] {
        if (token.expired()) {
            return engine::Promise<void>::Rejected();
        }
        // The pair leaves before the camera returns to the estate, where the hand is to appear.
        HidePerses();
        MapObject* estate = Estate.Get();
        return estate != nullptr ? EstateCameraTo(estate->Position(), ESTATE_CAMERA_TIME) : engine::Promise<void>::Resolved();
    });
}

void EstateTutor::HidePerses()
{
    // The loop goes over the addresses of the members, so the reset clears Guy and Girl themselves
    // and not copies. Calling this again finds empty handles and removes nothing.
    for (engine::Handle<MapObject>* pers : {&Guy, &Girl}) {
        if (MapObject* staged = pers->Get()) {
            staged->RemoveFromParent();
        }
        *pers = {};
    }
    ShowEstatePlayer(true);
}

engine::Promise<void> EstateTutor::CreateHand()
{
    // The hand arrives later through its own promise, while this method resolves at once. End()
    // therefore records the tutorial without waiting for the hand, and a hand that fails to appear
    // costs only a warning.
    TutorHand::CreateHand(Estate.Get())
        .Done(
            [](const engine::Handle<TutorHand>& created) {
                if (TutorHand* hand = created.Get()) {
                    hand->SetOffset(0.0f, -0.5f);
                    hand->CanScale(false);
                }
            },
            [](const std::exception_ptr&) { GameLogger::warning("[EstateTutor] No hand over the estate"); });
    return engine::Promise<void>::Resolved();
}

void EstateTutor::End()
{
    // Without settings nothing is stored, so the welcome does not count as shown.
    if (UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr) {
        settings->SetEstateTutor(SHOWN);
    }
}
