#pragma once
// A switch between two actions: Subscribe runs the first once, Unsubscribe the
// second once, and repeating either does nothing until the other has run.

#include <functional>

class Subscriber {
public:
    Subscriber(std::function<void()> subscribeAction, std::function<void()> unsubscribeAction);

    void Subscribe();
    void Unsubscribe();
    bool Subscribed() const { return _subscribed; }

private:
    bool _subscribed = false;
    std::function<void()> _subscribeAction;
    std::function<void()> _unsubscribeAction;
};
