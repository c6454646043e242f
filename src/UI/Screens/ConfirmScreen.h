#pragma once
// A two-button confirmation on the message box: the red confirm button first,
// the green cancel button second; each closes the box and then runs its action.

#include <functional>
#include <string>

class ConfirmScreen {
public:
    ConfirmScreen() = delete;

    // Title, message and the two captions are localisation keys.
    static void Of(const std::string& title, const std::string& message, std::function<void()> confirm,
        std::function<void()> cancel, const std::string& confirmText = "yes", const std::string& cancelText = "no");
};
