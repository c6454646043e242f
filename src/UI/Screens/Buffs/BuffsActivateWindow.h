#pragma once
// Asks what to do with a stored buff: activate it (for crystals when every
// active place is used) or delete it. Its answer is true once either is done;
// closing it otherwise leaves the answer pending.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>

namespace engine {
class Text;
} // namespace engine
class BasicButton;
class BuffCard;
class ButtonDoubleTextIcon;
class ButtonText;
class ItemBuff;

class WindowsController;

class BuffsActivateWindow : public AbstractWindow {
public:
    // Over the open windows; false at once when refused.
    static engine::Promise<bool> Of(std::shared_ptr<ItemBuff> buff);
    // On the given controller; Game::Windows() for none.
    static engine::Promise<bool> Of(WindowsController* windows, std::shared_ptr<ItemBuff> buff);

    void Init(std::shared_ptr<ItemBuff> buff);

    std::string ClassName() const override { return "BuffsActivateWindow"; }

    BasicButton* buttonActivate() const;
    BasicButton* buttonRemove() const;
    BasicButton* buttonClose() const { return btnClose; }

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> desc;
    engine::Handle<engine::Text> ask;
    engine::Handle<BuffCard> buffCard;
    engine::Handle<ButtonText> btnActivate;
    engine::Handle<ButtonDoubleTextIcon> btnActivatePay;
    engine::Handle<ButtonText> btnRemove;
    BasicButton* btnClose = nullptr;
    std::shared_ptr<ItemBuff> Buff;
    engine::Promise<bool> Promise;

protected:
    void OnAwake() override;

private:
    void Activate();
    void Remove();
};
