#pragma once
// The build shop window: the player takes map entities from its tabs and
// drags or taps them onto the current map. A tap on the map outside it closes
// it; dragging the map does not.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <string>

class ArrowForUi;
class ShopItemEntity;
class ShopItemView;
class ShopView;
class WindowsController;

class ShopScreen : public AbstractWindow {
public:
    // The tab chosen last, for the whole run of the game; -1 before any.
    static int LastShopTabIndex;

    // Opens it over the top window, which is minimised, and inits it with the
    // entry (none for the remembered tab); null when it is refused.
    static ShopScreen* Of(const ShopItemEntity* shopItem);
    static ShopScreen* Of(WindowsController& windows, const ShopItemEntity* shopItem);
    // Forgets the remembered tab and area, as at the start of a run.
    static void ResetRemembered();

    std::string ClassName() const override { return "ShopScreen"; }
    // The HUD stays visible under the shop, so the player sees the map being built on.
    bool HideHudAll() const override { return false; }

    void Init(const ShopItemEntity* item);
    void FocusItem(const ShopItemEntity* item, bool disableArrowOnClick, float disableArrowDelay);
    void FocusItemWithoutArrow(const ShopItemEntity* item);
    ShopItemView* GetShopItemViewByItem(const ShopItemEntity* item);
    ArrowForUi* Arrow() const { return arrow.Get(); }
    ShopView* Shop() const { return shop.Get(); }

    engine::Handle<ArrowForUi> arrow;
    engine::Handle<ShopView> shop;

protected:
    void OnAwake() override;
    void Update() override;
    void OnShowPlaySound() override;
    void OnHidePlaySound() override;

private:
    // Binds the layout's nodes and the list templates; in ShopScreen.Template.cpp.
    void BindLayout();
    void CheckIfShouldClose();

    bool clickedInRightZone = false;
    bool dragged = false;
};
