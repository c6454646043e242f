/*
 * Runs the zoo's hints, each guarded by a flag that is loaded from the user settings by Update and
 * written back by Save. The four window hints unlock in order and wait for the last window to
 * close before a bubble appears on the map. The aviary and attraction pointers move the camera and
 * show a finger panel, which is handed to the tutor controller as its bubble and removed on a
 * click. The remaining hints open a bubble window. Missing game objects, such as the map or the
 * user, make a hint do nothing or fall back to an empty result.
 */
#include "Tutors/TutorZoo.h"

#include "Game.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectAttraction.h"
#include "Map/MapObjects/MapObjectAviary.h"
#include "Map/MapZoo.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityConst.h"
#include "Static/Museum/Collection.h"
#include "Static/StaticData.h"
#include "Static/Zoo/ZooAnimalData.h"
#include "Static/Zoo/ZooAnimalType.h"
#include "Static/Zoo/ZooAnimalTypes.h"
#include "Static/Zoo/ZooAnimalsData.h"
#include "Tutors/TutorController.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/Panels/UiPanelBase.h"
#include "UI/Screens/Tutors/BubbleWindowTutor.h"
#include "UI/Screens/Tutors/DialogWindowTutor.h"
#include "UI/Screens/Zoo/ZooAviaryWindow.h"
#include "UI/Screens/Zoo/ZooBookWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Expedition/UserExpedition.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserMaps.h"
#include "User/Museum/UserCollection.h"
#include "User/Museum/UserMuseum.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float ZOO_HINT_CAMERA_SECONDS = 1.0f;
constexpr float ZOO_HINT_CAMERA_SIZE = 5.0f;
constexpr float ZOO_AVIARY_CAMERA_SIZE = 2.0f;
constexpr float ZOO_AVIARY_FINGER_SCALE = 1.5f;
constexpr float ZOO_AVIARY_FINGER_RAISE = 0.1f;
constexpr float ZOO_ATTRACTION_FINGER_SCALE = 2.0f;
constexpr float ZOO_ATTRACTION_FINGER_RAISE = 0.2f;

// The four window hints: flag, key, text, and the window that must close last.
struct ZooWindowHint {
    // A pointer to member lets one routine test and set the flag of whichever row it is given.
    bool TutorZoo::*Flag;
    std::string_view Key;
    const char* Text;
    bool AfterBook;
};

// The row number is the index passed to WaitForLastClose and is also switched on in HintTarget, so
// the order of rows must match both.
constexpr std::array<ZooWindowHint, 4> ZOO_WINDOW_HINTS{{
    {&TutorZoo::zooTutor1, TutorZoo::ZOO_TUTOR_1_KEY, "zoo_window_tutor_desc_1", false},
    {&TutorZoo::zooTutor2, TutorZoo::ZOO_TUTOR_2_KEY, "zoo_window_tutor_desc_2", false},
    {&TutorZoo::zooTutor3, TutorZoo::ZOO_TUTOR_3_KEY, "zoo_window_tutor_desc_3", false},
    {&TutorZoo::zooTutor4, TutorZoo::ZOO_TUTOR_4_KEY, "zoo_window_tutor_desc_4", true},
}};

// Pairs saved keys with flags for Update. A flag left out of this table would not be restored from
// the settings.
constexpr std::array<std::pair<std::string_view, bool TutorZoo::*>, 8> ZOO_FLAG_KEYS{{
    {TutorZoo::ZOO_TUTOR_1_KEY, &TutorZoo::zooTutor1},
    {TutorZoo::ZOO_TUTOR_2_KEY, &TutorZoo::zooTutor2},
    {TutorZoo::ZOO_TUTOR_3_KEY, &TutorZoo::zooTutor3},
    {TutorZoo::ZOO_TUTOR_4_KEY, &TutorZoo::zooTutor4},
    {TutorZoo::ZOO_AVIARY_UNLOCK_KEY, &TutorZoo::zooAviaryUnlockTutor},
    {TutorZoo::ZOO_DECOR_KEY, &TutorZoo::zooDecorTutor},
    {TutorZoo::ATTRACTION_ELEMENT_COLLECTION_KEY, &TutorZoo::zooAttractionElementCollectionTutor},
    {TutorZoo::ATTRACTION_AFTER_BUILD_KEY, &TutorZoo::zooAttractionAfterBuildTutor},
}};

const std::vector<int>& OwnedZooAnimals()
{
    // The function returns a reference, so the fallback has to outlive the call; a static empty
    // list does.
    static const std::vector<int> none;
    const UserExpedition* expedition = Game::User != nullptr ? Game::User->Expedition.get() : nullptr;
    return expedition != nullptr ? expedition->AllMyAnimalsIds : none;
}

bool OwnsYoungZooAnimal()
{
    const ZooAnimalsData* animals = Game::Static != nullptr ? Game::Static->ZooData.get() : nullptr;
    if (animals == nullptr) {
        return false;
    }
    const std::vector<int>& owned = OwnedZooAnimals();
    return std::any_of(owned.begin(), owned.end(), [animals](int id) {
        const std::shared_ptr<ZooAnimalData> animal = animals->GetZooAnimalById(id);
        // An id with no data is passed over and does not count as young.
        return animal != nullptr && animal->isChild();
    });
}

bool OwnsWholeFirstZooFamily()
{
    const UserExpedition* expedition = Game::User != nullptr ? Game::User->Expedition.get() : nullptr;
    return expedition != nullptr && expedition->CanGetRewardForType(TutorZoo::FIRST_ZOO_ANIMAL_TYPE);
}

MapObject* ZooAviaryOfType(const ZooAnimalType* type)
{
    MapBase* map = Game::Map();
    return map != nullptr && type != nullptr ? map->GetObjectByEntityId(type->AviaryEntityId) : nullptr;
}

void MoveZooCamera(const MapObject& target, float cameraSize)
{
    MapBase* map = Game::Map();
    if (map != nullptr && map->ViewPort) {
        // A failed or interrupted camera move is ignored, since the hint can be shown without it.
        map->ViewPort->MoveTo(&target, ZOO_HINT_CAMERA_SECONDS, cameraSize, {}).Catch([](const std::exception_ptr&) {});
    }
}

void RemoveZooBubble()
{
    if (TutorController* tutor = Game::Tutor()) {
        tutor->RemoveBubble();
    }
}

engine::Promise<void> ZooBubbleWindow(const std::string& key, const std::vector<std::string>& parameters = {})
{
    return BubbleWindowTutor::Of(Utils::Localize(key, parameters));
}

} // namespace

TutorZoo::~TutorZoo()
{
    // The listeners capture this object, so they are ended with it.
    for (engine::Disposable& listener : _lastClose) {
        listener.Dispose();
    }
    _attractionClick.Dispose();
}

void TutorZoo::Update(const UserSettings::Data& settings)
{
    for (const auto& [key, flag] : ZOO_FLAG_KEYS) {
        // A key absent from the settings leaves its flag as it was. A present one decides it: 1
        // sets the flag, 0 clears it.
        if (auto found = settings.find(std::string(key)); found != settings.end()) {
            this->*flag = UserSettings::ToInt(found->second) > 0;
        }
    }
}

void TutorZoo::Save(bool& flag, std::string_view key)
{
    // Set in memory even when there are no settings to write to, so the hint does not repeat while
    // this object lives.
    flag = true;
    if (UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr) {
        settings->Save(key, 1);
    }
}

// --- The window hints

void TutorZoo::ZooTutor1()
{
    if (!zooTutor1 && !OwnedZooAnimals().empty()) {
        WaitForLastClose(0);
    }
}

void TutorZoo::ZooTutor2()
{
    // Needs the first hint done and at least two animals: a list of one id fails the test, a list
    // of two passes.
    if (zooTutor1 && !zooTutor2 && OwnedZooAnimals().size() > 1) {
        WaitForLastClose(1);
    }
}

void TutorZoo::ZooTutor3()
{
    if (zooTutor1 && zooTutor2 && !zooTutor3 && OwnsYoungZooAnimal()) {
        WaitForLastClose(2);
    }
}

void TutorZoo::ZooTutor4()
{
    // The three earlier hints must be done, so owning the whole family early does not let this one
    // jump ahead.
    if (zooTutor1 && zooTutor2 && zooTutor3 && !zooTutor4 && OwnsWholeFirstZooFamily()) {
        WaitForLastClose(3);
    }
}

void TutorZoo::WaitForLastClose(int index)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return;
    }
    engine::Disposable& listener = _lastClose.at(static_cast<std::size_t>(index));
    // Each hint has its own slot. Ending the old subscription first means that calling the same
    // hint repeatedly still leaves one listener.
    listener.Dispose();
    listener = windows->WindowClosedAllEvent.Subscribe(
        _alive.Wrap([this, index](AbstractWindow* window) { OnLastWindowClosed(index, window); }));
}

void TutorZoo::OnLastWindowClosed(int index, AbstractWindow* window)
{
    const ZooWindowHint& hint = ZOO_WINDOW_HINTS.at(static_cast<std::size_t>(index));
    // The last hint expects the zoo book to be the window closed, the other three the aviary
    // window.
    const bool expected = hint.AfterBook ? dynamic_cast<ZooBookWindow*>(window) != nullptr
                                         : dynamic_cast<ZooAviaryWindow*>(window) != nullptr;
    // The subscription stays after the hint has been shown, so the flag test is what stops later
    // closings from showing it again. An unexpected window leaves the hint waiting for another
    // closing.
    if (this->*hint.Flag || !expected) {
        return;
    }
    // Saved before the target is looked up, so the hint counts as shown even if there is nothing
    // on the map to point at.
    Save(this->*hint.Flag, hint.Key);
    MapObject* target = HintTarget(index, *window);
    TutorController* tutor = Game::Tutor();
    if (target == nullptr || tutor == nullptr) {
        return;
    }
    MoveZooCamera(*target, ZOO_HINT_CAMERA_SIZE);
    tutor->AddBubble(*target, Utils::Localize(hint.Text), [] { RemoveZooBubble(); });
}

// Chooses the object by hint index: 1 gives the incubator, 3 the aviary of the first animal type,
// while 0 and 2 take the aviary of the type shown in the window just closed. Null means there is
// no target.
MapObject* TutorZoo::HintTarget(int index, AbstractWindow& window)
{
    switch (index) {
    case 1: {
        MapBase* map = Game::Map();
        return map != nullptr ? map->GetObjectByEntityModelId(std::string(EntityConst::ENTITY_ZOO_INCUBATOR)) : nullptr;
    }
    case 3: {
        const ZooAnimalTypes* types = Game::Static != nullptr ? Game::Static->ZooTypes.get() : nullptr;
        return types != nullptr ? ZooAviaryOfType(types->Get(FIRST_ZOO_ANIMAL_TYPE).get()) : nullptr;
    }
    default: {
        const auto* aviaryWindow = dynamic_cast<const ZooAviaryWindow*>(&window);
        return aviaryWindow != nullptr ? ZooAviaryOfType(aviaryWindow->ZooType().get()) : nullptr;
    }
    }
}

// --- The pointers

void TutorZoo::ZooAviaryUnlockTutor()
{
    auto* zoo = dynamic_cast<MapZoo*>(Game::Map());
    if (zoo == nullptr) {
        return;
    }
    // Takes the first aviary that can be unlocked; dead handles are skipped before the state is
    // read.
    const auto found = std::find_if(zoo->zooAviaries.begin(), zoo->zooAviaries.end(),
        [](const engine::Handle<MapObjectAviary>& aviary) { return aviary && aviary->State == MapObjectAviary::STATE_CAN_UNLOCK; });
    if (found == zoo->zooAviaries.end()) {
        return;
    }
    // Kept as a handle because the dialog may stay open for a while, and the aviary is checked
    // again afterwards.
    engine::Handle<MapObjectAviary> aviary = *found;
    // Once the dialog has been seen, later calls go straight to the finger.
    if (zooAviaryUnlockTutor) {
        PointAtAviary(*aviary);
        return;
    }
    WindowsController* windows = Game::Windows();
    // Without a windows controller there is nothing to wait for, so an already resolved promise
    // lets the same chain run on.
    const engine::Promise<void> closed = windows != nullptr ? windows->WhenAllClosed() : engine::Promise<void>::Resolved();
    closed
        .Then([] {
            DialogWindowTutor::TutorParams parameters;
            parameters.DialogText = Utils::Localize("zoo_unlock_tutor");
            return DialogWindowTutor::Of(parameters);
        })
        .Done(_alive.Wrap([this, aviary] {
            // Saved only after the dialog's promise resolves. If it is rejected the flag stays
            // unset, and the next call tries the dialog again.
            saveZooAviaryUnlockTutor();
            if (MapObjectAviary* target = aviary.Get()) {
                PointAtAviary(*target);
            }
        }),
            [](const std::exception_ptr&) {});
}

void TutorZoo::PointAtAviary(MapObjectAviary& aviary)
{
    MoveZooCamera(aviary, ZOO_AVIARY_CAMERA_SIZE);
    engine::Handle<MapObjectAviary> target(&aviary);
    // The click listener is attached once the finger is up, and only if the aviary still exists
    // and its alarm icon has a button.
    ShowFinger(aviary, ZOO_AVIARY_FINGER_SCALE, ZOO_AVIARY_FINGER_RAISE, [target](UiPanelBase&) {
        const MapObjectAviary* shown = target.Get();
        engine::GameObject* icon = shown != nullptr ? shown->AlarmIcon().Get() : nullptr;
        if (auto* button = icon != nullptr ? icon->GetComponentInChildren<ButtonText>(true) : nullptr) {
            button->onClick().Subscribe([](const engine::Unit&) { RemoveZooBubble(); });
        }
    });
}

void TutorZoo::ZooAttractionBuildTutor()
{
    MapObject* buildable = Game::User != nullptr && Game::User->Maps != nullptr ? Game::User->Maps->getCanBuildZooAttraction() : nullptr;
    auto* attraction = dynamic_cast<MapObjectAttraction*>(buildable);
    if (attraction == nullptr) {
        return;
    }
    MoveZooCamera(*attraction, ZOO_HINT_CAMERA_SIZE);
    engine::Handle<MapObjectAttraction> target(attraction);
    ShowFinger(*attraction, ZOO_ATTRACTION_FINGER_SCALE, ZOO_ATTRACTION_FINGER_RAISE, _alive.Wrap([this, target](UiPanelBase&) {
        MapObjectAttraction* shown = target.Get();
        if (shown == nullptr) {
            return;
        }
        // Ends any listener from an earlier pointer, so only the attraction now shown can remove
        // the bubble.
        _attractionClick.Dispose();
        _attractionClick = shown->OnAttractionClick.Subscribe(_alive.Wrap([this] {
            // The listener ends itself on the first click, so later clicks do not remove a bubble
            // that belongs to another hint.
            _attractionClick.Dispose();
            RemoveZooBubble();
        }));
    }));
}

void TutorZoo::ShowFinger(MapObject& target, float scale, float raise, std::function<void(UiPanelBase&)> onShown)
{
    // The earlier bubble goes first, even if no finger can then be spawned.
    RemoveZooBubble();
    FloatingPanelsManager* panels = Game::FloatingPanels();
    if (panels == nullptr) {
        return;
    }
    panels->SpawnFingerPanel(target).Done(
        [scale, raise, onShown = std::move(onShown)](const FloatingPanelsManager::Panel& panel) {
            UiPanelBase* finger = panel.Get();
            TutorController* tutor = Game::Tutor();
            if (finger == nullptr || tutor == nullptr) {
                return;
            }
            engine::Transform& transform = finger->GetGameObject().GetTransform();
            // Scales what the panel already has: a local scale of 1 with a factor of 1.5 becomes
            // 1.5. The raise is then added to its world position.
            transform.SetLocalScale(transform.LocalScale() * scale);
            transform.SetPosition(transform.Position() + engine::Vector3{0, raise, 0});
            tutor->HoldBubble(*finger);
            // Runs last, when the finger is placed and held by the controller, so a click handler
            // added here has a bubble to remove.
            onShown(*finger);
        },
        [](const std::exception_ptr&) {});
}

// --- The bubble windows

void TutorZoo::ZooAttractionAfterBuildTutor(MapObjectAttraction* attraction)
{
    if (attraction == nullptr || zooAttractionAfterBuildTutor) {
        return;
    }
    // Marked as shown before the window opens, so a second call in the meantime returns at the
    // check above.
    SaveAttractionAfterBuildTutor();
    const Entity* entity = attraction->UserMapObject != nullptr ? attraction->UserMapObject->Entity.get() : nullptr;
    ZooBubbleWindow("za_after_build_tutor", {entity != nullptr ? entity->Name() : std::string()}).Done();
}

engine::Promise<void> TutorZoo::OnFPDecorObtain()
{
    if (zooDecorTutor) {
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> shown = ZooBubbleWindow("za_decor_tutor");
    // The flag is saved without waiting for the window; the caller gets the promise and can wait
    // for it.
    SaveZooDecorTutor();
    return shown;
}

std::shared_ptr<UserCollection> TutorZoo::PlayerCollection(const Collection& collection)
{
    const UserMuseum* museum = Game::User != nullptr ? Game::User->UserMuseum.get() : nullptr;
    return museum != nullptr ? museum->GetUserCollectionByID(collection.Id) : nullptr;
}

// Works in two stages. The first collection element obtained shows the general explanation, even
// if it completes the collection. After that a window appears only when the player's collection is
// complete; an incomplete one resolves at once.
engine::Promise<void> TutorZoo::OnFPCollectionObtain(const Collection* collection)
{
    if (collection == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    if (!zooAttractionElementCollectionTutor) {
        engine::Promise<void> shown = ZooBubbleWindow("za_el_coll_tutor", {collection->Name()});
        SaveAttractionElementCollectionTutor();
        return shown;
    }
    const std::shared_ptr<UserCollection> owned = PlayerCollection(*collection);
    if (owned != nullptr && owned->IsComplete()) {
        return ZooBubbleWindow("za_coll_create_tutor", {collection->Name()});
    }
    return engine::Promise<void>::Resolved();
}

// Answers from the flag and the player's collection without opening a window or saving anything.
// Before the first explanation, any collection that is not null gives true; afterwards it must be
// owned and either complete or finished.
bool TutorZoo::OnFPCollectionObtainCheck(const Collection* collection) const
{
    if (collection == nullptr) {
        return false;
    }
    if (!zooAttractionElementCollectionTutor) {
        return true;
    }
    const std::shared_ptr<UserCollection> owned = PlayerCollection(*collection);
    return owned != nullptr && (owned->IsComplete() || owned->IsFinished);
}
