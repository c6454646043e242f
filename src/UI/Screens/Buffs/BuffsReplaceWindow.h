#pragma once
// Confirms giving up a stored buff for a new one. True once replaced, false when closed otherwise.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>

namespace engine {
class Text;
} // namespace engine
class BuffCard;
class ButtonText;
class ItemBuff;

class WindowsController;

class BuffsReplaceWindow : public AbstractWindow {
public:
    // `changed` is the stored buff given up, `hold` the new one kept; false at once when refused.
    static engine::Promise<bool> Of(std::shared_ptr<ItemBuff> changed, std::shared_ptr<ItemBuff> hold);
    // On the given controller; Game::Windows() for none.
    static engine::Promise<bool> Of(WindowsController* windows, std::shared_ptr<ItemBuff> changed, std::shared_ptr<ItemBuff> hold);

    void Init(std::shared_ptr<ItemBuff> changed, std::shared_ptr<ItemBuff> hold);
    void Close() override;

    std::string ClassName() const override { return "BuffsReplaceWindow"; }

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> holdDesc;
    engine::Handle<engine::Text> changeDesc;
    engine::Handle<ButtonText> btnReplace;
    engine::Handle<BuffCard> holdCard;
    engine::Handle<BuffCard> changedCard;
    engine::Promise<bool> Promise;

protected:
    void OnAwake() override;

private:
    void Replace();

    std::shared_ptr<ItemBuff> _changed;
    std::shared_ptr<ItemBuff> _hold;
};
