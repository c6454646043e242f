#pragma once
// The message boxes of the community window: a title, a text and one green
// "ok" (or a green "yes" and a red "no") that closes the box.

#include <functional>
#include <string>
#include <vector>

class InfoScreen;
class WindowsController;

class InfoScreenCommunityExtensions {
public:
    InfoScreenCommunityExtensions() = delete;

    static InfoScreen* OfCommunityLevelLow(WindowsController& windows);
    static InfoScreen* OfCommunityAttentionEnter(WindowsController& windows);
    static InfoScreen* OfCommunityAttentionFull(WindowsController& windows);
    static InfoScreen* OfCommunityDeniedRequest(WindowsController& windows, const std::string& timeLeft);

    // A closable box of localisation keys with one green "ok"; null when refused.
    static InfoScreen* OfMessage(
        WindowsController& windows, const std::string& title, const std::string& text, const std::vector<std::string>& parameters = {});
    // A closable box with a green "yes" running `onYes` and a red "no" that only closes it.
    static InfoScreen* OfQuestion(
        WindowsController& windows, const std::string& title, const std::string& text, std::function<void()> onYes);
};
