#pragma once
// A grid of small bank panels for other windows: its panels are made empty,
// for the caller to fill, and it may end with a show-more panel of the
// caller's action.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <vector>

class SmallBankPanel;
class SmallShowMoreBankPanel;

class SmallBankPanelsContainer : public engine::Component {
public:
    static constexpr const char* smallBankPanelPrefab = "Windows/SmallBankPanel";
    static constexpr const char* smallBankPanelAdPrefab = "Windows/SmallBankPanelAd";

    int SmallPanelsCount() const { return static_cast<int>(smallBankPanels.size()); }
    // None past the end.
    SmallBankPanel* GetSmallBankPanel(int index) const;
    SmallBankPanel* CreateSmallBankPanel();
    SmallBankPanel* CreateSmallBankAdPanel();
    SmallShowMoreBankPanel* CreateShowMorePanel(std::function<void()> action);
    void DestroyShowMorePanel();

    std::vector<engine::Handle<SmallBankPanel>> smallBankPanels;
    engine::Handle<SmallShowMoreBankPanel> smallShowMoreBankPanel;

protected:
    void Awake() override;

private:
    SmallBankPanel* Create(const char* path);
};
