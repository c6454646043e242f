#pragma once
// The game's typed publish-and-subscribe bus. Listeners register per event class
// and hear only events of that exact class. Every call of listeners goes through
// the main-thread queue, so events may be raised from any thread; a second road
// queues events and hands them out on later frames, optionally within a budget.
// The class-wide operations act on the one bus that the game creates at start-up.

#include "Events/Event.h"
#include "Utils/Singleton.h"
#include "Utils/TypeName.h"

#include "engine/core/Disposable.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

class EventController : public Singleton<EventController> {
private:
    // Who a listener is: the same method bound to the same object, or the same
    // key chosen by the owner of a free callback, for the same event class.
    struct ListenerKey {
        std::type_index EventType;
        std::type_index OwnerType;
        std::uintptr_t Target;
        std::array<unsigned char, 2 * sizeof(void*)> Method{};

        auto operator<=>(const ListenerKey&) const = default;
    };

public:
    // A listener of events of class T, compared by identity (see ListenerKey).
    template <typename T>
    class EventDelegate {
    public:
        using Callback = std::function<void(const T&)>;

        template <typename Owner>
        EventDelegate(Owner* owner, void (Owner::*method)(const T&))
            : _key{typeid(T), typeid(Owner), reinterpret_cast<std::uintptr_t>(owner)}
            , _callback([owner, method](const T& event) { (owner->*method)(event); })
        {
            static_assert(sizeof(method) <= sizeof(_key.Method));
            std::memcpy(_key.Method.data(), &method, sizeof(method));
        }

        EventDelegate(const void* key, Callback callback)
            : _key{typeid(T), typeid(void), reinterpret_cast<std::uintptr_t>(key)}, _callback(std::move(callback))
        {
        }

    private:
        friend class EventController;
        ListenerKey _key;
        Callback _callback;
    };

    // Made by Singleton's Create; public only for the scene's AddComponent.
    EventController() = default;

    // Warn when an event finds no listeners.
    static inline std::atomic<bool> LogNoListeners = false;
    // Spread the queue's drain over frames: at most one frame duration of budget per event.
    bool LimitQueueProcesing = false;
    float QueueProcessTime = 0.0f;

    template <typename T>
    static void AddListener(const EventDelegate<T>& listener)
    {
        Bus().Add(listener._key, MakeWrapper(listener), false);
    }

    // A listener that is already registered stays as it was (permanent or one-shot).
    template <typename T>
    static void AddListenerOnce(const EventDelegate<T>& listener)
    {
        Bus().Add(listener._key, MakeWrapper(listener), true);
    }

    template <typename T>
    static void RemoveListener(const EventDelegate<T>& listener)
    {
        Bus().Remove(listener._key);
    }

    template <typename T>
    static bool HasListener(const EventDelegate<T>& listener)
    {
        return Bus().Has(listener._key);
    }

    // On the main thread the listeners run before this returns; from another
    // thread they run on the main thread during the next frame.
    // An event seen through a reference to one of its bases is refused with
    // std::invalid_argument: a copy of the base would reach the wrong listeners.
    template <typename E>
    static void TriggerEvent(E&& event)
    {
        Bus().Trigger(MakeShared(std::forward<E>(event)));
    }

    static void RemoveAll();

    // Keeps the event for a later drain when its class has listeners now.
    template <typename E>
    bool QueueEvent(E&& event)
    {
        return Enqueue(MakeShared(std::forward<E>(event)));
    }

    // The per-frame drain of the queue; `frameDelta` is the last frame's duration in seconds.
    void DrainQueue(float frameDelta);
    // At application quit: forget every listener and every queued event.
    void OnApplicationQuit();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    using Wrapper = std::function<void(const Event&)>;
    using WrapperPtr = std::shared_ptr<const Wrapper>;
    // Never changed once made: a trigger keeps the chain it took.
    using Chain = std::shared_ptr<const std::vector<WrapperPtr>>;

    template <typename T>
    static WrapperPtr MakeWrapper(const EventDelegate<T>& listener)
    {
        return std::make_shared<const Wrapper>(
            [callback = listener._callback](const Event& event) { callback(static_cast<const T&>(event)); });
    }

    template <typename E>
    static std::shared_ptr<const Event> MakeShared(E&& event)
    {
        using T = std::remove_cvref_t<E>;
        static_assert(std::is_base_of_v<Event, T>, "events derive from Event");
        if (typeid(event) != typeid(T)) {
            throw std::invalid_argument("[EventController] Raise " + FullTypeName(typeid(event)) + " as its own class");
        }
        return std::make_shared<const T>(std::forward<E>(event));
    }

    static EventController& Bus();

    void Add(const ListenerKey& key, WrapperPtr wrapper, bool once);
    void Remove(const ListenerKey& key);
    bool Has(const ListenerKey& key) const;
    void Trigger(const std::shared_ptr<const Event>& event);
    bool Enqueue(std::shared_ptr<const Event> event);
    std::shared_ptr<const Event> TakeQueued();

    Chain ChainOf(std::type_index type) const;
    void RemoveFromChain(std::type_index type, const WrapperPtr& wrapper);
    void DropOnceListeners(std::type_index type, const std::vector<WrapperPtr>& called);

    engine::Disposable _quitSubscription;
    mutable std::mutex _lock;
    std::deque<std::shared_ptr<const Event>> _eventQueue;
    std::unordered_map<std::type_index, Chain> _delegates;
    std::map<ListenerKey, WrapperPtr> _delegateLookup;
    std::map<const Wrapper*, ListenerKey> _onceLookups;
};
