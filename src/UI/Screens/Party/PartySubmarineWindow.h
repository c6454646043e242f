#pragma once
// The lobby of the party's submarine: the main view (the figure, its element
// upgrades and the dive), the fuel view and the store view, turned by two
// arrows, over the counters of the upgrade tools, the fuel and the party coins.
// One lobby at a time; the reward flights and the tutorial reach it through
// Instance.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BasicButton;
class ButtonTextIcon;
class Item;
class ItemCountReactiveUserAmount;
class PartySubmarineFuelView;
class PartySubmarineMainView;
class PartySubmarineStoreView;
class UserPartySubmarine;
class UserStoryOfferPartyHawaii;
class WindowsController;

namespace engine {
class GameObject;
class SkeletonData;
class Text;
} // namespace engine

class PartySubmarineWindow : public AbstractWindow {
public:
    static constexpr int MAIN_VIEW = 0;
    static constexpr int FUEL_VIEW = 1;
    static constexpr int STORE_VIEW = 2;
    static constexpr float LOADER_DELAY = 1.0f;
    static constexpr const char* IMAGE_PATH = "img/party/submarine/";
    static constexpr const char* SPINE_PATH = "Spine/mini_games/party_submarine/";

    // The open lobby, or none.
    static inline engine::Handle<PartySubmarineWindow> Instance;

    // The lobby once made, or none when the window controller refuses it;
    // rejected with "No party" without a Hawaii party, and when the
    // submarine's skeleton cannot be loaded.
    static engine::Promise<PartySubmarineWindow*> Of();
    // The same on the given controller.
    static engine::Promise<PartySubmarineWindow*> Of(WindowsController* windows);

    std::string ClassName() const override { return "PartySubmarineWindow"; }
    void Init(std::shared_ptr<UserStoryOfferPartyHawaii> party, std::shared_ptr<const engine::SkeletonData> skeletonDataAsset);
    void Close() override;

    // Each shows its view and gives the lobby back, to follow Of in a chain.
    PartySubmarineWindow* OpenMain();
    PartySubmarineWindow* OpenFuel();
    PartySubmarineWindow* OpenStore();
    void ChangeView(int view);
    int CurrentView() const { return _currentView; }
    // With false the lobby cannot close and its upgrade, help and arrow
    // buttons and the upgrade items stop reacting; true gives them back.
    void Tutor1Prepare(bool enable);
    // Where a reward item flies in the lobby; none for an item it does not count.
    engine::GameObject* GetDropTarget(const Item& item) const;
    UserPartySubmarine* Submarine() const;
    void OnStartClick();
    void OnLeftClick();
    void OnRightClick();
    void OnHelpClick();
    // Every second: the informers and the fuel entries' time.
    void OnTimer();
    void UpdateInformers();
    const std::vector<ItemCountReactiveUserAmount*>& ToolViews() const { return _toolViews; }

    // Set with the layout.
    engine::Text* title = nullptr;
    PartySubmarineMainView* mainView = nullptr;
    PartySubmarineFuelView* fuelView = nullptr;
    PartySubmarineStoreView* storeView = nullptr;
    engine::GameObject* toolPanel = nullptr;
    ItemCountReactiveUserAmount* fuelPanel = nullptr;
    ItemCountReactiveUserAmount* coinsPanel = nullptr;
    BasicButton* helpBtn = nullptr;
    ButtonTextIcon* leftBtn = nullptr;
    ButtonTextIcon* rightBtn = nullptr;
    engine::GameObject* leftInformer = nullptr;
    engine::GameObject* rightInformer = nullptr;
    engine::GameObject* leftHintPos = nullptr;
    engine::GameObject* rightHintPos = nullptr;
    std::string submarineSprite = "psubmarine_icon_submarine";
    std::string fuelSprite = "psubmarine_icon_fuel";
    std::string storeSprite = "psubmarine_icon_store";

    std::shared_ptr<const engine::SkeletonData> SubmarineSkeletonData;
    std::shared_ptr<UserStoryOfferPartyHawaii> Party;
    // Runs once at the next dive click.
    std::function<void()> OnStartCallback;

protected:
    void OnAwake() override;
    void OnScaleComplete() override;
    void OnDestroy() override;

private:
    // Where the arrow leads: a view, or the store when it has items.
    void GoTo(int view, engine::GameObject* hintPos);
    void DrawArrows();
    void DrawBottomPanel();
    void DrawTools();
    bool IsStoreEmpty() const;
    void RemoveListeners();

    static inline bool _waitingForScreen = false;

    int _currentView = -1;
    std::vector<engine::GameObject*> _views;
    std::vector<ItemCountReactiveUserAmount*> _toolViews;
    engine::Disposable _timer;
    engine::CompositeDisposable _clicks;
    engine::Promise<void> _toolsDrawPromise;
};
