#pragma once
// The languages of the game, one button each with a tick on the player's
// preferred one; choosing one stores it as the preference and switches the
// interface to it.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "Network/Sockets/AliveGuard.h"

#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class ScrollRect;
class Text;
} // namespace engine

class SettingsLanguageWindow : public AbstractWindow {
public:
    static constexpr const char* LANGUAGE_BUTTON = "Windows/SettingsLanguageButton";

    // Null when the controller refuses it.
    static SettingsLanguageWindow* Of();

    void Init();
    // One button per language of the catalogue, in its order.
    void CreateContent();
    void ScrollUp();
    void ScrollDown();
    void OnLangChoose(const std::string& lang);
    void CloseWindow();
    void PlaySoundClickNavi();

    engine::ScrollRect* ScrollView() const { return scrollRect.Get(); }

    float scrollSpeed = 1000;

protected:
    void OnAwake() override;

private:
    // Keeps the scroll view off its very ends, so the glide is not stopped there at once.
    void Scroll(float velocityY);

    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::GameObject> buttonsContent;
    engine::Handle<engine::Text> header;
    AliveGuard _alive;
};
