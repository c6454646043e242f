#pragma once
// A tab bar whose buttons select a tab; linked bars follow the same tab and
// the same count of tabs in use. With activateOnlyChosen only the selected
// button shows, without it every button but the selected one.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <optional>
#include <vector>

class ButtonTextIcon;
class NotificationCounter;

class TabPanel : public engine::Component {
public:
    std::vector<engine::Handle<ButtonTextIcon>> buttons;
    std::vector<engine::Handle<TabPanel>> linkedPanels;
    bool activateOnlyChosen = true;
    int initialElement = 0;
    bool clampValues = false;
    std::vector<engine::Handle<NotificationCounter>> notifs;

    // Button i selects tab i.
    void Init();
    int CurrentActivePanels() const { return _currentActivePanels; }
    void SetCurrentActivePanels(int value);
    int LastIndex() const { return lastIndex; }
    // Selects the tab here and on every linked bar.
    void Set(int index);
    void SetInner(int index);
    void Refresh();
    void SetTabCounter(int tabIndex, int count, int canBuildCount, bool needGreen);
    void SetIcon(int index, std::optional<engine::Sprite> s);

protected:
    void Awake() override;
    void OnDestroy() override { _clicks.Dispose(); }

private:
    int _currentActivePanels = -1;
    int lastIndex = 0;
    engine::CompositeDisposable _clicks;
};
