/*
 * Listeners are kept in one immutable chain per event class, and adding or removing one swaps in a
 * changed copy. Trigger takes the current chain under the lock and calls it after letting go, so
 * listeners may use the bus themselves. Queued events wait in a deque until Update drains them
 * through the same Trigger. The lookup by key finds duplicates and removals, the one-shot lookup
 * marks wrappers to drop after a call, and both must change together with the chains.
 */
#include "Events/EventController.h"

#include "Game.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

void EventController::Awake()
{
    // The callback captures this, so OnDestroy has to dispose of the subscription.
    _quitSubscription = Game::ApplicationQuit.Subscribe([this] { OnApplicationQuit(); });
}

void EventController::Update() { DrainQueue(engine::Time::DeltaTime()); }

void EventController::OnDestroy() { _quitSubscription.Dispose(); }

void EventController::RemoveAll()
{
    EventController& bus = Bus();
    std::lock_guard lock(bus._lock);
    bus._delegates.clear();
    bus._delegateLookup.clear();
    bus._onceLookups.clear();
}

void EventController::DrainQueue(float frameDelta)
{
    float spent = 0.0f;
    // Without the limit the loop runs until the queue is empty, including events that listeners
    // queue meanwhile. With it, each event costs one frame duration: a budget of 0.05 and frames
    // of 0.02 let three events through, as spent goes 0, 0.02, 0.04 and stops at 0.06. A budget of
    // 0 still lets one through.
    while (!LimitQueueProcesing || spent <= QueueProcessTime) {
        std::shared_ptr<const Event> event = TakeQueued();
        if (!event) {
            return;
        }
        Trigger(event);
        if (LimitQueueProcesing) {
            spent += frameDelta;
        }
    }
}

void EventController::OnApplicationQuit()
{
    // RemoveAll takes the lock itself and the mutex is not recursive, so it must finish before the
    // lock is taken here.
    RemoveAll();
    std::lock_guard lock(_lock);
    _eventQueue.clear();
}

EventController& EventController::Bus()
{
    EventController* bus = Instance();
    if (bus == nullptr) {
        throw std::logic_error("[EventController] The event bus has not been created");
    }
    return *bus;
}

void EventController::Add(const ListenerKey& key, WrapperPtr wrapper, bool once)
{
    std::lock_guard lock(_lock);
    if (_delegateLookup.contains(key)) {
        return;
    }
    _delegateLookup.emplace(key, wrapper);
    if (once) {
        _onceLookups.emplace(wrapper.get(), key);
    }
    Chain current = ChainOf(key.EventType);
    // The chain is copied, not extended, because a running trigger may still be walking the old
    // one.
    auto next = current ? std::make_shared<std::vector<WrapperPtr>>(*current) : std::make_shared<std::vector<WrapperPtr>>();
    next->push_back(std::move(wrapper));
    _delegates[key.EventType] = std::move(next);
}

void EventController::Remove(const ListenerKey& key)
{
    std::lock_guard lock(_lock);
    auto found = _delegateLookup.find(key);
    if (found == _delegateLookup.end()) {
        return;
    }
    // This copy keeps the wrapper alive past the erase below, as its address is the key in
    // _onceLookups.
    WrapperPtr wrapper = found->second;
    RemoveFromChain(key.EventType, wrapper);
    _delegateLookup.erase(found);
    // A one-shot listener removed by hand must not be taken for a live one later.
    _onceLookups.erase(wrapper.get());
}

bool EventController::Has(const ListenerKey& key) const
{
    std::lock_guard lock(_lock);
    return _delegateLookup.contains(key);
}

void EventController::Trigger(const std::shared_ptr<const Event>& event)
{
    const Event& raised = *event;
    // typeid on a reference to a polymorphic object gives the run-time class, which is what
    // listeners are filed under.
    std::type_index type = typeid(raised);
    Chain chain;
    {
        std::lock_guard lock(_lock);
        chain = ChainOf(type);
    }
    if (!chain) {
        if (LogNoListeners) {
            engine::Log::Write(engine::LogLevel::Warning, "Event: " + FullTypeName(typeid(raised)) + " has no listeners");
        }
        return;
    }
    // The lambda shares ownership of chain and event, so both last until a delayed call. A
    // listener removed after the chain was taken still hears this event.
    Game::ExecuteOnMainThread([chain, event] {
        for (const WrapperPtr& wrapper : *chain) {
            (*wrapper)(*event);
        }
    });
    DropOnceListeners(type, *chain);
}

bool EventController::Enqueue(std::shared_ptr<const Event> event)
{
    const Event& queued = *event;
    std::type_index type = typeid(queued);
    {
        std::lock_guard lock(_lock);
        // RemoveFromChain erases empty chains, so an entry here means at least one listener.
        if (_delegates.contains(type)) {
            _eventQueue.push_back(std::move(event));
            return true;
        }
    }
    if (LogNoListeners) {
        engine::Log::Write(engine::LogLevel::Warning,
            "EventManager: QueueEvent failed due to no listeners for event: " + FullTypeName(typeid(queued)));
    }
    return false;
}

std::shared_ptr<const Event> EventController::TakeQueued()
{
    std::lock_guard lock(_lock);
    if (_eventQueue.empty()) {
        return nullptr;
    }
    std::shared_ptr<const Event> event = std::move(_eventQueue.front());
    _eventQueue.pop_front();
    return event;
}

// Callers must already hold _lock; the same goes for RemoveFromChain.
EventController::Chain EventController::ChainOf(std::type_index type) const
{
    auto found = _delegates.find(type);
    return found == _delegates.end() ? nullptr : found->second;
}

void EventController::RemoveFromChain(std::type_index type, const WrapperPtr& wrapper)
{
    Chain current = ChainOf(type);
    if (!current) {
        return;
    }
    auto next = std::make_shared<std::vector<WrapperPtr>>(*current);
    auto last = std::find(next->rbegin(), next->rend(), wrapper);
    if (last != next->rend()) {
        // A reverse iterator's base lies one element further on, hence the step. In A, B, C with B
        // found, base() is at C and next(last).base() at B.
        next->erase(std::next(last).base());
    }
    if (next->empty()) {
        _delegates.erase(type);
    } else {
        _delegates[type] = std::move(next);
    }
}

// Only the one-shot listeners of the chain that was called: one added meanwhile
// (by a listener, or by the main thread while another thread triggers) has not
// heard this event yet and keeps its registration.
void EventController::DropOnceListeners(std::type_index type, const std::vector<WrapperPtr>& called)
{
    std::lock_guard lock(_lock);
    for (const WrapperPtr& wrapper : called) {
        auto once = _onceLookups.find(wrapper.get());
        if (once == _onceLookups.end()) {
            continue;
        }
        RemoveFromChain(type, wrapper);
        // The key lives inside the _onceLookups entry, so it is used here before that entry is
        // erased.
        _delegateLookup.erase(once->second);
        _onceLookups.erase(once);
    }
}
