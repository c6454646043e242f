#pragma once
// Which connections listen on which channel. Connections are held weakly, so a
// closed connection that did not unsubscribe is simply skipped and forgotten.

#include "tools/devserver/PushSubscriber.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

class PushHub {
public:
    using Subscribed = std::function<void(std::string_view channel, PushSubscriber& subscriber)>;

    // Told of every new subscription, after it is made.
    void SetOnSubscribed(Subscribed onSubscribed) { _onSubscribed = std::move(onSubscribed); }

    // Subscribing twice to one channel keeps one subscription.
    void Subscribe(std::string_view channel, const std::shared_ptr<PushSubscriber>& subscriber);
    void Unsubscribe(std::string_view channel, const PushSubscriber* subscriber);
    void UnsubscribeAll(const PushSubscriber* subscriber);

    // Hands the message to every live subscriber of the channel; returns how many.
    std::size_t Publish(std::string_view channel, std::string_view message);

private:
    using Subscribers = std::vector<std::weak_ptr<PushSubscriber>>;

    std::map<std::string, Subscribers, std::less<>> _channels;
    Subscribed _onSubscribed;
};

} // namespace devserver
