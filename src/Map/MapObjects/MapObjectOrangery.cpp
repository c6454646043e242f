/*
 * Shows the crop of the orangery's current slot and keeps it in step with the contract. PlayStart,
 * UpdateState and PlayCollect obtain the crop through RefreshContractContent, which starts one
 * load and hands the same promise to later callers. That stored promise also identifies the load:
 * OnCropArrived accepts a crop only if its promise is still the stored one. DestroyContractContent
 * forgets the promise, the crop and the contract together, so it has to run before another
 * contract's crop can be loaded.
 */
#include "Map/MapObjects/MapObjectOrangery.h"

#include "GameLogger.h"
#include "Map/MapBase.h"
#include "Static/Contracts/Contract.h"
#include "Static/Items/Item.h"
#include "User/Map/Production/UserMapObjectOrangery.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"
#include "Utils/Utils.h"

#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"

#include <exception>
#include <stdexcept>
#include <utility>

UserMapObjectOrangery* MapObjectOrangery::OrangeryModel() const
{
    return dynamic_cast<UserMapObjectOrangery*>(UserMapObject.get());
}

engine::Promise<MapObjectOrangery::CropController> MapObjectOrangery::RefreshContractContent()
{
    // A stored promise answers without looking at the slot, so callers during the load share it. A
    // changed contract is noticed only after DestroyContractContent has cleared the promise.
    if (_contractContentPromise.has_value()) {
        return *_contractContentPromise;
    }
    const UserMapObjectSlot* slot = GetCompleteOrActiveSlot();
    if (slot == nullptr) {
        DestroyContractContent();
        return engine::Promise<CropController>::Resolved(CropController());
    }
    if (_currentActiveContent.IsAlive() && _currentContract == slot->Contract.Value()) {
        return engine::Promise<CropController>::Resolved(_currentActiveContent);
    }
    _currentContract = slot->Contract.Value();
    engine::Promise<CropController> loading;
    // Stored before the load begins, because OnCropArrived compares against it and a second call
    // made while the building's own content is loading has to find it.
    _contractContentPromise = loading;
    engine::Handle<MapObjectOrangery> self(this);
    LoadContentPromise.Then([self, loading] {
        if (MapObjectOrangery* orangery = self.Get()) {
            orangery->LoadCrop(loading);
        }
    });
    return loading;
}

// Loads the crop named by the contract's result item: a ModelId of "oak" gives the path
// "Grass/object_oak". Every outcome reached while the orangery lives goes through OnCropArrived,
// which settles the promise.
void MapObjectOrangery::LoadCrop(engine::Promise<CropController> loading)
{
    MapBase* map = Container();
    const std::optional<ItemCount> result = _currentContract != nullptr ? _currentContract->Result() : std::nullopt;
    const std::shared_ptr<Item> item = result ? result->GetItem() : nullptr;
    // The contract may have been cleared while the load waited for the building's content; with no
    // item, the bare prefix serves as the path in the log.
    if (Disposed || map == nullptr || item == nullptr) {
        OnCropArrived(loading, nullptr, item != nullptr ? CROP_PATH + item->ModelId : CROP_PATH);
        return;
    }
    const std::string path = CROP_PATH + item->ModelId;
    // Without art of its own the orangery shows its crop over its placeholder.
    engine::GameObject* parent = Content() != nullptr ? Content() : &GetGameObject();
    engine::Handle<MapObjectOrangery> self(this);
    map->AssetManagerLocal.Create(path, parent)
        .Done(
            [self, loading, path](const engine::Handle<engine::GameObject>& crop) {
                if (MapObjectOrangery* orangery = self.Get()) {
                    orangery->OnCropArrived(loading, crop.Get(), path);
                } else if (crop) {
                    engine::Object::Destroy(crop.Get());
                }
            },
            [self, loading, path](const std::exception_ptr&) {
                if (MapObjectOrangery* orangery = self.Get()) {
                    orangery->OnCropArrived(loading, nullptr, path);
                }
            });
}

void MapObjectOrangery::OnCropArrived(engine::Promise<CropController> loading, engine::GameObject* crop, const std::string& path)
{
    // Ids are compared because a newer load may already be stored: if load 1 is dropped and load 2
    // begun, the crop of load 1 arrives with a foreign id, is destroyed and its promise rejected.
    const bool current = _contractContentPromise.has_value() && _contractContentPromise->Id() == loading.Id();
    if (crop == nullptr || !current) {
        if (crop != nullptr) {
            engine::Object::Destroy(crop);
        } else {
            GameLogger::debug("orangery object '" + path + "' not loaded");
        }
        // The failed load stays settled until the crop is removed, so a running orangery without art asks once.
        if (loading.IsPending()) {
            loading.Reject(std::make_exception_ptr(std::runtime_error(path + " not loaded")));
        }
        return;
    }
    // Set before the promise resolves, so code running within the resolve already finds the crop
    // through CurrentCrop.
    _currentActiveContent = &AnimationControllerFactory::CreateAnimationController(*crop);
    if (loading.IsPending()) {
        loading.Resolve(_currentActiveContent);
    }
    SetIsTouchAvailable(IsTouchAvailable());
}

void MapObjectOrangery::PlayStart()
{
    engine::Handle<MapObjectOrangery> self(this);
    RefreshContractContent().Done(
        [self](const CropController& crop) {
            MapObjectOrangery* orangery = self.Get();
            AbstractAnimationController* controller = crop.Get();
            if (orangery == nullptr || controller == nullptr) {
                return;
            }
            GameLogger::debug("RefreshContractContent " + orangery->ToString());
            controller->SetBoolean(START, true);
            // Zero is only the starting value; UpdateState then writes the slot's real progress
            // through the same stored promise.
            controller->SetInteger(PROGRESS, 0);
            orangery->UpdateState();
        },
        [](const std::exception_ptr&) {});
}

void MapObjectOrangery::UpdateState()
{
    RefreshPlaceholder();
    // The collect fade removes the crop itself when it ends.
    if (IsCollecting()) {
        return;
    }
    if (GetCompleteOrActiveSlot() == nullptr) {
        DestroyContractContent();
        return;
    }
    engine::Handle<MapObjectOrangery> self(this);
    RefreshContractContent().Done(
        [self](const CropController& crop) {
            MapObjectOrangery* orangery = self.Get();
            // The slot is looked up again because it may have been emptied while the crop was
            // loading.
            const UserMapObjectSlot* slot = orangery != nullptr ? orangery->GetCompleteOrActiveSlot() : nullptr;
            if (AbstractAnimationController* controller = crop.Get(); controller != nullptr && slot != nullptr) {
                controller->SetInteger(PROGRESS, slot->GetProgress());
            }
        },
        [](const std::exception_ptr&) {});
}

// Fades the crop from its current alpha to 0 in half a second and then removes it. A failed load
// skips the fade but still reaches Finally, and Catch then absorbs the error, so CollectingPromise
// does not carry the rejection on.
void MapObjectOrangery::PlayCollect()
{
    engine::Handle<MapObjectOrangery> self(this);
    engine::Promise<void> collecting = RefreshContractContent()
        .Then([self](const CropController& crop) {
            MapObjectOrangery* orangery = self.Get();
            AbstractAnimationController* controller = crop.Get();
            if (orangery == nullptr || controller == nullptr) {
                return engine::Promise<void>::Resolved();
            }
            engine::Tween fade = engine::Tween::To([crop] { return crop ? crop->Alpha() : 0.0f; },
                [crop](float alpha) {
                    if (crop) {
                        crop->SetAlpha(alpha);
                    }
                },
                0.0f, COLLECT_FADE_SECONDS);
            if (engine::GameObject* content = orangery->Content()) {
                fade.SetLink(content->LifeToken());
            }
            return Utils::ToPromise(std::move(fade), true);
        })
        // A crop that could not be shown holds nothing up: it is cleared all the same.
        .Finally([self] {
            if (MapObjectOrangery* orangery = self.Get()) {
                orangery->DestroyContractContent();
            }
        })
        .Catch([](const std::exception_ptr&) {});
    CollectingPromise = collecting;
}

void MapObjectOrangery::DestroyContractContent()
{
    // With the promise gone, a load still under way no longer matches in OnCropArrived, so its
    // late crop is destroyed instead of shown.
    _contractContentPromise.reset();
    if (AbstractAnimationController* crop = _currentActiveContent.Get()) {
        engine::Object::Destroy(&crop->GetGameObject());
    }
    _currentActiveContent = {};
    _currentContract.reset();
}
