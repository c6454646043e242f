#pragma once
// Asks whether to delete a running buff. True once deleted, false when closed otherwise.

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
class UserBuff;

class WindowsController;

class BuffsRemoveActiveWindow : public AbstractWindow {
public:
    // Over the open windows; false at once when refused.
    static engine::Promise<bool> Of(std::shared_ptr<UserBuff> buff);
    // On the given controller; Game::Windows() for none.
    static engine::Promise<bool> Of(WindowsController* windows, std::shared_ptr<UserBuff> buff);

    void Init(std::shared_ptr<UserBuff> buff);
    void Close() override;

    std::string ClassName() const override { return "BuffsRemoveActiveWindow"; }
    engine::Promise<bool> Promise() const { return _promise; }

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> desc;
    engine::Handle<engine::Text> ask;
    engine::Handle<BuffCard> buffCard;
    engine::Handle<ButtonText> btnRemove;

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;

private:
    void Remove();

    std::shared_ptr<UserBuff> _buff;
    engine::Promise<bool> _promise;
};
