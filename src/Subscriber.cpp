/*
 * Guards two stored actions with one flag, so that they run in turn, starting with the subscribe
 * action.
 */
#include "Subscriber.h"

#include <utility>

Subscriber::Subscriber(std::function<void()> subscribeAction, std::function<void()> unsubscribeAction)
    : _subscribeAction(std::move(subscribeAction)), _unsubscribeAction(std::move(unsubscribeAction))
{
}

void Subscriber::Subscribe()
{
    if (_subscribed) {
        return;
    }
    // Set first, so a nested Subscribe inside the action does nothing.
    _subscribed = true;
    _subscribeAction();
}

void Subscriber::Unsubscribe()
{
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    _unsubscribeAction();
}
