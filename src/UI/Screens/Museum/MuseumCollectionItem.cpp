/*
 * Shows one collection as an exhibit picture on a plinth and, for the museum screen, its reward or
 * the button that claims it. Attach binds the parts and remembers the exhibit's normal scale; Init
 * then loads the pictures for a collection and may turn the reward parts on. The animations return
 * promises, so a caller can chain them, and they share the exhibit's scale as their state: zero
 * means hidden, the remembered scale means shown. A click on the button asks the user's museum for
 * the reward, and FlyReward hands it out and leaves the screen.
 */
#include "UI/Screens/Museum/MuseumCollectionItem.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectZooEntrance.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/Museum/Collection.h"
#include "Static/StaticData.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorZoo.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/DropController.h"
#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseEnter.h"
#include "UI/Hints/MuseumCollectionItemHint.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Museum/MuseumScreen.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/GameChecks.h"
#include "User/Museum/UserCollection.h"
#include "User/Museum/UserMuseum.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace {

void ShowMuseumPart(engine::Component* part, bool shown)
{
    if (part != nullptr) {
        part->GetGameObject().SetActive(shown);
    }
}

// Turns the end of a tween into a promise. The callback holds its own copy of the promise, and
// resolving that copy is what completes the one returned.
engine::Promise<void> MuseumTweenEnd(engine::Tween tween)
{
    engine::Promise<void> ended;
    tween.OnComplete([ended]() mutable { ended.Resolve(); });
    return ended;
}

// The zoo entrance on the home farm, else the world's origin.
engine::Vector3 MuseumRewardTarget()
{
    const MapBase* map = Game::Map();
    if (map == nullptr || !map->IsFarm() || !map->IsHome()) {
        return {};
    }
    for (MapObject* object : map->MapObjects()) {
        if (dynamic_cast<MapObjectZooEntrance*>(object) != nullptr) {
            return object->GetTransform().Position();
        }
    }
    return {};
}

} // namespace

// OnCreated comes last because it hides the bound parts, subscribes to the button and reads the
// pictures' scales, all of which need the handles set above.
MuseumCollectionItem& MuseumCollectionItem::Attach(engine::GameObject& root)
{
    auto& item = root.AddComponent<MuseumCollectionItem>();
    item.museumItemImage = TrainLayout::Image(root, "museumItemImage");
    item.museumPlinthImage = TrainLayout::Image(root, "museumPlinthImage");
    if (engine::GameObject* reward = TrainLayout::Node(root, "rewardItemTransform")) {
        item.rewardItemTransform = &engine::RectTransform::Ensure(*reward);
    }
    item.rewardItemCountField = TrainLayout::Text(root, "rewardItemCountField");
    item.buildButton = TrainLayout::TextButton(root, "buildButton");
    item.completedTextField = TrainLayout::Text(root, "completedTextField");
    item.OnCreated();
    return item;
}

void MuseumCollectionItem::OnCreated()
{
    DisableBuildButtonAndReward();
    if (ButtonText* button = buildButton.Get()) {
        // Clearing first keeps a single subscription, so that one click claims the reward once
        // even if the button already had listeners.
        button->onClick().Clear();
        button->onClick().Subscribe([this](const engine::Unit&) { OnBuildButton(); });
    }
    const engine::Vector3 zero{0, 0, 0};
    // The scales are recorded only while both are still zero. The exhibit's must be read before an
    // animation shrinks it, since Show and PlayDrop grow it back to this value; a scale read from
    // a hidden exhibit would be zero and it would never reappear.
    if (museumItemImageDefaultScale == zero && museumPlinthImageDefaultScale == zero) {
        museumItemImageDefaultScale = museumItemImage ? museumItemImage->GetTransform().LocalScale() : zero;
        museumPlinthImageDefaultScale = museumPlinthImage ? museumPlinthImage->GetTransform().LocalScale() : zero;
    }
}

engine::Promise<void> MuseumCollectionItem::Init(const std::shared_ptr<::UserCollection>& shown, bool fromMuseumScreen)
{
    // The same ID returns early without refreshing anything, even if the number of parts has
    // changed. A caller that needs another stage calls UpdateCollectionItemProgress itself, as the
    // HUD does.
    if (shown == nullptr || (userCollection != nullptr && userCollection->ID == shown->ID)) {
        return engine::Promise<void>::Resolved();
    }
    // Clears what the previous collection had turned on; ShowReward below shows again only what
    // applies to the new one.
    DisableBuildButtonAndReward();
    userCollection = shown;
    GetGameObject().SetName(std::to_string(shown->ID));
    const std::shared_ptr<Collection> collection = shown->CollectionData;
    // A finished collection shows its full set whatever its progress says: with 5 parts needed,
    // the picture for 5 is loaded. An unfinished one uses its current progress.
    const int parts = collection != nullptr && shown->IsFinished ? collection->CountNeed() : shown->GetProgress(false);
    std::vector<engine::Promise<void>> loads;
    // The empty continuation drops the sprite, so that this load fits in one list with the
    // plinth's.
    loads.push_back(UpdateCollectionItemProgress(parts).Then([](const std::optional<engine::Sprite>&) {}));
    if (collection != nullptr && museumPlinthImage) {
        engine::Handle<engine::Image> plinth = museumPlinthImage;
        // The opacity it had, so that a plinth faded out for a change of collection stays out until shown.
        const float shown = plinth->GetColor().a;
        loads.push_back(IconPlacer::LoadFromAssets(plinth.Get(), collection->PlinthImagePath())
                .Then([plinth, shown](const std::optional<engine::Sprite>& loaded) {
                    // Without its art the plinth keeps the template's block, so the exhibit does not float.
                    if (!loaded && plinth) {
                        engine::Color color = plinth->GetColor();
                        color.a = shown;
                        plinth->SetColor(color);
                    }
                }));
    }
    // The reward parts and the hint belong to the museum screen alone. ShowReward dereferences the
    // collection data unchecked, so the null test here also protects that call.
    if (fromMuseumScreen && collection != nullptr) {
        std::shared_ptr<::UserCollection> hinted = shown;
        HintBuilder::SetupHintShower<HintDisplayMouseEnter, MuseumCollectionItemHint>("MuseumCollectionItemHint",
            GetGameObject(), [hinted](MuseumCollectionItemHint& hint) { hint.SetData(hinted); })
            .SetPosition(DisplayPosition::MouseStart)
            .SetPivotPosition(FixPosition::WidthAndHeight);
        ShowReward();
    }
    return engine::Promise<void>::All(loads);
}

// Needs userCollection and its CollectionData to be set. The label is for finished collections and
// the button for unfinished ones, so a single call never shows both.
void MuseumCollectionItem::ShowReward()
{
    const Collection& collection = *userCollection->CollectionData;
    if (collection.HasReward()) {
        ShowMuseumPart(rewardItemTransform.Get(), true);
        ShowMuseumPart(rewardItemCountField.Get(), true);
        if (engine::RectTransform* icon = rewardItemTransform.Get()) {
            // A failed icon load is swallowed; the count and the button do not depend on it.
            collection.SetRewardIcon(*icon).Done([] {}, [](const std::exception_ptr&) {});
        }
        if (engine::Text* count = rewardItemCountField.Get()) {
            count->SetText(collection.RewardCountText());
        }
    }
    if (userCollection->IsFinished) {
        // A finished collection with a non-zero TimeReward gets neither the label nor the button.
        if (collection.TimeReward == 0 && completedTextField) {
            completedTextField->SetText(Utils::Localize("completed"));
            ShowMuseumPart(completedTextField.Get(), true);
        }
    } else if (userCollection->CanGetReward()) {
        if (ButtonText* button = buildButton.Get()) {
            button->SetText(Utils::Localize("got_prize"));
            ShowMuseumPart(button, true);
        }
    }
}

// Changes only the picture, not its scale, so it can run while the exhibit is shrunk to zero. With
// no collection or no image it resolves at once with no sprite.
engine::Promise<std::optional<engine::Sprite>> MuseumCollectionItem::UpdateCollectionItemProgress(int progress)
{
    const std::shared_ptr<Collection> collection = userCollection != nullptr ? userCollection->CollectionData : nullptr;
    if (collection == nullptr || !museumItemImage) {
        return engine::Promise<std::optional<engine::Sprite>>::Resolved(std::nullopt);
    }
    // A collection without art shows a tile with its name.
    return IconPlacer::LoadOrStandIn(museumItemImage.Get(), collection->GetCollectionImagePath(progress),
        IconStandIn::PortraitOf("collection", collection->Name(), std::to_string(collection->Id)));
}

void MuseumCollectionItem::HideItemImageImmediate()
{
    if (museumItemImage) {
        museumItemImage->GetTransform().SetLocalScale({0, 0, 0});
    }
}

// Starts from the scale the image has at that moment, so an exhibit that is partly shrunk goes on
// from there without a jump. The handle is tested on each step because the image may be destroyed
// while the tween runs. Without an image it resolves at once, so chains built on it still go on.
engine::Promise<void> MuseumCollectionItem::ScaleItemImage(engine::Vector3 to)
{
    if (!museumItemImage) {
        return engine::Promise<void>::Resolved();
    }
    engine::Handle<engine::Image> image = museumItemImage;
    return MuseumTweenEnd(engine::Tween::To([image] { return image ? image->GetTransform().LocalScale() : engine::Vector3(); },
        [image](engine::Vector3 scale) {
            if (image) {
                image->GetTransform().SetLocalScale(scale);
            }
        },
        to, SCALE_TIME));
}

engine::Promise<void> MuseumCollectionItem::FadePlinth(float to)
{
    if (!museumPlinthImage) {
        return engine::Promise<void>::Resolved();
    }
    engine::Handle<engine::Image> image = museumPlinthImage;
    return MuseumTweenEnd(engine::Tween::To([image] { return image ? image->GetColor().a : 0.0f; },
        [image](float alpha) {
            if (image) {
                // The current colour is read back so that only the opacity changes and the tint
                // stays.
                engine::Color color = image->GetColor();
                color.a = alpha;
                image->SetColor(color);
            }
        },
        to, SCALE_TIME));
}

engine::Promise<void> MuseumCollectionItem::HideItemImage() { return ScaleItemImage({0, 0, 0}); }

// Both tweens run side by side, so the whole takes SCALE_TIME, 0.5 seconds, rather than twice
// that.
engine::Promise<void> MuseumCollectionItem::Show()
{
    return engine::Promise<void>::All({ScaleItemImage(museumItemImageDefaultScale), FadePlinth(1)});
}

engine::Promise<void> MuseumCollectionItem::Hide()
{
    return engine::Promise<void>::All({ScaleItemImage({0, 0, 0}), FadePlinth(0)});
}

engine::Promise<void> MuseumCollectionItem::PlayDrop(int progress) { return PlayDrop(progress, nullptr); }

// Swaps the exhibit's picture out of sight: it shrinks to zero, takes the picture for the given
// progress, reports that progress to the caller and grows back. For a visible exhibit this takes
// 0.5 + 0.5 = 1 second; one already at zero skips the shrinking and takes 0.5.
engine::Promise<void> MuseumCollectionItem::PlayDrop(int progress, std::function<void(int)> OnCollectionUpdate)
{
    const bool shown = museumItemImage && museumItemImage->GetTransform().LocalScale() != engine::Vector3{0, 0, 0};
    engine::Promise<void> shrunk = shown ? HideItemImage() : engine::Promise<void>::Resolved();
    engine::Handle<MuseumCollectionItem> self(this);
    return shrunk.Then([self, progress, update = std::move(OnCollectionUpdate)] {
        MuseumCollectionItem* item = self.Get();
        if (item == nullptr) {
            return engine::Promise<void>::Resolved();
        }
        // The load is not waited for, so the growth starts at once and the new picture may arrive
        // during it.
        item->UpdateCollectionItemProgress(progress).Done();
        if (update) {
            update(progress);
        }
        return item->ScaleItemImage(item->museumItemImageDefaultScale);
    });
}

void MuseumCollectionItem::OnBuildButton()
{
    const ::UserMuseum* museum = Game::User != nullptr ? Game::User->UserMuseum.get() : nullptr;
    if (museum == nullptr || userCollection == nullptr) {
        return;
    }
    // The handle guards against the item being destroyed before the answer comes. The reward is
    // handed out only from the success callback.
    engine::Handle<MuseumCollectionItem> self(this);
    museum->GetReward(userCollection->ID).Done([self] {
        if (MuseumCollectionItem* item = self.Get()) {
            item->FlyReward();
        }
    });
}

// Expects userCollection to be set, which OnBuildButton has checked. Items take precedence over an
// entity: a collection with both drops only its items.
void MuseumCollectionItem::FlyReward()
{
    const std::shared_ptr<Collection> collection = userCollection->CollectionData;
    if (collection == nullptr) {
        return;
    }
    const engine::Vector3 from = GetTransform().Position();
    DropController* drop = DropController::Instance();
    const std::vector<ItemCount> items = collection->DropItems();
    if (!items.empty()) {
        // The items are credited apart from their animation, so the player has them even when
        // there is no drop controller.
        if (Game::User != nullptr && Game::User->Items != nullptr) {
            Game::User->Items->AddItems(items);
        }
        if (drop != nullptr) {
            drop->DropItems(items, from, MuseumRewardTarget());
        }
    } else if (collection->RewardEntity > 0 && Game::Static != nullptr && Game::Static->Entities != nullptr) {
        if (const auto entity = Game::Static->Entities->Get(collection->RewardEntity); entity != nullptr && drop != nullptr) {
            drop->DropEntities(entity, from);
        }
    }
    // The operands run from left to right, so the tutorial's check is called for an attraction
    // even when the zoo then turns out not to be available.
    if (collection->IsZooAttraction() && Game::Tutor() != nullptr && Game::Tutor()->Zoo().OnFPCollectionObtainCheck(collection.get())
        && Game::Checks != nullptr
        && Game::Checks->IsZooAvailable()) {
        if (Game* game = Game::Instance()) {
            game->GoToUserZoo().Done([] {}, [](const std::exception_ptr&) {});
        }
    }
    userCollection->OnGetPrize();
    if (WindowsController* windows = Game::Windows()) {
        // The museum is closed only if it is the current screen. This comes last, as closing it
        // may take this item away, and nothing after it touches the item.
        if (auto* screen = dynamic_cast<MuseumScreen*>(windows->CurrentScreen.Value().Get())) {
            screen->Close();
        }
    }
}

void MuseumCollectionItem::DisableBuildButtonAndReward()
{
    ShowMuseumPart(buildButton.Get(), false);
    ShowMuseumPart(rewardItemTransform.Get(), false);
    ShowMuseumPart(rewardItemCountField.Get(), false);
    ShowMuseumPart(completedTextField.Get(), false);
}
