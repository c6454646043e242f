#pragma once
// The heads-up display over the map: one long-lived component (Game::HUD) with
// the layers other parts draw into and the content built once per load. It
// fades the whole display out while any hide key is held, fades the feature
// buttons out under windows that ask for it, shows the bad-connection sign and
// re-runs the button rules every second.

#include "Events/EventController.h"
#include "UI/HUD/HudContent.h"
#include "UI/HUD/IHud.h"
#include "User/Support/UserSupport.h"

#include "engine/core/Disposable.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AbstractWindow;
class BuildingPanel;
class DropController;
class EditorController;
class HintBuilder;
class HudCenterTaskNotify;
class HudDropTargets;
class HudTaskIndicator;
class HudTutorConnectPanel;
class OfferInviteFriendsWindow;

class HUD : public engine::Component, public IHud {
public:
    static constexpr float FADE_DURATION = 0.5f;
    static constexpr float RULES_PERIOD = 1.0f;
    // Hover hints on the buttons: header-only, this wide, after this delay, this far beside the pointer.
    static constexpr float HINT_APPEAR_DELAY = 0.4f;
    static constexpr int HINT_WIDTH = 450;
    static constexpr float HINT_OFFSET_X = 75.0f;
    static constexpr float HINT_OFFSET_Y = 10.0f;
    // The content template's registry path.
    static constexpr std::string_view CONTENT_PATH = "HUD/HudContent";

    // Set on the scene object.
    engine::Handle<engine::GameObject> hudTopLayer;
    engine::Handle<engine::GameObject> hudTopLayerNotSafe;
    engine::Handle<engine::GameObject> hudHintsLayer;
    // The one hint service; screens reach it as Game::HUD->builder.
    engine::Handle<HintBuilder> builder;
    std::optional<engine::Template> contentTemplate;
    // The minus-count text of spent items (a FloatingItemCountView on its root).
    std::optional<engine::Template> floatingItemCountPrefab;

    // The live content: null before HudInit and after DestroyContent.
    engine::Handle<HudContent> Content;

    HUD();
    ~HUD() override;

    void HudInit() override;
    void UpdateButtonsVisibility() override;
    void Hide(std::string_view key) override;
    void Show(std::string_view key) override;
    void SetContentActive(bool active) override;
    void DestroyContent() override;
    ::OffersController* OffersController() override;
    // Null without content.
    HudCenterTaskNotify* CenterTaskNotify() const { return Content ? Content->CenterTaskNotify.Get() : nullptr; }
    HudTaskIndicator* TaskIndicator() const { return Content ? Content->TaskIndicator.Get() : nullptr; }
    ::UnlockDecorNotifyHUD* UnlockDecorNotifyHUD() const { return Content ? Content->UnlockDecorNotifyHUD.Get() : nullptr; }
    // The reward flights, which land on this HUD's counters.
    ::DropController& DropController() const { return *_dropController; }

    void SetButtonsVisibility(bool visible);
    void SetButtonsVisibilityInstant(bool visible);
    // Shows or hides every offer panel, keeping the panels the current map locked away hidden.
    void SetOffersPanelsVisibility(bool visible);
    void ShowBadConnection();
    // The social connect panel, when the content has one.
    void ShowInitLogin();
    void HideInitLogin();
    void CheckLogin();
    void OnFriendsButtonClick() { ShowFriends(nullptr); }
    // Loads the friend lists, then slides the friends panel up; `window` is the
    // invite-friends window it opens for, or none.
    void ShowFriends(OfferInviteFriendsWindow* window);
    void HideBadConnection();
    // The check mark on the car button, with its pulse once the main tutorial is done.
    void ShowHideGalkaBtnCar(bool value);
    // While held, the chat button stays hidden whatever the rules say; letting
    // go gives it back to the rules at once.
    void HoldChatButtonHidden(bool hold);
    // A hover hint on target headed by the localised key; isLeft puts it right of the pointer.
    void SetHint(engine::GameObject* target, const std::string& headerKey, const std::string& text, bool isLeft);

    // --- The map editor's placement menu (HUD.PlacementMenu.cpp). Opening
    // closes every window, then, while the editor still edits, hides the offer
    // panels, fades the buttons out and opens the menu on it; closing undoes that.
    engine::Promise<void> OpenPlacementMenu(EditorController& editor);
    void ClosePlacementMenu();
    // The menu on the content's "buildingPanel"; null without content.
    BuildingPanel* PlacementMenu() const;

    bool IsShowed() const { return _isShowed; }
    bool BadConnection() const { return _badConnection; }
    const std::vector<std::string>& HideKeys() const { return _hideKeys; }

    // The hover hint of a HUD element; the header is asked for each time the hint opens.
    static void AttachHint(engine::GameObject* target, std::function<std::string()> header, const std::string& text,
        float offsetX, float appearDelay = HINT_APPEAR_DELAY);

protected:
    void OnDestroy() override;

private:
    bool MakeContent();
    void PlaceTopWidgets();
    void RegisterDropTargets();
    // The silo's, the shed's and the fish storage's bars on the top layer, each blocked by the other two.
    void CreateStorageSideViews();
    HudTutorConnectPanel* ConnectPanel() const;
    void WireButtons();
    void SetButtonHints();
    void StartCarMark();
    // The celebration of found museum parts, over the content (HUD.Museum.cpp).
    void InitMuseumCollectionItemsHud();
    void InitFriends();
    void StartContentWatches();
    // The mark on the settings button that the support has answered.
    void StartSupportSign();
    void InitOffers();
    EventController::EventDelegate<UserSupport::SupportResponseUpdate> SupportListener();
    void OnSupportResponseUpdate(const UserSupport::SupportResponseUpdate& event);
    void OnWindowChanged(const AbstractWindow* window);
    void OnChangeLocale();
    void UpdateVisibility();
    void ApplyRules(HudContent& content);

    bool _badConnection = false;
    bool _needDrawFPButton = false;
    bool _chatButtonHeld = false;
    bool _isShowed = true;
    std::vector<std::string> _hideKeys;
    engine::Tween hudTween;
    engine::Tween tweenButtons;
    engine::Sequence _btnCarSequence;
    engine::Disposable hudBadConnection;
    // Every watch of the content but the good-internet one; ended with the content.
    std::vector<engine::Disposable> _contentWatches;
    // The storage bars, which flights open; made before the flights that land on them.
    std::shared_ptr<HudDropTargets> _dropTargets;
    std::unique_ptr<::DropController> _dropController;
};
