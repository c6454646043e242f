#pragma once
// The buffs store: the running buffs above, the stored ones and the empty
// store places below, each a card. A stored card opens its activate window,
// a running one its remove window; in replace mode a stored card is handed to
// the caller instead. Buffs that run out leave within a second.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class BasicButton;
class BuffCard;
class ItemBuff;
class UserBuff;

class WindowsController;

class BuffsStoreWindow : public AbstractWindow {
public:
    using ReplaceCallback = std::function<void(const std::shared_ptr<ItemBuff>&)>;
    static constexpr const char* EMPTY_CARD_TEMPLATE = "Windows/Buffs/BuffEmptyCard";
    static constexpr const char* SHINE_TEMPLATE = "Windows/Buffs/BuffShine";
    static constexpr const char* SHINE_ACTIVE = "activ";

    // Over the open windows; plain mode without a callback.
    static void Of(ReplaceCallback onReplaceCallback = nullptr);
    // On the given controller; Game::Windows() for none.
    static void Of(WindowsController* windows, ReplaceCallback onReplaceCallback);

    void Init(ReplaceCallback onReplaceCallback);
    void RefreshBuffs();
    void Close() override;

    std::string ClassName() const override { return "BuffsStoreWindow"; }

    // The stored cards, in place order.
    const std::vector<engine::Handle<BuffCard>>& StoreBuffs() const { return allStore; }
    BasicButton* buttonClose() const { return btnClose; }

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> activeTitle;
    engine::Handle<engine::Text> storeTitle;
    engine::Handle<engine::GameObject> activeContainer;
    engine::Handle<engine::GameObject> storeContainer;
    engine::Handle<engine::GameObject> emptyActive;
    engine::Handle<engine::GameObject> shineContainer;
    BasicButton* btnInfo = nullptr;
    BasicButton* btnClose = nullptr;
    std::vector<engine::Handle<engine::GameObject>> allCards;
    std::vector<engine::Handle<BuffCard>> allActive;
    std::vector<engine::Handle<engine::GameObject>> allShine;
    std::vector<engine::Handle<BuffCard>> allStore;
    ReplaceCallback OnReplaceCallback;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void OnTick();
    void OnSelectCard(const std::shared_ptr<ItemBuff>& buff);
    void OnSelectActiveCard(const std::shared_ptr<UserBuff>& buff);
    // A card at its place in a row of `count`.
    BuffCard* AddCard(engine::GameObject& container, std::size_t index, std::size_t count);
    void AddShine(std::size_t count);

    engine::Disposable _timer;
    engine::Disposable _info;
};
