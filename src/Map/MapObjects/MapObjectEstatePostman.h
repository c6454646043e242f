#pragma once
// The second estate's postman on the own farm, through whom the player fills
// the estate's orders. He stands at his place; a tap opens his order panel
// while an order is on offer and his rest panel while he rests.

#include "IsoEngine/IsoCell.h"
#include "Map/MapObject.h"
#include "UI/Floating/PanelType.h"

#include "engine/scene/Handle.h"


class UiPanelBase;

class MapObjectEstatePostman : public MapObject {
public:
    static constexpr const char* MODEL_ID = "pers_postman_estate";
    static constexpr const char* ASSET = "Entities/pers_postman_estate";
    static constexpr IsoCell DEFAULT_POSITION{24, 65};

    void Init(IsoCell size, IsoObjectContainer* container) override;
    void UpdateContent() override { CreateContent(ASSET); }
    void OnClick() override;
    // One of his panels is open.
    bool IsBusy() const;

private:
    void OpenOrderPanel();
    void OpenCooldownPanel();
    void OpenCancelPanel();
    // Closes his open panel, opens the one of the type and forgets it when it closes.
    UiPanelBase* OpenPanel(PanelType type);
    void ClosePanel();

    engine::Handle<UiPanelBase> _panel;
};
