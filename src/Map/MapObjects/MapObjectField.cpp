/*
 * Ties a field's production slot to the crop shown on it. A repeating timer calls UpdateState,
 * which gets the crop's visual from RefreshContractContent and passes it the slot's progress;
 * planting and harvesting play their animations on the same visual. Loading is asynchronous, so
 * three members move together: the contract, the load promise and the live visual.
 * RefreshContractContent starts a load, OnCropVisualLoaded accepts or discards its result, and
 * DestroyContractContent clears all three. A second timer, run on the player's own map, removes a
 * field whose time of use is over once it holds no crop.
 */
#include "Map/MapObjects/MapObjectField.h"

#include "Core/Sound/SoundManager.h"
#include "Events/EventController.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/MapBase.h"
#include "Map/MapObjectPanels.h"
#include "Static/Contracts/Contract.h"
#include "Static/Items/Item.h"
#include "User/Buffs/UserBuffs.h"
#include "User/Map/Production/UserMapObjectField.h"
#include "User/Map/UserMap.h"
#include "User/Offers/UserOfferBuyAnimalFood.h"
#include "User/UserData.h"
#include "Utils/AnimationController/FieldAnimationController.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"

#include <stdexcept>

void MapObjectField::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObjectProductionAbstract::Init(size, container);
    // The callbacks hold a handle instead of this, so one that fires after the field is gone finds
    // null and does nothing.
    engine::Handle<MapObjectField> self(this);
    auto update = [self] {
        if (MapObjectField* field = self.Get()) {
            field->UpdateState();
        }
    };
    _growthTimer = engine::FrameStreams::Interval(TIMER_INTERVAL, update);
    // Brings the first update forward to the next frame, so the crop need not wait a whole
    // TIMER_INTERVAL to appear.
    Utils::NextFrame().Then(update);
    if (EventController::Instance() != nullptr) {
        EventController::AddListener(EventController::EventDelegate<UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>>(
            this, &MapObjectField::OnOfferAnimalUpdate));
        // Remembers that the listener was really added, so OnDestroy removes it only in that case.
        _offerListening = true;
    }
}

void MapObjectField::UpdateAfterContent()
{
    MapObjectProductionAbstract::UpdateAfterContent();
    CheckOfferFieldBoost();
}

void MapObjectField::CheckOfferFieldBoost() { CheckSpeedUpOffer(OfferFieldBoost, IsOwnMap()); }

void MapObjectField::OnOfferAnimalUpdate(const UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>& event)
{
    TakeUpdatedSpeedUpOffer(OfferFieldBoost, event.Offer, IsOwnMap());
}

// Taps are ignored during a harvest and on other players' maps. An active slot opens the process
// panel, otherwise the planting panel opens; a zero or negative needPage means page 0.
void MapObjectField::OnClick(int needPage)
{
    if (IsCollecting() || !IsOwnMap()) {
        return;
    }
    MapObject::OnClick();
    const UserMapObjectProduction* model = ProductionModel();
    if (model != nullptr && model->GetCurrentActiveSlot() != nullptr) {
        MapObjectPanels::Instance().OpenVariablePanel(*this, "FieldProcess");
    } else {
        MapObjectPanels::Instance().OpenVariablePanel(*this, "Planting", needPage > 0 ? needPage : 0);
    }
}

bool MapObjectField::RunContract(std::shared_ptr<::Contract> contract, UserMapObjectSlot* slot)
{
    // Keeps a reference of its own, because the parameter is moved into the base call and the
    // buffs need the contract afterwards. Sound, animation and buffs follow only a contract that
    // the base accepted.
    const std::shared_ptr<::Contract> planted = contract;
    if (!MapObjectProductionAbstract::RunContract(std::move(contract), slot)) {
        return false;
    }
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundCollectPlant();
    }
    PlayStart();
    if (planted != nullptr && Game::User != nullptr && Game::User->Buffs != nullptr) {
        Game::User->Buffs->OnFieldPlant(*this, *planted);
    }
    return true;
}

bool MapObjectField::CollectContract(UserMapObjectSlot* slot)
{
    // The crop is taken before an expired field goes, so a refused harvest
    // leaves both the field and its crop in place.
    const bool usedUp = IsUsedUp();
    if (!MapObjectProductionAbstract::CollectContract(slot)) {
        return false;
    }
    // Stops the one-second check so that it cannot remove the field as well. UpdateByUserMapObject
    // is where a new check is started.
    _endUseTimer.Dispose();
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundPlant();
    }
    if (usedUp) {
        UserMapObject->Remove(true, std::nullopt, true);
    } else {
        PlayCollect();
    }
    return true;
}

void MapObjectField::UpdateByUserMapObject(
    std::shared_ptr<::UserMapObject> userMapObject, bool changeContainerPosition, bool needRender)
{
    MapObjectProductionAbstract::UpdateByUserMapObject(std::move(userMapObject), changeContainerPosition, needRender);
    // The old check is stopped first, as this method can run many times for one field. It is
    // started again only on the player's own map, so visitors never remove a field.
    _endUseTimer.Dispose();
    if (IsOwnMap()) {
        engine::Handle<MapObjectField> self(this);
        _endUseTimer = engine::FrameStreams::Interval(1.0f, [self] {
            if (MapObjectField* field = self.Get()) {
                field->UpdateEndTimer();
            }
        });
    }
    // The crop's visual is dropped when the new model has no slot or its first slot holds no
    // contract; otherwise the old crop would stay on an empty field.
    const auto* field = dynamic_cast<const UserMapObjectField*>(UserMapObject.get());
    if (field != nullptr && (field->Slots.empty() || !field->Slots.front()->HasContract())) {
        DestroyContractContent();
    }
}

void MapObjectField::UpdateState()
{
    RefreshPlaceholder();
    const UserMapObjectSlot* slot = GetCompleteOrActiveSlot();
    if (slot == nullptr) {
        return;
    }
    // The progress is read now and carried into the callback as a plain number, so the callback
    // does not touch a slot that may have changed by then.
    const int progress = slot->GetProgress();
    engine::Promise<CropVisual> loading = RefreshContractContent();
    // A live visual takes the progress at once; otherwise it is applied when the load finishes. A
    // failed load is swallowed here, since the next timer tick calls this method again.
    if (_currentActiveContent.IsAlive()) {
        ShowProgress(progress);
        return;
    }
    engine::Handle<MapObjectField> self(this);
    loading.Then(
        [self, progress](const CropVisual&) {
            if (const MapObjectField* field = self.Get()) {
                field->ShowProgress(progress);
            }
        },
        [](const std::exception_ptr&) {});
}

void MapObjectField::ShowProgress(int progress) const
{
    if (FieldAnimationController* visual = _currentActiveContent.Get()) {
        visual->SetProgress(static_cast<float>(progress));
    }
}

void MapObjectField::PlayStart()
{
    engine::Handle<MapObjectField> self(this);
    RefreshContractContent().Then(
        [self](const CropVisual& visual) {
            MapObjectField* field = self.Get();
            if (field == nullptr) {
                return;
            }
            GameLogger::debug("RefreshContractContent " + field->ToString());
            if (FieldAnimationController* controller = visual.Get()) {
                controller->PlayStart();
            }
            // Sets the progress right after the start animation is triggered, without waiting for
            // the timer.
            field->UpdateState();
        },
        [](const std::exception_ptr&) {});
}

// Works on the crop still on display: while the load promise is kept, RefreshContractContent
// returns it without looking at the slot, so the visual is found even if the harvest has emptied
// the slot. The order of the chain matters: Finally clears the crop after success and failure
// alike, and the closing Catch keeps an animation or load error out of CollectingPromise.
void MapObjectField::PlayCollect()
{
    engine::Handle<MapObjectField> self(this);
    CollectingPromise = RefreshContractContent()
                            .Then([](const CropVisual& visual) {
                                FieldAnimationController* controller = visual.Get();
                                return controller != nullptr ? controller->PlayCollect() : engine::Promise<void>::Resolved();
                            })
                            .Finally([self] {
                                if (MapObjectField* field = self.Get()) {
                                    field->DestroyContractContent();
                                }
                            })
                            .Catch([](const std::exception_ptr&) {});
}

// Clearing the promise along with the visual also disowns a load still under way: when it arrives
// its id no longer matches, and OnCropVisualLoaded destroys it. The next refresh then starts from
// nothing.
void MapObjectField::DestroyContractContent()
{
    _currentActiveContract.reset();
    _contractContentPromise.reset();
    if (FieldAnimationController* visual = _currentActiveContent.Get()) {
        engine::Object::Destroy(&visual->GetGameObject());
    }
    _currentActiveContent = {};
}

engine::Promise<MapObjectField::CropVisual> MapObjectField::RefreshContractContent()
{
    // One load serves all callers. The promise stays after it has resolved, so timer ticks and
    // animations get the same visual until DestroyContractContent or a failed load clears it.
    if (_contractContentPromise.has_value()) {
        return *_contractContentPromise;
    }
    const UserMapObjectSlot* slot = GetCompleteOrActiveSlot();
    if (slot == nullptr) {
        DestroyContractContent();
        return engine::Promise<CropVisual>::Resolved(CropVisual());
    }
    if (_currentActiveContent.IsAlive() && _currentActiveContract == slot->Contract.Value()) {
        return engine::Promise<CropVisual>::Resolved(_currentActiveContent);
    }
    _currentActiveContract = slot->Contract.Value();
    engine::Promise<CropVisual> loading;
    // Stored before the loading starts, so a call made in the meantime joins this load instead of
    // creating a second crop.
    _contractContentPromise = loading;
    engine::Handle<MapObjectField> self(this);
    // Waits for the field's own content, because LoadCropVisual picks the parent object from it.
    LoadContentPromise.Then([self, loading] {
        if (MapObjectField* field = self.Get()) {
            field->LoadCropVisual(loading);
        }
    });
    return loading;
}

void MapObjectField::LoadCropVisual(engine::Promise<CropVisual> loading)
{
    MapBase* map = Container();
    const std::optional<ItemCount> result = _currentActiveContract != nullptr ? _currentActiveContract->Result() : std::nullopt;
    const std::shared_ptr<Item> item = result.has_value() ? result->GetItem() : nullptr;
    if (Disposed || map == nullptr || item == nullptr) {
        return;
    }
    // The asset is named after the model of the item the contract produces: a ModelId of "wheat"
    // would give "Grass/object_wheat".
    const std::string path = "Grass/object_" + item->ModelId;
    // Without art of its own the field shows its crop over its placeholder.
    engine::GameObject* parent = Content() != nullptr ? Content() : &GetGameObject();
    engine::Handle<MapObjectField> self(this);
    map->AssetManagerLocal.Create<FieldAnimationController>(path, parent).Then(
        [self, loading, path](const CropVisual& visual) {
            if (MapObjectField* field = self.Get()) {
                field->OnCropVisualLoaded(loading, visual, path);
            } else if (FieldAnimationController* orphan = visual.Get()) {
                // The field went away during the load, so nobody else would take the new object
                // and it is destroyed here.
                engine::Object::Destroy(&orphan->GetGameObject());
            }
        });
}

void MapObjectField::OnCropVisualLoaded(
    engine::Promise<CropVisual> loading, const CropVisual& visual, const std::string& path)
{
    // Compares promise ids to tell whether this load is still the one the field waits for. If the
    // crop was cleared and another load begun, the late visual must not replace the newer one.
    const bool current = _contractContentPromise.has_value() && _contractContentPromise->Id() == loading.Id();
    if (FieldAnimationController* controller = visual.Get()) {
        if (!current) {
            engine::Object::Destroy(&controller->GetGameObject());
            return;
        }
        // Set before the promise is resolved, so that callbacks such as the one in PlayStart
        // already find the visual alive when they call UpdateState.
        _currentActiveContent = visual;
        if (loading.IsPending()) {
            loading.Resolve(visual);
        }
        return;
    }
    const std::string text = "field object '" + path + "' not loaded";
    GameLogger::debug(text);
    // A failed load is not kept: the next refresh tries again.
    if (current) {
        _contractContentPromise.reset();
        _currentActiveContract.reset();
    }
    if (loading.IsPending()) {
        loading.Reject(std::make_exception_ptr(std::runtime_error(text)));
    }
}

UserMapObjectSlot* MapObjectField::GetCompleteOrActiveSlot() const
{
    const UserMapObjectProduction* model = ProductionModel();
    return model != nullptr ? model->GetCurrentActiveOrCompletedSlot() : nullptr;
}

// Runs each second on the player's own map. Once the time of use is over the check stops for good:
// an empty field is removed at once, while one with a crop stays until CollectContract takes the
// crop and removes it.
void MapObjectField::UpdateEndTimer()
{
    if (!IsOwnMap() || !IsUsedUp()) {
        return;
    }
    _endUseTimer.Dispose();
    if (!HaveContract()) {
        UserMapObject->Remove(true, std::nullopt, true);
    }
}

// The listener was registered with a bare this, so it has to be removed before the object goes.
// The event controller may already be gone at shutdown, hence the second test.
void MapObjectField::OnDestroy()
{
    if (_offerListening && EventController::Instance() != nullptr) {
        EventController::RemoveListener(EventController::EventDelegate<UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>>(
            this, &MapObjectField::OnOfferAnimalUpdate));
    }
    _offerListening = false;
    _growthTimer.Dispose();
    _endUseTimer.Dispose();
    MapObjectProductionAbstract::OnDestroy();
}

bool MapObjectField::IsOwnMap() const
{
    return UserMapObject != nullptr && UserMapObject->UserMap != nullptr && UserMapObject->UserMap->IsOwnerCurrent();
}

// A field without a use timer never counts as used up, whatever time left it reports.
bool MapObjectField::IsUsedUp() const
{
    const UserMapObjectProduction* model = ProductionModel();
    return model != nullptr && model->HaveTimerToUse() && model->GetEndUseTimeLeft() == 0;
}
