#pragma once
// The party forest's window: the game view (the forest board with its tool
// buttons), the tools view and the keys view, paged by the left and right
// buttons, under the player's candies, keys and party flowers.

#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "User/MiniGames/IForestGameWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>
#include <vector>

class ButtonTextIcon;
class BasicButton;
class Item;
class ItemCountReactiveUserAmount;
class PartyForestKeysView;
class PartyForestToolsView;
class PartyForestWindowGameView;
class UserPartyForest;
class UserStoryOfferPartyHawaii;

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

class PartyForestWindow : public AbstractWindow, public IForestGameWindow {
public:
    static constexpr int GAME_VIEW = 0;
    static constexpr int TOOLS_VIEW = 1;
    static constexpr int KEYS_VIEW = 2;
    static constexpr const char* LOCK_KEY = "PartyForestWindow";

    static inline engine::Handle<PartyForestWindow> Instance;

    // Set with the layout.
    engine::Text* title = nullptr;
    PartyForestWindowGameView* gameView = nullptr;
    PartyForestToolsView* toolsView = nullptr;
    PartyForestKeysView* keysView = nullptr;
    engine::GameObject* candiesPanel = nullptr;
    engine::GameObject* keysPanel = nullptr;
    BasicButton* helpBtn = nullptr;
    ButtonTextIcon* leftBtn = nullptr;
    ButtonTextIcon* rightBtn = nullptr;
    engine::GameObject* leftInformer = nullptr;
    engine::GameObject* rightInformer = nullptr;
    ItemCountReactiveUserAmount* flowersPanel = nullptr;
    std::string forestSprite = "pforest_icon_forest";
    std::string keysSprite = "pforest_icon_keys";
    std::string toolsSprite = "pforest_icon_tools";

    // Rejected with "No party" while no Hawaii party runs.
    static engine::Promise<PartyForestWindow*> Of();

    std::string ClassName() const override { return "PartyForestWindow"; }
    engine::Promise<void> Init(std::shared_ptr<UserStoryOfferPartyHawaii> party);
    void ChangeView(int view);
    int CurrentView() const { return _currentView; }
    bool IsAtGameView() const { return _currentView == GAME_VIEW; }
    bool IsAtToolsView() const { return _currentView == TOOLS_VIEW; }
    bool IsAtKeysView() const { return _currentView == KEYS_VIEW; }
    bool IsGameShow() const override { return IsAtGameView(); }
    bool IsCanPlay() const override { return true; }
    UserPartyForest* Forest() const;
    const std::shared_ptr<UserStoryOfferPartyHawaii>& Party() const { return _party; }
    // Where a reward item flies in the window; none for an item it does not count.
    engine::GameObject* GetDropTarget(const Item& item) const;
    void PageLeft() { ChangeView((_currentView + 2) % 3); }
    void PageRight() { ChangeView((_currentView + 1) % 3); }
    const std::vector<ItemCountReactiveUserAmount*>& CandiesViews() const { return _candiesViews; }
    const std::vector<ItemCountReactiveUserAmount*>& KeysViews() const { return _keysViews; }
    void Close() override;
    // Every second: the views' timers and the markers.
    void OnTimer();

protected:
    void OnAwake() override;
    void OnScaleComplete() override;
    void OnShowPlaySound() override;
    void OnDestroy() override;

private:
    int _currentView = -1;
    std::vector<engine::GameObject*> _views;
    std::vector<ItemCountReactiveUserAmount*> _candiesViews;
    std::vector<ItemCountReactiveUserAmount*> _keysViews;
    engine::Disposable _timer;
    engine::Disposable _dropListener;
    engine::Disposable _partyEndListener;
    engine::CompositeDisposable _clicks;
    std::shared_ptr<UserStoryOfferPartyHawaii> _party;

    void DrawButtons();
    void DrawPanels();
    void DrawMarkers();
    void ShowHelp();
    void MakeCounters(engine::GameObject* panel, const std::vector<std::shared_ptr<Item>>& items,
        std::vector<ItemCountReactiveUserAmount*>& views);
    void OnDrop(const ItemCount& drop);
    void RemoveListeners();
};
