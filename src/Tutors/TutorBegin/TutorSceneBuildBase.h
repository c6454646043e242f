#pragma once
// A scene in which the player buys a building in the shop and places it on a
// fixed tile: the hand on the pulsing shop button, the shop's entry lifted
// above a blocker with the arrow beside it, the new building held on the
// build tile, then the hand on the placement menu's confirm. Closing the menu
// completes the scene.

#include "Tutors/TutorBegin/TutorSceneBase.h"

#include "IsoEngine/IsoCell.h"

#include "engine/core/Disposable.h"
#include "engine/core/Sequence.h"

#include <string>

class AbstractWindow;
class BuildingPanel;
class IsoObject;
class ShopScreen;
class ShopItemEntity;

namespace engine {
class CanvasGroup;
} // namespace engine

class TutorSceneBuildBase : public TutorSceneBase {
public:
    static constexpr const char* TMP_LOCKER_NAME = "Tmp Locker";
    static constexpr const char* FAKE_SHOP_ITEM_NAME = "FakeShopDragItem";
    // The arrow stands this far left of the lifted entry.
    static constexpr float ARROW_OFFSET_X = 40.0f;

    TutorSceneBuildBase(std::string bubbleThoughtsText, std::string entityType, IsoCell buildPosition, TutorBegin& tutorBegin,
        std::string logShopClick, std::string logBuildingShopClick, std::string logBuildingBuilt);

    bool NeedHideUI() const override { return false; }
    engine::Promise<void> Prepare() override { return engine::Promise<void>::Resolved(); }
    engine::Promise<void> Free() override;

    MapObject* BuildMapObject() const { return buildMapObject.Get(); }
    engine::GameObject* TmpLocker() const { return tmpLocker.Get(); }

protected:
    // Release input, the thought, the pulse and hand on the shop button, then the handlers.
    virtual void ProcessTutor();
    virtual void OnOpenWindow(AbstractWindow* window);
    virtual void OnStartBuild(MapObject* mapObject);
    virtual void OnChangeObjPosition();
    virtual void OnOpenBuildingPanel();
    virtual void OnCloseBuildingPanel();
    virtual void OnObjectUpEvent(IsoObject* isoObject);
    static engine::GameObject& CreateTmpLocker(engine::GameObject& parentTransform);
    // Ends the registrations Free ends; the furnace's scene adds its closing phase.
    void RemoveBuildHandlers();
    // Follows the placement menu's opening and closing, once the shop shows the entry.
    void ListenBuildingPanel();

    std::string bubbleThoughtsText;
    std::string entityType;
    IsoCell buildPosition;
    engine::Sequence shopButtonAnim;
    engine::Handle<engine::GameObject> tmpLocker;
    engine::Disposable everyUpdateSubscribe;
    int buildingPanelSiblingIndex = 0;
    engine::Handle<MapObject> buildMapObject;
    engine::Handle<engine::CanvasGroup> buildPanelCanvasGroup;
    std::string logShopClick;
    std::string logBuildingShopClick;
    std::string logBuildingBuilt;

private:
    void OnShopItemShown(ShopScreen& shop, const ShopItemEntity& item);
    void LiftShopItem(ShopScreen& shop, const ShopItemEntity& item);
    void LiftBuildingPanel();
    void DestroyTmpLocker();
    void HoldOnBuildPosition(MapObject& building);
    void SetLockPanelButtons(bool locked) const;
    static void SetCameraFree(bool free);
    static BuildingPanel* Panel();

    engine::Disposable _windowOpened;
    engine::Disposable _startBuild;
    engine::Disposable _panelOpened;
    engine::Disposable _panelClosed;
    engine::Disposable _objectUp;
    engine::Disposable _positionChanged;
    engine::Disposable _shopWait;
    engine::Handle<engine::GameObject> _panelParent;
};
