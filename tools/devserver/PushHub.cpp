/*
 * Keeps a list of weak references per channel and hands each published message to the subscribers
 * still alive. The hub never owns a subscriber, so entries of destroyed ones stay until a
 * subscribe or unsubscribe call sweeps that list.
 */
#include "tools/devserver/PushHub.h"

#include <algorithm>
#include <iterator>

namespace devserver {

namespace {

// Matches expired entries as well as the given subscriber, so each removal also clears out dead
// ones.
bool IsGoneOr(const std::weak_ptr<PushSubscriber>& entry, const PushSubscriber* subscriber)
{
    const auto live = entry.lock();
    return live == nullptr || live.get() == subscriber;
}

} // namespace

void PushHub::Subscribe(std::string_view channel, const std::shared_ptr<PushSubscriber>& subscriber)
{
    auto found = _channels.find(channel);
    if (found == _channels.end()) {
        found = _channels.emplace(std::string(channel), Subscribers()).first;
    }
    Subscribers& subscribers = found->second;
    // Must be asked before the erase below, which drops the subscriber's own entry too.
    // Subscribing again thus leaves one entry, moved to the end, and does not call _onSubscribed
    // again.
    const bool wasSubscribed = std::any_of(
        subscribers.begin(), subscribers.end(), [&](const auto& entry) { return entry.lock() == subscriber; });
    std::erase_if(subscribers, [&](const auto& entry) { return IsGoneOr(entry, subscriber.get()); });
    subscribers.push_back(subscriber);
    if (!wasSubscribed && _onSubscribed) {
        _onSubscribed(channel, *subscriber);
    }
}

void PushHub::Unsubscribe(std::string_view channel, const PushSubscriber* subscriber)
{
    const auto found = _channels.find(channel);
    if (found == _channels.end()) {
        return;
    }
    std::erase_if(found->second, [&](const auto& entry) { return IsGoneOr(entry, subscriber); });
    if (found->second.empty()) {
        _channels.erase(found);
    }
}

void PushHub::UnsubscribeAll(const PushSubscriber* subscriber)
{
    for (auto channel = _channels.begin(); channel != _channels.end();) {
        std::erase_if(channel->second, [&](const auto& entry) { return IsGoneOr(entry, subscriber); });
        // Erasing returns the next channel, which keeps the loop's iterator valid.
        channel = channel->second.empty() ? _channels.erase(channel) : std::next(channel);
    }
}

std::size_t PushHub::Publish(std::string_view channel, std::string_view message)
{
    const auto found = _channels.find(channel);
    if (found == _channels.end()) {
        return 0;
    }
    // Holding shared pointers keeps the subscribers alive through delivery, and Deliver may change
    // the channel's list without upsetting this loop.
    std::vector<std::shared_ptr<PushSubscriber>> live;
    for (const auto& entry : found->second) {
        if (auto subscriber = entry.lock()) {
            live.push_back(std::move(subscriber));
        }
    }
    for (const auto& subscriber : live) {
        subscriber->Deliver(message);
    }
    return live.size();
}

} // namespace devserver
