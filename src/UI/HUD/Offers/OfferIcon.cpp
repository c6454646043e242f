/*
 * Carries an offer icon from creation to destruction. Awake connects the tap and the language
 * event, SetData stores the data and draws picture and time, and OnAdd and OnRemove tell the
 * controller and the data when a panel takes or drops the icon. PicturePath, StandInName, OnTimer
 * and the listener methods are virtual, so derived icons change what is drawn while this flow
 * stays the same.
 */
#include "UI/HUD/Offers/OfferIcon.h"

#include "Localization/GameLocalization.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/Offers/OfferIconProgressGO.h"
#include "UI/HUD/Offers/OffersPanel.h"
#include "UI/HUD/OffersGroup/ActionsGroup.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/OffersController.h"
#include "User/Offers/IOfferIconTimerData.h"
#include "User/Offers/UserOffer.h"
#include "User/Offers/UserOfferVipSN.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <utility>

void OfferIcon::Awake()
{
    if (button) {
        _clickListener = button->onClick().Subscribe([this](engine::Unit) { OnClick(); });
    }
    ListenForLocale();
}

void OfferIcon::ListenForLocale()
{
    _localeChanged = GameLocalization::OnChangeLocaleEvent.Subscribe([this] { OnChangeLocale(); });
}

void OfferIcon::OnDestroy()
{
    _clickListener.Dispose();
    _localeChanged.Dispose();
    RemoveListeners();
}

void OfferIcon::SetData(std::shared_ptr<IOfferIconTimerData> data)
{
    // Stored before the two calls below, since both read _data.
    _data = std::move(data);
    LoadPicture();
    OnTimer();
}

std::string OfferIcon::PicturePath() const
{
    const auto* offer = dynamic_cast<const UserOffer*>(_data.get());
    // Data that is not a UserOffer gives an empty path, and LoadPicture then leaves the image as
    // it is.
    return offer != nullptr ? offer->GetOfferIconPath() : std::string();
}

std::string OfferIcon::StandInName() const
{
    const auto* offer = dynamic_cast<const UserOffer*>(_data.get());
    return offer != nullptr ? offer->Title() : std::string();
}

void OfferIcon::LoadPicture()
{
    const std::string path = PicturePath();
    if (!image || path.empty()) {
        return;
    }
    // The load can finish after the icon is gone, so the callback holds a handle and tests it
    // instead of capturing this.
    engine::Handle<OfferIcon> self(this);
    const engine::Sprite standIn = IconStandIn::PortraitOf(STAND_IN_KIND, StandInName(), {});
    IconPlacer::LoadOrStandIn(image.Get(), path, standIn).Done([self](const auto&) {
        if (self) {
            self->OnImageAdd();
        }
    });
}

void OfferIcon::SetCaption(std::string key, engine::Text* text)
{
    _caption = text;
    // The key is kept so that OnChangeLocale can look the text up again; with a null text there is
    // no caption to update.
    _captionKey = std::move(key);
    if (text != nullptr) {
        text->SetText(Utils::Localize(_captionKey));
    }
}

void OfferIcon::OnChangeLocale()
{
    if (_caption) {
        _caption->SetText(Utils::Localize(_captionKey));
    }
    if (_data) {
        LoadPicture();
    }
}

OfferIconProgressGO* OfferIcon::ProgressBubble() const
{
    return progressGO ? progressGO->GetComponent<OfferIconProgressGO>() : nullptr;
}

void OfferIcon::OnImageAdd()
{
    // Moved to the front of the sibling order once the picture is in, so that the strip is drawn
    // beneath it.
    if (progressGO) {
        progressGO->SetAsFirstSibling();
    }
}

void OfferIcon::OnTimer()
{
    if (!_data || !timeText) {
        return;
    }
    // A subscription bought runs on without a countdown to show.
    if (const auto* vip = dynamic_cast<const UserOfferVipSN*>(_data.get())) {
        timeText->SetEnabled(!vip->Bought && vip->TimeLeft() > 0);
    }
    timeText->SetText(_data->TimeLeftString());
}

void OfferIcon::OnAdd(OffersPanel& newPanel)
{
    panel = &newPanel;
    if (OffersController::OfHud() != nullptr) {
        OffersController::TriggerEventOnAdd(_data.get());
    }
    if (_data) {
        _data->OnAdd();
    }
    AddListeners();
}

void OfferIcon::OnRemove(OffersPanel&)
{
    if (OffersController::OfHud() != nullptr) {
        OffersController::TriggerEventOnRemove(_data.get());
    }
    if (_data) {
        _data->OnRemove();
    }
}

void OfferIcon::OnClick()
{
    auto* group = panel ? dynamic_cast<ActionsGroup*>(panel->offersGroup.Get()) : nullptr;
    // The group's pages open only when the panel belongs to an actions group, the data is grouped
    // and there is more than one icon. With a single icon the tap goes straight to the controller
    // below.
    if (group != nullptr && _data && _data->IsGroup() && ActionsGroup::GetOfferIcons().size() > 1) {
        group->OnClick(this);
        return;
    }
    if (::OffersController* controller = OffersController::OfHud()) {
        controller->onIconClick(_data.get(), true, true, false);
    }
}

void OfferIcon::ShowHideAlarm(bool show)
{
    if (alarmPanel) {
        alarmPanel->SetActive(show);
    }
}

void OfferIcon::DisableTimeText()
{
    if (timeText) {
        timeText->SetEnabled(false);
    }
}
