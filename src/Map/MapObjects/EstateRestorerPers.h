#pragma once
// The second estate's restorer on the own farm: once his tutorial is done he
// strolls about and shows, three seconds in every nine, a bubble with the
// item he asks for. A tap on him or his bubble opens his orders window.
// Before the tutorial he stands hidden and still.

#include "IsoEngine/IsoCell.h"
#include "Map/MapObject.h"
#include "Map/MapObjectPanels.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"

#include <optional>

class EstateRestorerPers : public MapObject {
public:
    static constexpr const char* MODEL_ID = "pers_restorer_estate";
    static constexpr const char* ASSET = "Entities/pers_restorer_estate";
    static constexpr IsoCell DEFAULT_POSITION{10, 81};
    static constexpr float HIDE_TIME = 6;
    static constexpr float SHOW_TIME = 3;
    static constexpr float SPEED = 10;
    static constexpr float STAY_PROBABILITY = 0.5f;
    static constexpr int AVAILABLE_TILE = 2;
    static constexpr engine::Vector2 ITEM_PANEL_SHIFT{0.05f, 0.1f};

    void Init(IsoCell size, IsoObjectContainer* container) override;
    // The base tap, then his orders window.
    void OnClick() override;
    void UpdateContent() override { CreateContent(ASSET); }
    void OnSelect() override {}

    void RandomMoving(bool value);
    // The next period of the bubble's timer: while it shows, the time it stays hidden after.
    float Time() const { return isItemPanelVisible ? HIDE_TIME : SHOW_TIME; }
    bool IsItemPanelVisible() const { return isItemPanelVisible; }
    const MapObjectPanels::Panel& ItemPanel() const { return itemPanel; }

    // Restarts the bubble's timer and, while he is shown, turns the bubble over.
    void UpdateItemPanel();
    void ShowItemPanel();
    void HideItemPanel();
    // Resolved once the bubble is kept; rejected when it did not come or he went first.
    engine::Promise<void> SpawnItemPanel();
    static bool CanMove(const IsoObject& object, IsoCell from, IsoCell to, bool diagonal);

protected:
    void OnDestroy() override;

private:
    void KeepItemPanel(const MapObjectPanels::Panel& bubble);

    MapObjectPanels::Panel itemPanel;
    std::optional<engine::Promise<void>> spawnPanelPromise;
    bool isItemPanelVisible = false;
    engine::Disposable Timer;
};
