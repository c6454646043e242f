#pragma once
// The developer's list of the items the server lets a test account grant
// itself, in a horizontal list of at least twelve cells, with a fling button
// at each end that shows only while the list can move that way.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Vector.h"

#include <memory>
#include <string>
#include <vector>

class BasicButton;
class Item;
class ScrollViewAdvanced;
class WindowsController;

class CheatItemsWindow : public AbstractWindow {
public:
    static constexpr float BTN_SCROLL_SPEED = 1500;
    static constexpr std::size_t MIN_CELLS_COUNT = 12;
    static constexpr const char* CELL_TEMPLATE = "Windows/Cheat/CheatItemsSlotView";

    // Closes the other windows; null when refused.
    static CheatItemsWindow* Of();
    static CheatItemsWindow* Of(WindowsController* windows);

    void Init();
    void OnScroll(engine::Vector2 pos);
    void UpdateScrollButtonsView();
    bool AtStartOfScroll() const;
    bool AtEndOfScroll() const;
    // Empty entries up to MIN_CELLS_COUNT.
    static void FillListToMinCount(std::vector<std::shared_ptr<Item>>& list);

    std::string ClassName() const override { return "CheatItemsWindow"; }

    ScrollViewAdvanced* scrollViewAdvanced = nullptr;
    BasicButton* scrollLeft = nullptr;
    BasicButton* scrollRight = nullptr;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void SetupScrollButtons();
    void FillList();
    void Fling(float velocity);

    engine::Disposable _scroll;
};
