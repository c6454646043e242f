/*
 * Fills the panel for a finished postman series and starts taking its reward. The order's record
 * and user data are read through EstatePostmanModel on each call and not kept here, so either can
 * be absent. Init sets the texts, the reward hint and the progress before handing the object to
 * the base class.
 */
#include "UI/Floating/Estate/EstatePostmanRewardPanel.h"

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

UserEstate2PostmanOrder* EstatePostmanRewardPanel::PostmanData() { return EstatePostmanModel::Current(); }

int EstatePostmanRewardPanel::AdvertId()
{
    const ServerEstate2Order* record = EstatePostmanModel::Record();
    return record != nullptr ? record->AdvertPoint : 0;
}

engine::GameObject& EstatePostmanRewardPanel::Init(::MapObject* obj)
{
    if (engine::Text* text = _descTextField.Get()) {
        text->SetText(Utils::Localize("estate_postman_orderpanel_reward_desc"));
    }
    if (ButtonText* button = _takeRewardButton.Get()) {
        button->SetText(Utils::Localize("take_it"));
        // A repeated Init must drop the earlier subscription, or one tap would take the reward
        // twice.
        _takeClick.Dispose();
        _takeClick = button->onClick().Subscribe([this](engine::Unit) { OnTakeRewardButton(); });
    }
    // Without a record the present and the progress stay as the template has them, and the panel
    // still opens.
    if (const ServerEstate2Order* record = EstatePostmanModel::Record()) {
        if (EstatePostmanRewardPresent* present = _estatePostmanRewardPresent.Get()) {
            EstatePostmanRewardPresent::SetUpHint(
                record->Rewards.value_or(std::vector<ItemCount>{}), present->_presentButton.Get());
        }
        if (EstatePostmanOrderProgress* progress = _estatePostmanOrderProgress.Get()) {
            progress->MoveUnderAndInit(GetGameObject(), *record);
        }
    }
    return UiPanelBase::Init(obj);
}

void EstatePostmanRewardPanel::OnTakeRewardButton()
{
    // The panel closes first; what follows goes through the static PostmanData and needs nothing
    // from this instance.
    VariablePanelLoader::CloseThroughHost(*this);
    if (UserEstate2PostmanOrder* postman = PostmanData()) {
        postman->TakeReward().Done();
    }
}

void EstatePostmanRewardPanel::MoveToObject() { EstatePostmanMapView::MoveTo(MapObject(), CameraOffset); }

void EstatePostmanRewardPanel::OnDestroy()
{
    // The click handler holds a plain pointer to this panel, so it must end with it.
    _takeClick.Dispose();
    UiPanelBase::OnDestroy();
}
