#pragma once
// What the reward-offer and return-reward windows share: a title, a text, a
// background, the upgrade character and a take button, and the hand-over that
// shows the granted items in the reward window and closes this window after it.

#include "Static/Items/ItemCount.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <functional>
#include <vector>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine
class ButtonText;
class WindowsController;

class RewardOfferWindowBase : public AbstractWindow {
public:
    static constexpr const char* BACK_PATH = "img/update_back";
    static constexpr const char* PERS_PATH = "map_anim/win_upgrade_pers_SkeletonData";

    void AddPers();

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> desc;
    engine::Handle<engine::Image> back;
    engine::Handle<engine::RectTransform> Pers;
    engine::Handle<ButtonText> takeBtn;

protected:
    void OnAwake() override;
    void LoadBack();
    // The take button's label "take_it" and its action.
    void SetTakeButton(std::function<void()> onTake);
    // The reward window of kind TYPE_REWARD with the items, on the controller
    // that opened the window (or the game's); the window, while it lives,
    // closes when that one does.
    static void ShowRewardThenClose(engine::Handle<RewardOfferWindowBase> self,
        const engine::Handle<WindowsController>& opener, const std::vector<ItemCount>& items);
};
