#pragma once
// The question whether to leave a paused party run, with the items collected
// so far in their show order. Closing it any other way than by the exit button
// continues the run.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "UI/Screens/Party/Submarine/PartySubmarineEndGameWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <string>
#include <vector>

class ButtonText;
class UserPartySubmarine;

namespace engine {
class GameObject;
class Text;
} // namespace engine

class PartySubmarineExitGameWindow : public AbstractWindow {
public:
    using Items = PartySubmarineEndGameWindow::Items;

    // Opens over the run window; resolves when it closes (at once, the run going on, when refused).
    static engine::Promise<void> Of(UserPartySubmarine& submarine, const Items& items, int distance,
        std::function<void()> onExit, std::function<void()> onCancel);

    std::string ClassName() const override { return "PartySubmarineExitGameWindow"; }
    void Init(UserPartySubmarine& submarine, const Items& items, int distance, std::function<void()> onExit,
        std::function<void()> onCancel);
    void Close() override;
    void Exit();
    const std::vector<ItemCount>& GotItems() const { return _gotItems; }

    // Set with the layout.
    engine::Text* titleText = nullptr;
    engine::Text* yourScoreText = nullptr;
    engine::Text* txtDesc = nullptr;
    ButtonText* cancelBtn = nullptr;
    ButtonText* exitBtn = nullptr;
    engine::GameObject* upgradeItemsContainer = nullptr;

protected:
    void OnAwake() override;
    void OnDestroy() override { _clicks.Clear(); }

private:
    std::string _eventName = PartySubmarineEndGameWindow::EVENT_NAME;
    std::vector<ItemCount> _gotItems;
    int _distance = 0;
    std::function<void()> _onExit;
    std::function<void()> _onCancel;
    bool _exitClick = false;
    bool _answered = false;
    UserPartySubmarine* _submarine = nullptr;
    engine::CompositeDisposable _clicks;
};
