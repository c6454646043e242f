/*
 * Fills a panel about a failed postman series from the current order record and restarts the
 * series on OK. Init passes the record's rewards and progress to two child views; the button goes
 * through OnOkButton, which restarts the order and closes the panel.
 */
#include "UI/Floating/Estate/EstatePostmanCantWaitPanel.h"

#include "Network/Queries/ServerObjects/Estate2/ServerEstate2Order.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Floating/Estate/EstatePostmanMapView.h"
#include "UI/Floating/Estate/EstatePostmanModel.h"
#include "UI/Floating/Estate/EstatePostmanOrderProgress.h"
#include "UI/Floating/Estate/EstatePostmanRewardPresent.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "User/Estate2/UserEstate2PostmanOrder.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

engine::GameObject& EstatePostmanCantWaitPanel::Init(::MapObject* obj)
{
    if (engine::Text* text = _descTextField.Get()) {
        text->SetText(Utils::Localize("estate_postman_orderpanel_cantwait_desc"));
    }
    if (ButtonText* button = _okButton.Get()) {
        button->SetText(Utils::Localize("ok"));
        // A repeated Init must replace the old click, or one tap would restart the series twice.
        _okClick.Dispose();
        _okClick = button->onClick().Subscribe([this](engine::Unit) { OnOkButton(); });
    }
    // Without a record the reward and progress views keep what the template gave them, but the
    // text and button still work.
    if (const ServerEstate2Order* record = EstatePostmanModel::Record()) {
        if (EstatePostmanRewardPresent* present = _estatePostmanRewardPresent.Get()) {
            // A record without a reward list is shown as an empty list.
            present->Init(record->Rewards.value_or(std::vector<ItemCount>{}));
        }
        if (EstatePostmanOrderProgress* progress = _estatePostmanOrderProgress.Get()) {
            progress->MoveUnderAndInit(GetGameObject(), *record);
        }
    }
    return UiPanelBase::Init(obj);
}

void EstatePostmanCantWaitPanel::OnOkButton()
{
    // The order is looked up at the time of the click, not kept from Init; if it has gone, the
    // panel just closes.
    if (UserEstate2PostmanOrder* postman = EstatePostmanModel::Current()) {
        postman->Restart();
    }
    VariablePanelLoader::CloseThroughHost(*this);
}

void EstatePostmanCantWaitPanel::MoveToObject() { EstatePostmanMapView::MoveTo(MapObject(), CameraOffset); }

void EstatePostmanCantWaitPanel::OnDestroy()
{
    _okClick.Dispose();
    UiPanelBase::OnDestroy();
}
