/*
 * Plays the clothes presentation as one promise chain: for each entry it stores the animal, sport
 * and slots in fields, opens the matching bookmark, loads the pictures, flies them onto the
 * animal, cross-fades and counts the bonus up. Those fields describe only the entry being played,
 * so entries must run one after another. The steps reach the component through a handle, so its
 * destruction halfway rejects the chain instead of leaving a dangling pointer. The success
 * handler, the error handler and OnDestroy all go through Finish, which releases the input lock
 * and resolves the promise that Init returned.
 */
#include "UI/Screens/TrainingBase/TrainingBaseTutorBonus.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/Locker.h"
#include "Game.h"
#include "GameLogger.h"
#include "Static/Items/ItemRaceBonus.h"
#include "Static/Items/Items.h"
#include "Static/Racing/AnimalData.h"
#include "Static/Racing/SportType.h"
#include "Static/StaticData.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/TrainingBase/TrainingBaseBookmark.h"
#include "UI/Screens/TrainingBase/TrainingBaseBookmarks.h"
#include "UI/Screens/TrainingBase/TrainingBaseClothes.h"
#include "UI/Screens/TrainingBase/TrainingBaseClothesItemView.h"
#include "UI/Screens/TrainingBase/TrainingBaseWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/RaceAnimals/UserRacingAnimal.h"
#include "User/RaceAnimals/UserRacingAnimals.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

// Lets a step that finds something missing fail by returning, with the same result as a throw
// inside a continuation: Init's error handler runs.
engine::Promise<void> Failed(const char* why)
{
    return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error(why)));
}

// The scene's object, or a failure of the step when it is gone with its window.
TrainingBaseTutorBonus& Alive(const engine::Handle<TrainingBaseTutorBonus>& self)
{
    if (TrainingBaseTutorBonus* scene = self.Get()) {
        return *scene;
    }
    // Thrown inside a continuation, this rejects the chain, so the later steps are skipped.
    throw std::runtime_error("the clothes scene is gone");
}

// A new element under `parent` with the size of `like`, standing where `like` stands.
engine::RectTransform& NewLike(const engine::RectTransform& like, engine::GameObject& parent, const std::string& name)
{
    auto& rect = engine::RectTransform::Ensure(engine::GameObject::Create(name, &parent));
    // The size comes from the actual rectangle, not from the size delta of `like`, because a delta
    // is relative to the anchors and says little about the size of a stretched element.
    const engine::Rect area = like.LocalRect();
    rect.SetSizeDelta({area.width, area.height});
    rect.SetPosition(like.Position());
    return rect;
}

// Gives null for a missing panel and for a slot outside the list. The cell's handle can be empty
// too, so callers have to test the result in every case.
const TrainingBaseClothesItemView* SlotCell(const TrainingBaseClothes* clothes, int slot)
{
    if (clothes == nullptr || slot < 0 || static_cast<std::size_t>(slot) >= clothes->AnimalItemClothes().size()) {
        return nullptr;
    }
    return clothes->AnimalItemClothes()[static_cast<std::size_t>(slot)].Get();
}

} // namespace

engine::Vector3 TrainingBaseTutorBonus::ShirtDelta(int slot)
{
    // Clamping keeps the index inside the table: slot 5 becomes 3 and gives {-200, 100, 0}, while
    // slot -1 becomes 0 and gives {200, -100, 0}.
    return ShirtDeltas[static_cast<std::size_t>(std::clamp(slot, 0, static_cast<int>(ShirtDeltas.size()) - 1))];
}

engine::Vector3 TrainingBaseTutorBonus::BonusDelta(int slot)
{
    return BonusDeltas[static_cast<std::size_t>(std::clamp(slot, 0, static_cast<int>(BonusDeltas.size()) - 1))];
}

// Can run twice for one run, from a chain handler and from OnDestroy. Clearing Locked makes the
// second call leave the locker alone, which matters if someone else has locked it in the meantime.
// It is static and takes the run, so it also works when the component is gone.
void TrainingBaseTutorBonus::Finish(Run& run)
{
    if (run.Locked && Game::Locker != nullptr) {
        Game::Locker->Unlock(BONUS_TUTOR_LOCK_KEY);
    }
    run.Locked = false;
    Utils::ResolveOnce(run.Done);
}

engine::Promise<void> TrainingBaseTutorBonus::Init()
{
    // The run is shared with the closures below, which need its lock flag and promise even after
    // the component has been destroyed.
    _run = std::make_shared<Run>();
    const std::shared_ptr<Run> run = _run;
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(BONUS_TUTOR_LOCK_KEY);
        // Set only when the lock was really taken, so that without a locker Finish has nothing to
        // release.
        run->Locked = true;
    }
    // Made once, before the first entry, and reused by all entries. If it can't be made,
    // PreloadAnim fails the first entry.
    CreateTempAnimalContainer();
    const auto entries = Game::User != nullptr && Game::User->Animals != nullptr
        ? Game::User->Animals->GetNeedAnimalUpgraderBonusTutorInfo()
        : std::vector<RacingAnimalTutorClothes>{};
    const engine::Handle<TrainingBaseTutorBonus> self(this);
    engine::Promise<void> chain = engine::Promise<void>::Resolved();
    // The whole chain is built at once and runs later: two entries give eight links, and the fifth
    // starts when the fourth has ended. Each entry is captured by copy, because the list is gone
    // when Init returns. With no entries the chain goes straight on to UnloadAnim.
    for (const RacingAnimalTutorClothes& entry : entries) {
        chain = chain
                    .Then([self, entry] {
                        TrainingBaseTutorBonus& scene = Alive(self);
                        // Must come first, since the bookmark, the loading and the animations all
                        // read the fields it fills.
                        scene.SetTutorParametres(entry);
                        scene.ShowBookmark();
                        return scene.PreloadAnim();
                    })
                    .Then([self] { return Alive(self).StartShirtAnim(); })
                    .Then([self] { return Alive(self).StartAnimalAnim(); })
                    .Then([self] { Alive(self).EndStepTutor(); });
    }
    chain.Then([self] { return Alive(self).UnloadAnim(); })
        .Done(
            [self, run] {
                // The handle is tested again because the window may have closed by now. Finish
                // gets the captured run, not the member, for the same reason.
                if (TrainingBaseTutorBonus* scene = self.Get()) {
                    scene->EndOfTutor();
                }
                Finish(*run);
            },
            [self, run](const std::exception_ptr& error) {
                GameLogger::warning("[TrainingBaseTutorBonus] " + engine::DescribeException(error));
                if (TrainingBaseTutorBonus* scene = self.Get()) {
                    // The real animal stays on screen, not the copy.
                    WindowLayout::SetActive(
                        scene->trainingAnimalAnimRectTransform ? &scene->trainingAnimalAnimRectTransform->GetGameObject() : nullptr,
                        true);
                    // A rejected chain has skipped its own UnloadAnim link, so the copy is removed
                    // here.
                    scene->UnloadAnim().Done();
                    scene->EndOfTutor();
                }
                Finish(*run);
            });
    return run->Done;
}

void TrainingBaseTutorBonus::SetTutorParametres(const RacingAnimalTutorClothes& entry)
{
    // The slots and the item ids are parallel lists: the item at index i belongs into the slot at
    // index i, and PreloadAnim pairs them that way.
    _currentTutorKey = entry.SettingsKey;
    _currentAnimalId = entry.AnimalIndex;
    _currentSportId = entry.SportIndex;
    _currentTutorItems = entry.Slots;
    _currentTutorItemsIds = entry.ItemIds;
}

void TrainingBaseTutorBonus::ShowBookmark()
{
    TrainingBaseWindow* window = trainingBaseWindow.Get();
    const auto& all = Game::User != nullptr && Game::User->Animals != nullptr ? Game::User->Animals->All
                                                                                : std::vector<std::shared_ptr<UserRacingAnimal>>{};
    // The animal id is used as an index into the user's full animal list, so it is checked against
    // that list before any access.
    if (window == nullptr || _currentAnimalId < 0 || static_cast<std::size_t>(_currentAnimalId) >= all.size()) {
        throw std::runtime_error("no window or animal for the clothes scene");
    }
    // The bookmark's list position, which differs from the animal's index once a hidden animal stands before it.
    const TrainingBaseBookmark* bookmark = window->GetBookmarkByAnimal(all[static_cast<std::size_t>(_currentAnimalId)]);
    // With animals 0, 1 and 2 and animal 1 hidden, animal 2 has its bookmark at position 1, and 1
    // is what the window must be given. A null bookmark could match an empty handle in the list,
    // which is why the test after the loop checks the pointer as well as the position.
    int position = -1;
    if (const TrainingBaseBookmarks* bookmarks = window->trainingBaseBookmarks.Get()) {
        const auto& list = bookmarks->TrainingBaseBookmarksReadOnly();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].Get() == bookmark) {
                position = static_cast<int>(i);
            }
        }
    }
    if (bookmark == nullptr || position < 0) {
        throw std::runtime_error("the animal of the clothes scene has no bookmark");
    }
    window->OpenByBookmarkIdAndSportId(position, _currentSportId);
    if (TrainingBaseClothes* clothes = trainingBaseClothes.Get()) {
        clothes->SetCustomBonus(_currentTutorItems);
    }
}

void TrainingBaseTutorBonus::CreateTempAnimalContainer()
{
    engine::RectTransform* box = trainingAnimalAnimRectTransform.Get();
    engine::GameObject* parent = box != nullptr ? box->GetGameObject().Parent() : nullptr;
    if (parent == nullptr) {
        return;
    }
    engine::GameObject& copy = engine::GameObject::Create("tempTrainingAnimalAnimRectTransform", parent);
    auto& rect = engine::RectTransform::Ensure(copy);
    // Anchors and pivot go first, because size delta and anchored position are measured against
    // them.
    rect.SetAnchors(box->AnchorMin(), box->AnchorMax());
    rect.SetPivot(box->Pivot());
    rect.SetSizeDelta(box->SizeDelta());
    rect.SetAnchoredPosition(box->AnchoredPosition());
    // Directly after the real animal among the siblings: with the box at 3 the copy gets 4, so it
    // covers the animal but stays below whatever was drawn above it.
    copy.SetSiblingIndex(box->GetGameObject().GetSiblingIndex() + 1);
    copy.SetActive(false);
    _tempTrainingAnimalAnimRectTransform = &rect;
}

engine::Promise<void> TrainingBaseTutorBonus::LoadAnimal(engine::RectTransform& rectTransform, std::function<void()> onLoad)
{
    const TrainingBaseWindow* window = trainingBaseWindow.Get();
    const auto animal = window != nullptr ? window->SelectedAnimal() : nullptr;
    const auto sport = window != nullptr ? window->CurrentSportType() : nullptr;
    AssetsManager* assets = AssetsManager::Instance();
    // Cleared before the checks, so the animal of the previous entry does not stay in the box even
    // if this load fails.
    Utils::RemoveAllChilds(rectTransform.GetGameObject());
    if (animal == nullptr || animal->Data == nullptr || sport == nullptr || assets == nullptr) {
        return Failed("no animal, sport or assets for the clothes scene");
    }
    return assets
        ->CreateSpineGraphic(animal->Data->GetAnimationPathBySportType(*sport), &rectTransform, "idle", false,
            animal->Data->GetSkinNames(sport->Id, _currentTutorItems))
        .Then([onLoad = std::move(onLoad)](const engine::Handle<AbstractAnimationController>&) {
            if (onLoad) {
                onLoad();
            }
        });
}

engine::Promise<void> TrainingBaseTutorBonus::PreloadAnim()
{
    engine::RectTransform* copy = _tempTrainingAnimalAnimRectTransform.Get();
    if (copy == nullptr) {
        return Failed("no animal box to copy");
    }
    if (engine::RectTransform* box = trainingAnimalAnimRectTransform.Get()) {
        // The copy takes the place of the real animal until StartAnimalAnim fades them into each
        // other.
        box->GetGameObject().SetActive(false);
    }
    copy->GetGameObject().SetActive(true);
    // The cross-fade of the previous entry has left the copy at alpha 0, so it is made opaque
    // again.
    Utils::SetAlpha(*copy, 1);
    // The animal and the pictures load side by side, and the step ends when all of them are ready,
    // so no picture starts flying before the animal can be seen.
    std::vector<engine::Promise<void>> loads{LoadAnimal(*copy, nullptr)};
    _clothesImages.clear();
    const TrainingBaseClothes* clothes = trainingBaseClothes.Get();
    for (std::size_t i = 0; i < _currentTutorItems.size(); ++i) {
        const TrainingBaseClothesItemView* cell = SlotCell(clothes, _currentTutorItems[i]);
        const engine::Image* picture = cell != nullptr ? cell->clothesItem.Get() : nullptr;
        const auto item = Game::Static != nullptr && Game::Static->Items != nullptr && i < _currentTutorItemsIds.size()
            ? Game::Static->Items->Get(_currentTutorItemsIds[i])
            : nullptr;
        if (picture == nullptr || item == nullptr) {
            // One slot without picture or item fails the whole entry. Pictures already created are
            // children of this object and go with it in EndOfTutor.
            return Failed("no clothes cell or item for a new slot");
        }
        engine::RectTransform& rect = NewLike(picture->GetRectTransform(), GetGameObject(), "clothesTutorImage");
        engine::Image& image = rect.GetGameObject().AddComponent<engine::Image>();
        _clothesImages.emplace_back(&image);
        const engine::Handle<engine::Image> loaded(&image);
        loads.push_back(IconPlacer::LoadItemImage(&image, *item).Then([loaded](const auto&) {
            // The image may be destroyed while its picture loads, hence the handle. Alpha 0 is the
            // starting point of the appearing tween in StartShirtAnim.
            if (engine::Image* shown = loaded.Get()) {
                engine::Color color = shown->GetColor();
                color.a = 0;
                shown->SetColor(color);
            }
        }));
    }
    return engine::Promise<void>::All(loads);
}

engine::Promise<void> TrainingBaseTutorBonus::StartShirtAnim()
{
    std::vector<engine::Promise<void>> flights;
    for (std::size_t i = 0; i < _clothesImages.size(); ++i) {
        engine::Image* image = _clothesImages[i].Get();
        if (image == nullptr) {
            continue;
        }
        // One promise for each picture; all pictures fly at the same time and the step waits for
        // the last.
        engine::Promise<void> flight;
        flights.push_back(flight);
        const engine::Handle<engine::Image> picture(image);
        const engine::Vector3 delta = ShirtDelta(i < _currentTutorItems.size() ? _currentTutorItems[i] : 0);
        engine::Transform& transform = image->GetRectTransform();
        // The tween's getters and setters go through the handle and fall back to neutral values,
        // so a picture destroyed in mid-flight is not touched.
        const auto alpha = [picture] { return picture ? picture->GetColor().a : 0.0f; };
        const auto setAlpha = [picture](float value) {
            if (engine::Image* shown = picture.Get()) {
                engine::Color color = shown->GetColor();
                color.a = value;
                shown->SetColor(color);
            }
        };
        const auto scale = [picture] { return picture ? picture->GetRectTransform().LocalScale() : engine::Vector3{1, 1, 1}; };
        const auto setScale = [picture](engine::Vector3 value) {
            if (engine::Image* shown = picture.Get()) {
                shown->GetRectTransform().SetLocalScale(value);
            }
        };
        // The picture waits 1.2 s, appears in 0.5 s and grows to double size in 0.5 s, so the drop
        // begins after 2.2 s. The link ties the sequence to the life of the picture.
        engine::Sequence::Create()
            .SetLink(image->GetGameObject().LifeToken())
            .AppendInterval(TUTOR_DELAY)
            .Append(engine::Tween::To(alpha, setAlpha, 1.0f, SHIRT_APPEAR_TIME))
            .Append(engine::Tween::To(scale, setScale, engine::Vector3{2, 2, 2}, SHIRT_SCALE_TIME))
            .AppendCallback([picture, &transform, delta, scale, setScale, flight]() mutable {
                if (!picture) {
                    return;
                }
                // Shrinks back to normal size while the drop below is under way; the end of the
                // drop, not of this tween, ends the flight.
                engine::Tween::To(scale, setScale, engine::Vector3{1, 1, 1}, SHIRT_DROP_TIME)
                    .SetLink(picture->GetGameObject().LifeToken());
                // Read when the drop starts, and the delta is added to it: for slot 0, a picture
                // at (10, 20, 0) flies to (210, -80, 0).
                const engine::Vector3 from = transform.LocalPosition();
                Utils::DropTransform(transform, from, from + delta, false, false, [picture, flight]() mutable {
                    if (engine::Image* done = picture.Get()) {
                        engine::Object::Destroy(&done->GetGameObject());
                    }
                    flight.Resolve();
                });
            });
    }
    return engine::Promise<void>::All(flights);
}

engine::Promise<void> TrainingBaseTutorBonus::StartAnimalAnim()
{
    GameLogger::warning("[CLOTH] StartAnimalAnim");
    TrainingBaseClothes* clothes = trainingBaseClothes.Get();
    engine::RectTransform* box = trainingAnimalAnimRectTransform.Get();
    if (clothes == nullptr || box == nullptr) {
        return Failed("no clothes panel or animal box");
    }
    if (engine::RectTransform* copy = _tempTrainingAnimalAnimRectTransform.Get()) {
        // The copy fades from 1 to 0 while the real animal fades from 0 to 1 in the same second.
        // The following steps wait for the real animal's fade only.
        Utils::DOFade(*copy, 0, FADE_TIME, 1.0f);
    }
    box->GetGameObject().SetActive(true);
    engine::Promise<void> faded;
    Utils::DOFade(*box, 1, FADE_TIME, 0.0f).OnComplete([faded]() mutable { faded.Resolve(); });

    // Both ends of the count-up are taken here and carried by value into the last continuation.
    const int start = clothes->CurrentBonus;
    const int end = clothes->CalculateBonus();
    _bonusTransforms.clear();
    const engine::Text* total = clothes->totalBonusText.Get();
    for (const int slot : _currentTutorItems) {
        const TrainingBaseClothesItemView* cell = SlotCell(clothes, slot);
        const engine::Image* picture = cell != nullptr ? cell->clothesItem.Get() : nullptr;
        if (picture == nullptr || total == nullptr) {
            continue;
        }
        // The text copies size and style from the total but starts over the clothes picture. A
        // bonus of 5 reads "+5%", a cell without an item "+0%".
        engine::RectTransform& rect = NewLike(total->GetRectTransform(), GetGameObject(), "bonusTutorText");
        rect.SetPosition(picture->GetRectTransform().Position());
        auto& text = rect.GetGameObject().AddComponent<engine::Text>();
        text.SetFontSize(total->FontSize());
        text.SetColor(total->GetColor());
        text.SetAlignment(total->Alignment());
        text.SetText("+" + std::to_string(cell->CurrentItem != nullptr ? cell->CurrentItem->Bonus : 0) + "%");
        // Created now but kept hidden until the cross-fade is over.
        rect.GetGameObject().SetActive(false);
        _bonusTransforms.emplace_back(&rect);
    }
    const engine::Handle<TrainingBaseTutorBonus> self(this);
    return faded
        .Then([self] {
            TrainingBaseTutorBonus& scene = Alive(self);
            for (std::size_t i = 0; i < scene._bonusTransforms.size(); ++i) {
                engine::RectTransform* rect = scene._bonusTransforms[i].Get();
                if (rect == nullptr) {
                    continue;
                }
                rect->GetGameObject().SetActive(true);
                const engine::Vector3 from = rect->LocalPosition();
                const int slot = i < scene._currentTutorItems.size() ? scene._currentTutorItems[i] : 0;
                Utils::DropTransform(*rect, from, from + BonusDelta(slot), false, false);
            }
            // The drops above get no callback, so the next step is timed by this fixed wait of 1.6
            // s.
            return Utils::Wait(SHIRT_DROP_TIME);
        })
        .Then([self, start, end] {
            TrainingBaseTutorBonus& scene = Alive(self);
            for (const auto& rect : scene._bonusTransforms) {
                if (rect) {
                    engine::Object::Destroy(&rect->GetGameObject());
                }
            }
            scene._bonusTransforms.clear();
            const engine::Handle<TrainingBaseClothes> panel = scene.trainingBaseClothes;
            // The counter lives in shared memory because the tween goes on after this function has
            // returned.
            auto value = std::make_shared<float>(static_cast<float>(start));
            engine::Promise<void> counted;
            engine::Tween::To([value] { return *value; },
                [value, panel](float next) {
                    *value = next;
                    if (TrainingBaseClothes* shown = panel.Get()) {
                        // Rounded to the nearest whole number: while counting from 10 to 15, 12.4
                        // shows 12 and 12.6 shows 13.
                        shown->SetCustomBonus(static_cast<int>(std::lround(next)));
                    }
                },
                static_cast<float>(end), BONUS_UPDATING_TIME)
                .SetLink(scene.GetGameObject().LifeToken())
                .OnComplete([counted]() mutable { counted.Resolve(); });
            return counted;
        });
}

void TrainingBaseTutorBonus::EndStepTutor()
{
    // The mask is built from the cells the panel shows at this moment, so the entry's animal and
    // sport must still be selected. It takes in all active cells, not just the new ones. An empty
    // cell gets slot -1 and is skipped, as is a slot without a bit in the table.
    int mask = 0;
    if (const TrainingBaseClothes* clothes = trainingBaseClothes.Get()) {
        for (const auto& cell : clothes->AnimalItemClothes()) {
            const int slot = cell ? cell->ItemIndex() : -1;
            if (cell && cell->IsItemActive && slot >= 0 && static_cast<std::size_t>(slot) < UserRacingAnimals::TutorClothesBits.size()) {
                mask += static_cast<int>(UserRacingAnimals::TutorClothesBits[static_cast<std::size_t>(slot)]);
            }
        }
    }
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        Game::User->Settings->Set(_currentTutorKey, mask, true);
    }
}

engine::Promise<void> TrainingBaseTutorBonus::UnloadAnim()
{
    if (engine::RectTransform* copy = _tempTrainingAnimalAnimRectTransform.Get()) {
        // The copy hangs under the parent of the animal box, not under this object, so EndOfTutor
        // alone would leave it in the window. Clearing the handle makes a second call do nothing.
        engine::Object::Destroy(&copy->GetGameObject());
    }
    _tempTrainingAnimalAnimRectTransform = nullptr;
    return engine::Promise<void>::Resolved();
}

void TrainingBaseTutorBonus::EndOfTutor() { engine::Object::Destroy(&GetGameObject()); }

void TrainingBaseTutorBonus::OnDestroy()
{
    // Gone with its window in the middle: the input is not left locked.
    if (_run != nullptr) {
        // There is no run if Init was never called. After a normal end this call finds the lock
        // already released.
        Finish(*_run);
    }
}
