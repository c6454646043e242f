#pragma once
// The restorer's orders window: the item orders and the object orders, the
// player's amount of the paying item and the time until the orders renew. A
// row's button carries its order out, or opens the restorer's help when the
// player cannot pay. At the time mark the window asks for new orders behind
// its loader; answers whose mark has passed already are asked again only after
// a pause that grows with each such answer.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class BasicButton;
class EstateRestorerWindowElement;
class Loader;
class UserEstateRestorer;
class WindowsController;
struct ItemCount;

class EstateRestorerWindow : public AbstractWindow {
public:
    // The first pause before asking again after an answer already due, and its cap, in seconds.
    static constexpr std::int64_t FIRST_RETRY_PAUSE = 2;
    static constexpr std::int64_t MAX_RETRY_PAUSE = 60;

    // Null when there is no window controller or the window is refused.
    static EstateRestorerWindow* Of();
    static EstateRestorerWindow* Of(WindowsController* windows);

    void Init();
    void Close() override;
    void UpdateItems();
    void UpdateEntities();

    std::string ClassName() const override { return "EstateRestorerWindow"; }
    static UserEstateRestorer* Restorer();

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> timerDesc;
    engine::Handle<engine::Text> counter;
    engine::Handle<engine::GameObject> noItemsDesc;
    engine::Handle<engine::GameObject> itemContent;
    engine::Handle<engine::GameObject> entContent;
    engine::Handle<Loader> loader;
    engine::Handle<engine::GameObject> babkaImage;
    BasicButton* helpBtn = nullptr;
    std::vector<engine::Handle<EstateRestorerWindowElement>> _itemElements;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void InitCounter();
    void InitTimer();
    void OnTimer();
    void OnItemsUpdated(const ItemCount& item);
    void UpdateNoItemDesc();
    void DoHelpWindow();
    void AddListeners();
    void RemoveListeners();
    void OnItemOrder(int key, EstateRestorerWindowElement& row);
    void OnEntityOrder(int key, EstateRestorerWindowElement& row);
    EstateRestorerWindowElement* AddRow(engine::GameObject& content, std::size_t index);
    static void ClearContent(engine::GameObject* content);

    engine::Disposable timer;
    engine::Disposable _counter;
    engine::Disposable _itemsListener;
    std::int64_t _retryPause = 0;
    std::int64_t _nextAskAt = 0;
};
