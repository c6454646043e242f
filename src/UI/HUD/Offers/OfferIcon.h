#pragma once
// An offer icon on a HUD panel: shows its data's picture and time left, and
// routes a tap to the offer's window (or, for a grouped offer, to the actions
// group's pages). Every icon kind derives from it. The icon keeps its data
// alive while it exists but the data belongs to its model.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Image;
class Text;
} // namespace engine

class BasicButton;
class IOfferIconTimerData;
class OfferIconProgressGO;
class OffersPanel;

class OfferIcon : public engine::Component {
public:
    // The stand-in kind of an offer's picture without art: one colour for all,
    // the name on it tells them apart.
    static constexpr std::string_view STAND_IN_KIND = "offer";

    engine::Handle<BasicButton> button;
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Text> timeText;
    // The alarm and progress strip, drawn under the rest.
    engine::Handle<engine::GameObject> progressGO;
    engine::Handle<engine::GameObject> alarmPanel;
    // The panel that holds the icon, set when a panel takes it.
    engine::Handle<OffersPanel> panel;

    IOfferIconTimerData* Data() const { return _data.get(); }
    const std::shared_ptr<IOfferIconTimerData>& SharedData() const { return _data; }
    virtual void SetData(std::shared_ptr<IOfferIconTimerData> data);
    // The controller's one-second tick and every sync: the time left.
    virtual void OnTimer();
    virtual void AddListeners() {}
    virtual void RemoveListeners() {}

    bool IsShowedAlarm() const { return alarmPanel && alarmPanel->ActiveSelf(); }
    // The bubble under `progressGO`; none when the icon has no bubble.
    OfferIconProgressGO* ProgressBubble() const;
    BasicButton* Button() const { return button.Get(); }
    void OnClick();
    void OnImageAdd();
    void OnAdd(OffersPanel& newPanel);
    void OnRemove(OffersPanel& offersPanel);
    void OnPanelHide() {}
    void OnPanelShow() {}
    // Shows the key's text on the icon's caption now and after every language switch.
    void SetCaption(std::string key, engine::Text* text);

protected:
    void Awake() override;
    void OnDestroy() override;
    // The picture drawn from the data; none draws nothing.
    virtual std::string PicturePath() const;
    // The offer's name as a player reads it, shown on the picture's stand-in
    // while the picture has no art.
    virtual std::string StandInName() const;
    // From Awake: redraws the icon's texts after a language switch.
    void ListenForLocale();
    // After a language switch: the caption and the picture's stand-in, which carries the offer's name.
    virtual void OnChangeLocale();
    // Keeps the data without drawing anything, for kinds that draw it their own way.
    void StoreData(std::shared_ptr<IOfferIconTimerData> data) { _data = std::move(data); }
    // Shows or hides the alarm badge; an icon without one does nothing.
    void ShowHideAlarm(bool show);
    void DisableTimeText();

private:
    void LoadPicture();

    std::shared_ptr<IOfferIconTimerData> _data;
    engine::Disposable _clickListener;
    engine::Disposable _localeChanged;
    engine::Handle<engine::Text> _caption;
    std::string _captionKey;
};
