/*
 * A caller opens the window through OfItem, which hands the prize to Init; the public handles are
 * filled in OnAwake, before Init uses them.
 */
#pragma once
// Presents one reward of a finished flower week: its title, text and picture.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class Image;
class Text;
} // namespace engine
class ButtonText;
class Item;
class UserOfferFlowers;
class WindowsController;

class OfferFlowersWeekRewardWindow : public AbstractWindow {
public:
    // Returns null when there is no windows controller to open it in.
    static OfferFlowersWeekRewardWindow* OfItem(const UserOfferFlowers& offer, const Item& item);
    static OfferFlowersWeekRewardWindow* OfItem(WindowsController& windows, const UserOfferFlowers& offer, const Item& item);

    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Text> Desc;
    engine::Handle<engine::Image> Image;
    engine::Handle<ButtonText> BtnOk;

    // Both arguments are only read during the call; the window stores neither.
    void Init(const UserOfferFlowers& offer, const Item& item);

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;
};
