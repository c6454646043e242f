/*
 * Shows one animal family: a picture with the owned members drawn and the others locked, and a
 * button that leads to the incubator or the reward, or gives way to a timer. Init sets the button
 * from the user's expedition data and starts loading the picture; once that arrives, DrawMembers
 * fills in the members and ShowNewAnimal reveals the one whose id is in MapZoo::NEW_ANIMAL_ID.
 * That id is state shared with the zoo map, read by the button and the drawing and cleared in the
 * reveal. Loads and ticks can finish after the window is gone, so their callbacks hold a handle to
 * it and test it.
 */
#include "UI/Screens/Zoo/ZooAviaryWindow.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/MapObjects/MapObjectWindows.h"
#include "Map/MapObjects/MapObjectZooIncubator.h"
#include "Map/MapZoo.h"
#include "Static/StaticData.h"
#include "Static/Zoo/ZooAnimalData.h"
#include "Static/Zoo/ZooAnimalType.h"
#include "Static/Zoo/ZooAnimalsData.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Zoo/ZooBookWindow.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Expedition/UserExpedition.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/TextFormatting.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/core/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view ANIMAL_KIND = "animal";

// Empty while the static data is not there, so loops over the family simply do nothing.
std::vector<std::shared_ptr<ZooAnimalData>> AviaryFamily(int typeId)
{
    return Game::Static != nullptr && Game::Static->ZooData != nullptr ? Game::Static->ZooData->getAllByTypeId(typeId)
                                                                      : std::vector<std::shared_ptr<ZooAnimalData>>{};
}

std::shared_ptr<ZooAnimalData> AviaryAnimal(int id)
{
    return Game::Static != nullptr && Game::Static->ZooData != nullptr ? Game::Static->ZooData->GetZooAnimalById(id) : nullptr;
}

// The member's child of the family picture: "animal" and its gender index plus 1.
engine::GameObject* AviaryMemberNode(engine::GameObject& picture, const ZooAnimalData& animal)
{
    // Gender index 0 gives "animal1" and index 2 gives "animal3". A gender missing from the table
    // gives null, which AviaryPicture accepts.
    const auto gender = ZooAnimalData::GENDERS.find(animal.Gender);
    return gender != ZooAnimalData::GENDERS.end() ? picture.Find("animal" + std::to_string(gender->second + 1)) : nullptr;
}

engine::Image* AviaryMemberImage(engine::GameObject* member)
{
    if (member == nullptr) {
        return nullptr;
    }
    // The member's own image wins; one among its children is taken just when it has none itself.
    if (auto* image = member->GetComponent<engine::Image>()) {
        return image;
    }
    return member->GetComponentInChildren<engine::Image>();
}

// A member without an image counts as loaded at once, so a caller waiting for the picture is not
// held up. Then drops the sprite, as callers need only the moment of completion.
engine::Promise<void> AviaryPicture(engine::GameObject* member, const ZooAnimalData& animal, bool isLock)
{
    engine::Image* image = AviaryMemberImage(member);
    if (image == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    return ZooAviaryWindow::LoadAnimalPicture(image, animal, isLock).Then([](const std::optional<engine::Sprite>&) {});
}

// Scales evenly from whatever scale the node has when the tween starts. Once the node is gone the
// getter answers 1 and the setter does nothing.
engine::Tween AviaryScale(engine::Handle<engine::GameObject> node, float scale, float seconds)
{
    return engine::Tween::To(
        [node] { return node ? node->GetTransform().LocalScale() : engine::Vector3{1, 1, 1}; },
        [node](engine::Vector3 value) {
            if (node) {
                node->GetTransform().SetLocalScale(value);
            }
        },
        engine::Vector3{scale, scale, scale}, seconds);
}

} // namespace

engine::Promise<std::optional<engine::Sprite>> ZooAviaryWindow::LoadAnimalPicture(
    engine::Image* image, const ZooAnimalData& animal, bool isLock)
{
    if (image == nullptr) {
        return engine::Promise<std::optional<engine::Sprite>>::Resolved(std::nullopt);
    }
    engine::Sprite standIn = isLock ? IconStandIn::SpriteOf(ANIMAL_KIND, {}, {})
                                    : IconStandIn::SpriteOf(ANIMAL_KIND, animal.Name(), "animal_" + std::to_string(animal.Id));
    return IconPlacer::LoadOrStandIn(image, animal.getImagePath(isLock), std::move(standIn));
}

engine::Promise<void> ZooAviaryWindow::Of(std::shared_ptr<ZooAnimalType> zooType)
{
    WindowsController* windows = Game::Windows();
    // Init reads the type's id without a test, so a null type has to be stopped here; the caller
    // then gets a resolved promise.
    auto* window = windows != nullptr && zooType != nullptr
        ? windows->ScreenChange<ZooAviaryWindow>(true, [&zooType](ZooAviaryWindow& opened) { opened.Init(zooType); })
        : nullptr;
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

void ZooAviaryWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    Title = WindowLayout::TextAt(root, "Title");
    Btn = WindowLayout::ButtonAt(root, "Btn");
    Animals = WindowLayout::Node(root, "Animals");
    Back = WindowLayout::ImageAt(root, "Back");
    TimerCont = WindowLayout::Node(root, "TimerCont");
    Timer = WindowLayout::TextAt(root, "Timer");
    shineAnimation = WindowLayout::Node(root, "shineAnimation");
    WindowLayout::AddCloser(*this);
}

void ZooAviaryWindow::Init(std::shared_ptr<ZooAnimalType> type)
{
    zooType = std::move(type);
    // May stay null without user data: Owns then answers false for each animal, and SetUpButton
    // leaves the button as it is.
    userExpedition = Game::User != nullptr ? Game::User->Expedition : nullptr;
    const std::string id = std::to_string(zooType->Id);
    WindowLayout::SetText(Title, Game::Localize("island_animal_type_" + id));
    if (Back.IsAlive()) {
        IconPlacer::LoadFromAssets(Back.Get(), std::string(BACK_PATH) + id).Done();
    }
    // Both are hidden before SetUpButton runs, because it can show the timer again through
    // OnTimer.
    WindowLayout::SetActive(TimerCont, false);
    WindowLayout::SetActive(shineAnimation, false);
    SetUpButton();
    LoadFamilyPicture();
}

bool ZooAviaryWindow::Owns(int animalId) const { return userExpedition != nullptr && userExpedition->Owns(animalId); }

void ZooAviaryWindow::SetUpButton()
{
    canIncubate = true;
    int youngOnes = 0;
    // Only the young ones decide the button. One that is neither owned nor ready for an expedition
    // is enough to clear canIncubate for the whole family.
    for (const auto& animal : AviaryFamily(zooType->Id)) {
        if (!animal->isChild()) {
            continue;
        }
        const bool owned = Owns(animal->Id);
        // A young one that has just hatched counts before the answer owns it.
        if (owned || animal->Id == MapZoo::NEW_ANIMAL_ID) {
            ++youngOnes;
        }
        if (!owned && (userExpedition == nullptr || !userExpedition->canInitExpedition(animal->Id))) {
            canIncubate = false;
        }
    }
    ButtonText* button = Btn.Get();
    if (button == nullptr || userExpedition == nullptr) {
        return;
    }
    const auto& taken = userExpedition->GotedRewardsIds;
    // Two young ones complete the family. One owned and one just hatched already make 1 + 1 = 2,
    // so the button offers the reward, provided the family's id is not yet among the rewards
    // taken.
    if (youngOnes < 2) {
        button->SetText(Game::Localize("to_incubator"));
        button->onClick().Clear();
        button->onClick().Subscribe([this](engine::Unit) { onIncubatorClick(); });
        // Greyed only: the not-available message still comes from a click.
        button->SetLock(!canIncubate, true, true);
    } else if (std::find(taken.begin(), taken.end(), zooType->Id) == taken.end()) {
        button->SetText(Game::Localize("go_for_reward"));
        button->onClick().Clear();
        button->onClick().Subscribe([this](engine::Unit) { onGetReward(); });
        button->GetGameObject().SetActive(true);
    } else if (userExpedition->GetDailyRewardRequestSended(zooType->Id) || userExpedition->GetDailyRewardTimeLeft(zooType->Id) != -1) {
        button->GetGameObject().SetActive(false);
        // The listener is set before the first OnTimer call, because that call disposes it when no
        // time is left; in the other order it would go on ticking. Calling OnTimer directly also
        // fills in the text without a second's wait.
        AddListeners();
        OnTimer();
    }
}

void ZooAviaryWindow::LoadFamilyPicture()
{
    AssetsManager* assets = AssetsManager::Instance();
    if (assets == nullptr || Animals == nullptr) {
        return;
    }
    const std::string path = std::string(PICTURE_PATH) + std::to_string(zooType->Id);
    // A picture shipped with the game is registered from its layout file first.
    WindowTemplates::Load(path);
    // The window may close while the picture loads, so the callback reaches it through a handle.
    engine::Handle<ZooAviaryWindow> self(this);
    assets->Create(path, Animals).Done([self, path](const engine::Handle<engine::GameObject>& picture) {
        ZooAviaryWindow* window = self.Get();
        if (window == nullptr) {
            return;
        }
        if (!picture) {
            GameLogger::warning(path + " doesn't exist");
            return;
        }
        window->_picture = picture;
        window->DrawMembers(*picture);
    });
}

void ZooAviaryWindow::DrawMembers(engine::GameObject& picture)
{
    std::optional<engine::Promise<void>> newAnimalLoad;
    for (const auto& animal : AviaryFamily(zooType->Id)) {
        engine::GameObject* member = AviaryMemberNode(picture, *animal);
        if (animal->Id == MapZoo::NEW_ANIMAL_ID) {
            // The new animal is drawn locked even if it is already owned, since the reveal is what
            // unlocks it. Its promise is kept so that the reveal waits for the locked picture; the
            // other members load on their own.
            newAnimalLoad = AviaryPicture(member, *animal, true);
        } else {
            AviaryPicture(member, *animal, !Owns(animal->Id)).Done();
        }
    }
    ShowNewAnimal(*zooType, picture, newAnimalLoad);
}

void ZooAviaryWindow::ShowNewAnimal(
    const ZooAnimalType& type, engine::GameObject& animals, std::optional<engine::Promise<void>> loadImagePromise)
{
    const auto animal = MapZoo::NEW_ANIMAL_ID != 0 ? AviaryAnimal(MapZoo::NEW_ANIMAL_ID) : nullptr;
    // A new animal of another family leaves the id untouched, so that family's window can still
    // reveal it.
    if (animal == nullptr || animal->aType != type.Id) {
        return;
    }
    engine::Handle<engine::GameObject> member(AviaryMemberNode(animals, *animal));
    engine::Handle<engine::GameObject> picture(&animals);
    engine::Handle<ZooAviaryWindow> self(this);
    // Without a promise to wait for, the reveal starts at once.
    loadImagePromise.value_or(engine::Promise<void>::Resolved()).Done([self, member, picture, animal] {
        ZooAviaryWindow* window = self.Get();
        if (window == nullptr || !member) {
            return;
        }
        // The steps are a wait, a shrink and a growth of REVEAL_STEP_SECONDS each, then the shine.
        // The picture is swapped between shrink and growth, when the member is at its smallest and
        // the change shows least. The id is cleared after the first wait, so a window destroyed
        // before that leaves it set and the next opening plays the reveal again.
        window->_reveal = engine::Sequence::Create()
                              .AppendInterval(REVEAL_STEP_SECONDS)
                              .AppendCallback([] { MapZoo::SET_NEW_ANIMAL_ID(0); })
                              .Append(AviaryScale(member, HIDDEN_SCALE, REVEAL_STEP_SECONDS))
                              .AppendCallback([member, animal] { AviaryPicture(member.Get(), *animal, false).Done(); })
                              .Append(AviaryScale(member, 1, REVEAL_STEP_SECONDS))
                              .AppendCallback([self, member, picture] {
                                  ZooAviaryWindow* shown = self.Get();
                                  // The animation has run for three steps by now, so each object
                                  // is tested again before use.
                                  if (shown == nullptr || shown->shineAnimation == nullptr || !member || !picture) {
                                      return;
                                  }
                                  // First under the picture, so it is drawn behind the animals.
                                  shown->shineAnimation->SetParent(picture.Get(), false);
                                  shown->shineAnimation->SetAsFirstSibling();
                                  // A local position can be copied only between nodes with the
                                  // same parent, so the shine has to be moved under the picture
                                  // first.
                                  shown->shineAnimation->GetTransform().SetLocalPosition(member->GetTransform().LocalPosition());
                                  shown->shineAnimation->GetTransform().SetLocalScale({SHINE_SCALE, SHINE_SCALE, SHINE_SCALE});
                                  // Switched on last, so the shine first appears in its final
                                  // place and size.
                                  shown->shineAnimation->SetActive(true);
                              })
                              .SetLink(window->LifeToken());
    });
}

void ZooAviaryWindow::AddListeners()
{
    // Drops the previous stream, so a second call does not make the timer tick twice a second.
    TimerListener.Dispose();
    engine::Handle<ZooAviaryWindow> self(this);
    TimerListener = engine::FrameStreams::Interval(1.0f, [self] {
        if (ZooAviaryWindow* window = self.Get()) {
            window->OnTimer();
        }
    });
}

void ZooAviaryWindow::OnTimer()
{
    if (userExpedition == nullptr || zooType == nullptr) {
        return;
    }
    // While the request is out there is no time to show. The listener keeps running, so a later
    // tick picks up the new state.
    if (userExpedition->GetDailyRewardRequestSended(zooType->Id)) {
        WindowLayout::SetActive(TimerCont, false);
        return;
    }
    const std::int64_t left = userExpedition->GetDailyRewardTimeLeft(zooType->Id);
    if (left != 0) {
        WindowLayout::SetActive(TimerCont, true);
        WindowLayout::SetText(Timer, Game::Localize("zoo_aviary_reward_timer", {TextFormatting::GetNumericTime(left, true, true)}));
        return;
    }
    // The time has run out: the ticking ends here, and the map is adjusted only if the current one
    // is the zoo.
    TimerListener.Dispose();
    WindowLayout::SetActive(TimerCont, false);
    if (auto* zoo = dynamic_cast<MapZoo*>(Game::Map())) {
        zoo->CorrectCameraPosition();
    }
}

void ZooAviaryWindow::onIncubatorClick()
{
    if (!canIncubate) {
        MapObjectZooIncubator::showNotAvailableWindow();
        return;
    }
    const int settingsAnimal = Game::User != nullptr && Game::User->Settings != nullptr ? Game::User->Settings->ProducibleAnimalId() : 0;
    const auto newAnimal = AviaryAnimal(MapZoo::NEW_ANIMAL_ID);
    // The first match wins: the animal in production, then the one remembered in the settings,
    // then a young one just hatched. With animal 7 in production and 12 in the settings, the
    // window opens for 7. An id of 0 means none was found, and the player gets the choice for this
    // family.
    int incubated = 0;
    if (userExpedition != nullptr && userExpedition->ProductionTimeLeft() > 0 && userExpedition->ProducibleZooAnimal != nullptr) {
        incubated = userExpedition->ProducibleZooAnimal->Id;
    } else if (settingsAnimal >= 1) {
        incubated = settingsAnimal;
    } else if (MapZoo::NEW_ANIMAL_ID >= 1 && newAnimal != nullptr && newAnimal->isChild()) {
        incubated = MapZoo::NEW_ANIMAL_ID;
    }
    // The incubator windows open over this one, which stays.
    if (incubated != 0) {
        // The window is named by a text call, such as "ZooIncubatorWindow.Of(7)", so the compiler
        // does not check the name or the argument; a rename has to be carried into these strings
        // by hand.
        MapObjectWindows::Instance().Open("ZooIncubatorWindow.Of(" + std::to_string(incubated) + ")").Done();
    } else {
        MapObjectWindows::Instance().Open("ZooIncubatorChoiceWindow.Of(" + std::to_string(zooType->Id) + ")").Done();
    }
}

void ZooAviaryWindow::onGetReward()
{
    // Unlike the incubator windows, the book does not open over this window: it is closed first.
    Close();
    ZooBookWindow::Of().Done();
}
