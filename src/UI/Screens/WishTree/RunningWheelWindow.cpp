/*
 * Filters a decor's boxes by the player's level and drives a wheel animation and an animal from
 * the current choice. Init and FillGifts rebuild _boxes, which the base class reads through
 * OfferedBoxes, and an empty result closes the window. The base's hooks then steer the picture:
 * OnChoiceRead sets the state directly, while OnGiftChosen and OnGiftTakenBack go through the
 * change animation. Animals load asynchronously, so _lastLoadedAnimal and _currentAnimal decide
 * whether an arriving one is kept.
 */
#include "UI/Screens/WishTree/RunningWheelWindow.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityCote.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "UI/General/RendererExtensions.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserData.h"
#include "User/WishDecor/UserWishDecor.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <utility>

namespace {

int PlayerLevelForWheel()
{
    // With no user or no level the result is 0, so only gifts that need level 0 or less are
    // allowed.
    return Game::User != nullptr && Game::User->Level != nullptr ? Game::User->Level->Id : 0;
}

} // namespace

engine::Promise<void> RunningWheelWindow::Of(std::shared_ptr<UserWishDecor> wheel)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(wheel)) : engine::Promise<void>::Resolved();
}

engine::Promise<void> RunningWheelWindow::Of(WindowsController& windows, std::shared_ptr<UserWishDecor> wheel)
{
    // The callback moves from `wheel` by reference, so it has to run, and only once, before this
    // call returns.
    RunningWheelWindow* window = windows.ScreenChange<RunningWheelWindow>(
        false, [&wheel](RunningWheelWindow& opened) { opened.Init(std::move(wheel)); }, true);
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

// The gift template waits hidden on the board, whose layout counts it; the
// wheel is what the "wheelController" node carries.
void RunningWheelWindow::OnAwake()
{
    WishDecorGiftsWindow::OnAwake();
    engine::GameObject& root = GetGameObject();
    // These nodes are optional: a missing one leaves its handle empty, and the methods that use it
    // test for that.
    animalContainer = Utils::GetChildComponentByName<engine::RectTransform>(root, "animalContainer");
    if (auto* wheel = Utils::GetChildComponentByName<engine::RectTransform>(root, "wheelController")) {
        wheelController = &AnimationControllerFactory::CreateAnimationController(wheel->GetGameObject());
    }
    // The loaded template is kept as a member because MakeGiftView makes a further copy from it
    // for each gift view.
    _itemTemplateSource = WindowTemplates::Load(GIFT_TEMPLATE);
    if (_itemTemplateSource) {
        // Without a gifts rectangle the copy goes under the window's root.
        engine::GameObject& placed = _itemTemplateSource->Instantiate(giftsRect ? &giftsRect->GetGameObject() : &root);
        itemTemplate = placed.GetComponent<engine::Image>();
        placed.SetActive(false);
    }
}

void RunningWheelWindow::Init(std::shared_ptr<UserWishDecor> wheel)
{
    // The steps below read Decor(), so nothing goes on unless the decor was kept.
    if (!KeepDecor(std::move(wheel))) {
        return;
    }
    // Read before anything is shown, so a window with nothing to offer closes without filling its
    // board.
    _boxes = AllowedBoxes();
    if (_boxes.empty()) {
        Close();
        return;
    }
    ShowNames();
    ShowWheel();
    StartTimerAndFill();
}

// The wheel without its animation's art is a tile that names it.
void RunningWheelWindow::ShowWheel()
{
    engine::GameObject* wheel = wheelController ? &wheelController->GetGameObject() : nullptr;
    auto* picture = wheel != nullptr ? wheel->GetComponent<engine::Image>() : nullptr;
    const Entity* entity = Decor() != nullptr ? Decor()->DecorEntity() : nullptr;
    // The tile is used only when the picture has no sprite yet, so existing art is never replaced.
    if (picture != nullptr && !picture->GetSprite() && entity != nullptr) {
        picture->SetSprite(IconStandIn::PortraitOf("wish_decor", entity->Name(), entity->ModelId));
    }
}

// A refill that finds no gift the level allows closes the window, as the opening does.
void RunningWheelWindow::FillGifts()
{
    // _boxes must be renewed before the base fills the board, since the base gets its boxes from
    // OfferedBoxes, which returns this member.
    _boxes = AllowedBoxes();
    if (_boxes.empty()) {
        Close();
        return;
    }
    WishDecorGiftsWindow::FillGifts();
}

RunningWheelWindow::Boxes RunningWheelWindow::AllowedBoxes() const
{
    Boxes allowed;
    const int level = PlayerLevelForWheel();
    // Boxes keep their own numbers, so the result can have gaps. At level 10, boxes 1, 2 and 3
    // that need levels 5, 12 and 8 leave 1 and 3. A box without an item is left out.
    for (const auto& [number, box] : Decor()->Boxes) {
        const std::shared_ptr<Item> item = box.Items ? box.Items->GetItem() : nullptr;
        if (item != nullptr && item->NeedLevel <= level) {
            allowed.insert_or_assign(number, box);
        }
    }
    return allowed;
}

engine::RectTransform* RunningWheelWindow::GiftTemplate() const
{
    // Null when the template did not load or its copy carries no image.
    return itemTemplate ? &engine::RectTransform::Ensure(itemTemplate->GetGameObject()) : nullptr;
}

engine::RectTransform* RunningWheelWindow::MakeGiftView(engine::GameObject& board)
{
    if (!_itemTemplateSource) {
        return nullptr;
    }
    return &engine::RectTransform::Ensure(_itemTemplateSource->Instantiate(&board));
}

// The wheel shows no count: the gift's picture and its hint only.
void RunningWheelWindow::ShowBox(engine::RectTransform& view, const WishDecorBox& box)
{
    std::shared_ptr<Item> item = box.Items ? box.Items->GetItem() : nullptr;
    if (item == nullptr) {
        return;
    }
    // A view without an image skips the picture but still gets its hint.
    if (auto* image = view.GetGameObject().GetComponent<engine::Image>()) {
        IconPlacer::LoadItemImage(image, *item).Done();
    }
    // The item is moved away here, so this has to stay after the picture's use of it.
    AttachItemHint(view, std::move(item));
}

std::string RunningWheelWindow::RestartTimeParameter(std::int64_t seconds) const
{
    // The leading line break puts the base's time text on a line of its own.
    return "\n" + WishDecorGiftsWindow::RestartTimeParameter(seconds);
}

// A fill shows the wheel as it is, without the change between its states.
void RunningWheelWindow::OnChoiceRead()
{
    // Only the presence of a selection is tested here; the box number for the animal comes from
    // Chosen().
    if (Decor()->Selected.has_value()) {
        PlayWheel(WHEEL_RUNNING);
        SetAnimal(Chosen());
    } else {
        PlayWheel(WHEEL_STANDING);
        RemoveAnimal();
    }
}

void RunningWheelWindow::OnGiftChosen(int index)
{
    // The animal's load does not wait for the wheel's change, so it may appear while the change
    // still plays.
    StartWheelRunning();
    SetAnimal(index);
}

void RunningWheelWindow::OnGiftTakenBack()
{
    StopWheelRunning();
    RemoveAnimal();
}

bool RunningWheelWindow::Touches(const engine::RectTransform& gift, const engine::RectTransform& area) const
{
    // Asked in both directions, so the answer does not depend on which rectangle is passed first.
    return RendererExtensions::IsVisibleIn(gift, area) || RendererExtensions::IsVisibleIn(area, gift);
}

std::optional<engine::Vector3> RunningWheelWindow::GiftScale(bool chosen) const
{
    // A chosen gift shrinks to 0.91 by 0.92. The other case returns full size, not an empty
    // optional, so a gift that is no longer chosen is scaled back.
    return chosen ? ITEM_CHOOSED_SCALE : engine::Vector3{1, 1, 1};
}

void RunningWheelWindow::StartWheelRunning() { ChangeWheel(WHEEL_RUNNING); }

void RunningWheelWindow::StopWheelRunning() { ChangeWheel(WHEEL_STANDING); }

// A start and a stop asked during one change both wait for it, so the later one decides.
void RunningWheelWindow::ChangeWheel(const std::string& loop)
{
    AbstractAnimationController* wheel = wheelController.Get();
    // Asking for the loop that already plays would otherwise run the change again. From standing,
    // a chosen gift plays "st_0-1" once and then loops "st_1"; taking it back plays the same
    // change and then loops "st_0".
    if (wheel == nullptr || wheel->CurrentPlayingAnimation() == loop) {
        return;
    }
    // The callback holds a handle and its own copy of the loop's name, since the wheel and the
    // caller's string may be gone when the change ends.
    engine::Handle<AbstractAnimationController> handle(wheel);
    // A wheel destroyed during its change lets the change's waiters go on: they have nothing to play.
    wheel->Play(WHEEL_CHANGE).Done([handle, loop] {
        // The wheel must both exist and not be disposed before it is told to play.
        if (handle && !handle->Disposed()) {
            handle->Play(loop, true).Done();
        }
    });
}

void RunningWheelWindow::PlayWheel(const std::string& loop)
{
    if (AbstractAnimationController* wheel = wheelController.Get()) {
        wheel->Play(loop, true).Done();
    }
}

std::string RunningWheelWindow::GetAnimalClipName(int boxNumber) const
{
    // The number is looked up among the allowed boxes only, so one that the level filter dropped
    // gives the chicken clip, as does an item with no cote or a cote without an animal.
    const auto box = _boxes.find(boxNumber);
    const std::shared_ptr<Item> item = box != _boxes.end() && box->second.Items ? box->second.Items->GetItem() : nullptr;
    const std::shared_ptr<EntityCote> cote = item != nullptr ? item->FindCoteWhereCanUse() : nullptr;
    if (cote == nullptr || cote->Animal.empty()) {
        return CHICKEN_CLIP;
    }
    // "duck" becomes "duck2"; any other animal's name is used as the clip's name unchanged.
    return cote->Animal == DUCK_CLIP ? DUCK2_CLIP : cote->Animal;
}

// Only the animal of the last request is kept: a load that comes after a newer
// request, or after the animal was removed, is destroyed.
void RunningWheelWindow::SetAnimal(int boxNumber)
{
    // Has to come before the assignment below, because RemoveAnimal clears _lastLoadedAnimal.
    RemoveAnimal();
    _lastLoadedAnimal = GetAnimalClipName(boxNumber);
    AssetsManager* assets = AssetsManager::Instance();
    if (assets == nullptr || !animalContainer) {
        return;
    }
    // The load may finish after the window has gone, so the callback reaches it through a handle.
    engine::Handle<RunningWheelWindow> self(this);
    assets->CreateSpineGraphic(ANIMAL_PATH + _lastLoadedAnimal, animalContainer.Get(), ANIMAL_ANIMATION, true)
        .Done([self](const engine::Handle<AbstractAnimationController>& animal) {
            RunningWheelWindow* window = self.Get();
            if (!animal || window == nullptr) {
                return;
            }
            engine::GameObject& object = animal->GetGameObject();
            // Relies on the created object being named by its full path. If "duck2" is asked for
            // and then "chiken", the arriving "Entities/duck2" does not match "Entities/chiken"
            // and is destroyed. When the same clip is asked for twice, both names match, and the
            // test of _currentAnimal keeps only the first to arrive.
            if (object.Name() != ANIMAL_PATH + window->_lastLoadedAnimal || window->_currentAnimal) {
                engine::Object::Destroy(&object);
                return;
            }
            window->_currentAnimal = animal;
            // Placed at the container's origin and enlarged three times on each axis.
            object.GetTransform().SetLocalPosition({0, 0, 0});
            object.GetTransform().SetLocalScale(ANIMAL_SCALE);
        });
}

void RunningWheelWindow::RemoveAnimal()
{
    if (AbstractAnimationController* animal = _currentAnimal.Get()) {
        engine::Object::Destroy(&animal->GetGameObject());
    }
    // Emptied here, so the next load's test of _currentAnimal does not depend on when the
    // destruction takes effect.
    _currentAnimal = {};
    // With the name empty, a load still on its way is compared with the bare "Entities/" and is
    // dropped on arrival.
    _lastLoadedAnimal.clear();
}
