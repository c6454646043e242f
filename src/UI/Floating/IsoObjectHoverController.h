/*
 * Turns the touch controller's move events into a list of taken objects. OnMove keeps objects of
 * type T and writes them to LastHovered; the observer on that property runs OnHovered, which
 * applies the gate, the duplicate test and the condition before it publishes through LastAdded.
 * SetTarget connects this chain and Reset starts a new pass with an empty list.
 */
#pragma once
// The map objects of kind T that a drag from a panel passes over: once the
// drag has passed over the panel's own object (at once without one), each
// object under the finger is taken once, when the optional condition holds.
// The owner disposes it when the panel goes.

#include "Game.h"
#include "IsoEngine/IsoBaseTouchController.h"
#include "IsoEngine/IsoWorld.h"
#include "Map/MapBase.h"

#include "engine/core/Disposable.h"
#include "engine/core/Reactive.h"
#include "engine/scene/Handle.h"

#include <algorithm>
#include <functional>
#include <vector>

template <class T>
class IsoObjectHoverController {
public:
    using Condition = std::function<bool(T&)>;

    engine::ReactiveProperty<engine::Handle<T>> LastHovered;
    // Notifies even when the same object is set again.
    engine::ReactiveProperty<engine::Handle<T>> LastAdded;
    // The gate: while false, hovered objects other than the target are ignored.
    engine::ReactiveProperty<bool> IsActivated{false};
    Condition AddCondition;

    IsoObjectHoverController(T* target, Condition addCondition) : AddCondition(std::move(addCondition))
    {
        SetTarget(target);
    }
    ~IsoObjectHoverController() { Dispose(); }
    // Not copyable, since both subscriptions capture this.
    IsoObjectHoverController(const IsoObjectHoverController&) = delete;
    IsoObjectHoverController& operator=(const IsoObjectHoverController&) = delete;

    T* TargetObject() const { return _target.Get(); }

    void SetTarget(T* target)
    {
        _moveSubscription.Dispose();
        if (IsoBaseTouchController* touch = TouchController()) {
            _moveSubscription = touch->OnObjectMoveEvent.Subscribe([this](IsoObject* obj) { OnMove(obj); });
        }
        _target = target;
        // Remembered apart from the handle, so a target destroyed later is not mistaken for having
        // none, which would open the gate.
        _hasTarget = target != nullptr;
        if (!_hasTarget) {
            IsActivated.SetValue(true);
        }
        observer.Dispose();
        observer = LastHovered.SubscribeSkipFirst([this](const engine::Handle<T>& hovered) { OnHovered(hovered); });
        // Comes after the observer is connected, because Reset may feed in the object already
        // under the finger. An object taken during construction precedes any outside subscriber to
        // LastAdded.
        Reset();
    }

    void Reset()
    {
        activatedObjects.clear();
        IsActivated.SetValue(!_hasTarget);
        LastAdded.SetValue({});
        // Emptied so that the object under the finger counts as a new hover below. OnHovered
        // ignores the empty handle; subscribers to LastAdded must likewise expect one.
        LastHovered.SetValue({});
        if (IsoBaseTouchController* touch = TouchController()) {
            OnMove(touch->CurrentMoveOnObject());
        }
    }

    std::vector<T*> GetActivatedObjects() const
    {
        std::vector<T*> objects;
        for (const engine::Handle<T>& taken : activatedObjects) {
            if (T* object = taken.Get()) {
                objects.push_back(object);
            }
        }
        return objects;
    }

    void Dispose()
    {
        observer.Dispose();
        _moveSubscription.Dispose();
    }

private:
    static IsoBaseTouchController* TouchController()
    {
        MapBase* map = Game::Map();
        return map != nullptr ? map->TouchController.Get() : nullptr;
    }

    void OnMove(IsoObject* obj)
    {
        if (T* hovered = dynamic_cast<T*>(obj)) {
            LastHovered.SetValue(engine::Handle<T>(hovered));
        }
    }

    // With target A, passing over B, A, B and A takes A and then B: the first B meets a closed
    // gate, and the last A is already in the list. A opens the gate even if the condition then
    // refuses it.
    void OnHovered(const engine::Handle<T>& hovered)
    {
        T* x = hovered.Get();
        if (x == nullptr) {
            return;
        }
        if (!IsActivated.Value() && _hasTarget) {
            if (!(hovered == _target)) {
                return;
            }
            IsActivated.SetValue(true);
        }
        if (std::find(activatedObjects.begin(), activatedObjects.end(), hovered) != activatedObjects.end()) {
            return;
        }
        // A refused object is not recorded, so a later hover can try it again.
        if (AddCondition && !AddCondition(*x)) {
            return;
        }
        // Stored before the notification, so a subscriber that asks for the taken objects finds
        // this one among them.
        activatedObjects.push_back(hovered);
        LastAdded.SetValueAndForceNotify(hovered);
    }

    engine::Handle<T> _target;
    bool _hasTarget = false;
    std::vector<engine::Handle<T>> activatedObjects;
    engine::Disposable observer;
    engine::Disposable _moveSubscription;
};
