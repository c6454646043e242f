#pragma once
// The panel at the end of the small grid that reveals the packs hidden
// behind it. It has no pack and stands past every column.

#include "UI/Screens/Bank/BankPanel.h"

#include <functional>

namespace engine {
class Text;
} // namespace engine
class BasicButton;

class SmallShowMoreBankPanel : public BankPanel {
public:
    static constexpr int TILE = 999;
    static constexpr const char* PREFAB = "Windows/SmallShowMoreBankPanel";

    // Made under `grid`, its click set to `action`, the grid laid out again; none without the resource.
    static SmallShowMoreBankPanel* CreateUnder(engine::GameObject& grid, std::function<void()> action);

    int TileXPosition() const override { return TILE; }
    int TileGeneralXPosition() const override { return TILE; }
    void Init(BankScreen& window, Pack userBankPackItem, int tileXPosition, int tileGeneralXPosition) override;
    // Its text becomes "bank_show_next" and a click runs `action`.
    void AddShowMoreButtonAction(std::function<void()> action);

    engine::Handle<engine::Text> showMoreTextField;
    engine::Handle<BasicButton> showMoreButton;

protected:
    void Awake() override;
};
