#include "Map/MapObjects/MapObjectEstatePostman.h"

#include "GameLogger.h"
#include "Map/MapBase.h"
#include "Map/MapObjectPanels.h"
#include "Network/Queries/ServerObjects/Estate2/ServerEstate2Order.h"
#include "Static/Entities/Entity.h"
#include "UI/Floating/Estate/EstatePostmanCancelPanel.h"
#include "UI/Floating/Estate/EstatePostmanCooldownPanel.h"
#include "UI/Floating/Estate/EstatePostmanModel.h"
#include "UI/Floating/Estate/EstatePostmanOrderPanel.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "User/Estate2/UserEstate2PostmanOrder.h"
#include "User/Map/UserMapObject.h"

#include "engine/scene/GameObject.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

void MapObjectEstatePostman::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObject::Init(size, container);
    GetGameObject().SetName("MapObjectEstatePostman");
    if (MapBase* map = Container()) {
        UserMapObject = std::make_shared<::UserMapObject>(-1, Entity::GetFake(MODEL_ID), &map->UserMap());
    }
    UpdateContent();
    SetPosition(DEFAULT_POSITION, true, true);
}

void MapObjectEstatePostman::OnClick()
{
    const ServerEstate2Order* record = EstatePostmanModel::Record();
    // A sent command's answer brings the next order: until then the shown one is stale.
    if (record == nullptr || record->Dirty) {
        GameLogger::info("[MapObjectEstatePostman] No order to show yet");
        return;
    }
    if (!record->PostmanAvailable()) {
        OpenCooldownPanel();
    } else if (!record->IsEnd) {
        OpenOrderPanel();
    } else {
        GameLogger::info("[MapObjectEstatePostman] The series reward waits for the postman's reward scene");
    }
}

bool MapObjectEstatePostman::IsBusy() const
{
    return _panel.IsAlive();
}

void MapObjectEstatePostman::OpenOrderPanel()
{
    auto* panel = dynamic_cast<EstatePostmanOrderPanel*>(OpenPanel(PanelType::EstatePostmanOrder));
    if (panel == nullptr) {
        return;
    }
    panel->OnOrderSuccessfullySellAction.Add([](const std::vector<ItemCount>& rewards) {
        GameLogger::info("[MapObjectEstatePostman] Slot served for " + std::to_string(rewards.size()) + " rewards");
    });
    const engine::Handle<MapObjectEstatePostman> self(this);
    panel->OnOrderFailAction.Add([self] {
        if (MapObjectEstatePostman* postman = self.Get()) {
            postman->OpenCancelPanel();
        }
    });
}

void MapObjectEstatePostman::OpenCooldownPanel()
{
    auto* panel = dynamic_cast<EstatePostmanCooldownPanel*>(OpenPanel(PanelType::EstatePostmanCooldown));
    if (panel == nullptr) {
        return;
    }
    panel->OnSpeedUpAction.Add([] {
        UserEstate2PostmanOrder* postman = EstatePostmanModel::Current();
        const std::optional<ItemCount> price = postman != nullptr && postman->Order ? postman->Order->GlobalSpeedUpPrice() : std::nullopt;
        if (postman != nullptr && price) {
            postman->SpeedUp(price->Count);
        }
    });
}

void MapObjectEstatePostman::OpenCancelPanel()
{
    auto* panel = dynamic_cast<EstatePostmanCancelPanel*>(OpenPanel(PanelType::EstatePostmanCancel));
    if (panel == nullptr) {
        return;
    }
    const engine::Handle<MapObjectEstatePostman> self(this);
    panel->SetOnConfirm([] {
             if (UserEstate2PostmanOrder* postman = EstatePostmanModel::Current()) {
                 postman->CancelRequest();
             }
         })
        .SetOnDeny([self] {
            if (MapObjectEstatePostman* postman = self.Get()) {
                postman->OpenOrderPanel();
            }
        });
}

UiPanelBase* MapObjectEstatePostman::OpenPanel(PanelType type)
{
    ClosePanel();
    UiPanelBase* panel = MapObjectPanels::Instance().OpenVariablePanelOf(*this, type);
    if (panel == nullptr) {
        return nullptr;
    }
    _panel = engine::Handle<UiPanelBase>(panel);
    const engine::Handle<MapObjectEstatePostman> self(this);
    const engine::Handle<UiPanelBase> closed(panel);
    panel->onClose.Add([self, closed] {
        if (MapObjectEstatePostman* postman = self.Get()) {
            // A panel closing after its successor opened leaves the successor alone.
            if (postman->_panel == closed) {
                postman->_panel = {};
            }
            postman->UpdateState();
        }
    });
    return panel;
}

void MapObjectEstatePostman::ClosePanel()
{
    const engine::Handle<UiPanelBase> shown = std::exchange(_panel, {});
    if (UiPanelBase* open = shown.Get(); open != nullptr && !open->IsClosing()) {
        VariablePanelLoader::CloseThroughHost(*open);
    }
}
