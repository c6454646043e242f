/*
 * Stages the second estate's introduction: a saved counter tells how far the player has got,
 * StepsFactory builds the steps in order, and the staged guy, girl and postman are kept here for
 * those steps to share. Init waits until the order data holds an order, then creates the
 * characters hidden, for ShowStaged and HideStaged to toggle. Map objects are looked up on the
 * current map and may be absent, so the lookups return null. Dispose ends the wait for data and
 * brings the player's character back.
 */
#include "Tutors/Estate2/PostmanTutor.h"

#include "Game.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapHome.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/HelicopterMapObjectProduction.h"
#include "Map/MapObjects/MapObjectEstatePostman.h"
#include "Static/Entities/Entity.h"
#include "Tutors/Estate2/PostmanStep0Welcome.h"
#include "Tutors/Estate2/PostmanStep1Telegram.h"
#include "Tutors/Estate2/PostmanStep2Helicopter.h"
#include "Tutors/Estate2/PostmanStep3EstateTutorHand.h"
#include "User/Estate2/UserEstate2Data.h"
#include "User/Estate2/UserEstate2PostmanOrder.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include <stdexcept>

namespace {

// Without a user or settings the count is 0, so the three checks built on it answer false before
// user data exists.
int PostmanTutorCounter()
{
    const UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    return settings != nullptr ? settings->GetInt(PostmanTutor::TUTOR_KEY) : 0;
}

UserEstate2PostmanOrder* PostmanOrderModel()
{
    const UserEstate2Data* estate2 = Game::User != nullptr ? Game::User->UserEstate2Data.get() : nullptr;
    return estate2 != nullptr ? estate2->UserEstate2PostmanOrder.get() : nullptr;
}

// A null character is skipped; ShowStaged and HideStaged rely on this to leave a character as it
// is.
void SetStagedShown(MapObjectPersComponent* pers, bool shown)
{
    if (pers != nullptr && pers->MapObject != nullptr) {
        pers->MapObject->SetIsShowed(shown);
    }
}

} // namespace

PostmanTutor::~PostmanTutor() { _postmanData.Dispose(); }

// The counter tells how many steps are done: at 2 the steps 0 and 1 are behind and this turns
// true, while WasHelicopterTutor() needs 3 and WasTutor() needs 4.
bool PostmanTutor::WasPostmanTutor() { return PostmanTutorCounter() > 1; }

bool PostmanTutor::WasHelicopterTutor() { return PostmanTutorCounter() > 2; }

bool PostmanTutor::WasTutor() { return PostmanTutorCounter() > 3; }

std::vector<std::unique_ptr<ComplexTutorStep>> PostmanTutor::StepsFactory()
{
    // The order matters to the saved counter: moving or inserting a step changes what the
    // thresholds above mean, and the number of steps has to match STEPS_COUNT.
    std::vector<std::unique_ptr<ComplexTutorStep>> steps;
    steps.push_back(std::make_unique<PostmanStep0Welcome>(*this));
    steps.push_back(std::make_unique<PostmanStep1Telegram>(*this));
    steps.push_back(std::make_unique<PostmanStep2Helicopter>(*this));
    steps.push_back(std::make_unique<PostmanStep3EstateTutorHand>(*this));
    return steps;
}

void PostmanTutor::SetStateWithoutTutor()
{
    ComplexTutor::SetStateWithoutTutor();
    if (MapObjectEstatePostman* postman = EstatePostman()) {
        postman->SetIsShowed(false);
    }
}

engine::Promise<void> PostmanTutor::Init()
{
    // The wait for data can outlast this tutorial, so the continuation checks the token before it
    // touches a member.
    const std::weak_ptr<const bool> token = _alive.Token();
    return WaitPostmanData().Then([this, token] {
        if (token.expired()) {
            return engine::Promise<void>::Rejected();
        }
        CreatePerses();
        // Checked only after CreatePerses(), which first asks the home map to create the real
        // postman.
        return EstatePostman() != nullptr
            ? engine::Promise<void>::Resolved()
            : engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("no estate postman on the farm")));
    });
}

void PostmanTutor::Dispose(bool needSave)
{
    // Dropped before the base class winds down, so that a later order update does not call back
    // into an ended tutorial.
    _postmanData.Dispose();
    if (MapHome* home = Home(); home != nullptr && home->Player) {
        home->Player->SetIsShowed(true);
    }
    ComplexTutor::Dispose(needSave);
}

MapHome* PostmanTutor::Home() { return dynamic_cast<MapHome*>(Game::Map()); }

MapObjectEstatePostman* PostmanTutor::EstatePostman()
{
    const MapHome* home = Home();
    return home != nullptr ? home->MapObjectEstatePostman.Get() : nullptr;
}

HelicopterMapObjectProduction* PostmanTutor::Helicopter()
{
    // An empty handle means never found or since gone; either way the current map is searched
    // again, so a failed search is retried on the next call.
    if (!_helicopter) {
        const MapBase* map = Game::Map();
        _helicopter = map != nullptr ? map->GetByType<HelicopterMapObjectProduction>() : nullptr;
    }
    return _helicopter.Get();
}

MapObject* PostmanTutor::Estate()
{
    if (!_estate) {
        const MapBase* map = Game::Map();
        _estate = map != nullptr ? map->GetObjectByEntityModelId(ESTATE_MODEL_ID) : nullptr;
    }
    return _estate.Get();
}

engine::Promise<void> PostmanTutor::WaitPostmanData()
{
    UserEstate2PostmanOrder* orders = PostmanOrderModel();
    if (orders != nullptr && orders->Order.has_value()) {
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> arrived;
    if (orders != nullptr) {
        // No time limit: a map change ends the tutorial meanwhile.
        _postmanData = orders->OnDataUpdated.Subscribe([this, arrived]() mutable {
            // An update can arrive with no order in it, so the model is read afresh and the
            // subscription stays until an order is there.
            const UserEstate2PostmanOrder* updated = PostmanOrderModel();
            if (updated != nullptr && updated->Order.has_value()) {
                _postmanData.Dispose();
                arrived.Resolve();
            }
        });
    }
    return arrived;
}

void PostmanTutor::CreatePerses()
{
    // This is the map's own postman, a different object from the staged one that CreatePostman()
    // makes below.
    if (MapHome* home = Home()) {
        home->CreatePostman();
    }
    CreateGuy();
    CreateGirl();
    CreatePostman();
    if (MapObjectEstatePostman* postman = EstatePostman()) {
        postman->SetIsShowed(false);
    }
    HideStaged(true, true, true);
}

void PostmanTutor::CreateGuy() { Guy = CreatePers("guy", GuyStartPos); }

void PostmanTutor::CreateGirl() { Girl = CreatePers("girl", GirlStartPos); }

void PostmanTutor::CreatePostman()
{
    Postman = CreateStagedPers(Entity::GetFake(POSTMAN_MODEL_ID, POSTMAN_MODEL_ID), PostmanStartPos, false);
}

void PostmanTutor::ShowStaged(bool guy, bool girl, bool postman)
{
    // A false flag passes null and changes nothing: ShowStaged(true, false, false) shows the guy
    // and leaves the girl and postman as they were, hidden or not.
    SetStagedShown(guy ? Guy : nullptr, true);
    SetStagedShown(girl ? Girl : nullptr, true);
    SetStagedShown(postman ? Postman : nullptr, true);
}

void PostmanTutor::HideStaged(bool guy, bool girl, bool postman)
{
    SetStagedShown(guy ? Guy : nullptr, false);
    SetStagedShown(girl ? Girl : nullptr, false);
    SetStagedShown(postman ? Postman : nullptr, false);
}

void PostmanTutor::SetRealPersesShown(bool shown)
{
    MapHome* home = Home();
    if (home == nullptr) {
        return;
    }
    if (home->Player) {
        home->Player->SetIsShowed(shown);
    }
    if (home->MapObjectEstatePostman) {
        home->MapObjectEstatePostman->SetIsShowed(shown);
    }
}
