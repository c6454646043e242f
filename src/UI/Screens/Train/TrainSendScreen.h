#pragma once
// The confirmation shown before the train is sent off with incomplete wagons.
// This least form has no window yet: it logs the request and confirms nothing,
// so the train stays; the train screens' Part brings the window.

#include <functional>

class UserTrainOrders;

class TrainSendScreen {
public:
    TrainSendScreen() = delete;

    // Opens the confirmation; `onConfirm` runs when the player confirms.
    static void Of(UserTrainOrders& train, std::function<void()> onConfirm);
};
