#pragma once
// A won buff finds its places full: replace a stored buff with it, buy a place
// for it, or throw it away. Closing it otherwise throws the buff away in store
// mode and answers false in active mode.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>

namespace engine {
class Text;
} // namespace engine
class BuffCard;
class ButtonDoubleTextIcon;
class ButtonText;
class ItemBuff;

class WindowsController;

class BuffsStoreFullWindow : public AbstractWindow {
public:
    // False at once when refused.
    static engine::Promise<bool> Of(std::shared_ptr<ItemBuff> buff, bool isActiveStore);
    // On the given controller; Game::Windows() for none.
    static engine::Promise<bool> Of(WindowsController* windows, std::shared_ptr<ItemBuff> buff, bool isActiveStore);

    void Init(std::shared_ptr<ItemBuff> buff, bool isActiveStore);
    void Close() override;

    std::string ClassName() const override { return "BuffsStoreFullWindow"; }

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> desc;
    engine::Handle<BuffCard> buffCard;
    engine::Handle<ButtonText> btnToStoreChange;
    engine::Handle<ButtonDoubleTextIcon> btnToStorePay;
    engine::Handle<ButtonText> btnRemove;

protected:
    void OnAwake() override;

private:
    void OnReplace();
    void OnPay();
    void Remove();
    void Finish();

    engine::Promise<bool> _promise;
    bool _isActiveStore = false;
    std::shared_ptr<ItemBuff> _buff;
};
