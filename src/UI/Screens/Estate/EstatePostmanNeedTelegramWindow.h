#pragma once
// A helicopter contract short of telegrams: the telegrams it needs against
// those owned, and a button that takes the player to the estate postman, who
// brings them (home to the farm first when the player is elsewhere).

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine
class ButtonText;
class ItemCountView;
class WindowsController;

class EstatePostmanNeedTelegramWindow : public AbstractWindow {
public:
    static constexpr const char* ESTATE_POSTMAN_PATH = "img/estate2/postman/";
    static constexpr const char* ESTATE_POSTMAN_PORTRAIT_PATH = "img/estate2/postman/beggar_postman_popup";
    static constexpr const char* BG_IMAGE = "img/decor_reward/bg_img_1";
    // Seconds the camera takes to the postman.
    static constexpr float FOCUS_TIME = 0.3f;

    // Null when there is no window controller or the window is refused.
    static EstatePostmanNeedTelegramWindow* Of(int needTelegrams);
    static EstatePostmanNeedTelegramWindow* Of(WindowsController* windows, int needTelegrams);

    void Init(int needTelegrams);
    void GoToPostman();

    std::string ClassName() const override { return "EstatePostmanNeedTelegramWindow"; }

    engine::Handle<engine::Text> _titleText;
    engine::Handle<engine::Text> _descText;
    engine::Handle<engine::Image> _postmanPortraitImage;
    engine::Handle<engine::Image> _bgImage;
    engine::Handle<ItemCountView> _needTelegramsItemCount;
    ButtonText* _goToPostmanButton = nullptr;

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;

private:
    // The camera moves to the home farm's postman, then taps him; nothing without him.
    static void FocusPostman();
};
