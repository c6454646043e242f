/*
 * Fills a season card from its season and reacts to its button. SetData resets what an earlier
 * season may have left on the card, then LookOf picks one state from the pass's static queries and
 * ShowLook turns it into back, fill, marks and button. Only after that is the button hidden again
 * if a pass exists, and its click handler attached. The click does not rely on the look shown:
 * onClick asks the pass again and continues, opens or starts the season by the answer.
 */
#include "UI/Screens/FarmerPass/FarmerPassSeasonView.h"

#include "Game.h"
#include "Static/FarmerPass/FarmerPass.h"
#include "Static/FarmerPass/FarmerPassSeason.h"
#include "Static/StaticData.h"
#include "Tutors/TutorFarmerPass.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/FarmerPass/FarmerPassContinueWindow.h"
#include "UI/Screens/FarmerPass/FarmerPassEnterWindow.h"
#include "UI/Screens/FarmerPass/FarmerPassScenery.h"
#include "UI/Screens/FarmerPass/FarmerPassWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace {

// The farmer pass's pictures in one colour.
constexpr std::string_view SEASON_CARD_KIND = "farmer_pass";

const engine::Vector3 CARD_ACTIVE_SCALE{1.1f, 1.2f, 1};
const engine::Vector3 CARD_PLAIN_SCALE{1, 1, 1};

// Guards the step back from the first season: with current at 1, current - 1 is 0, which is no
// season and counts as not finished.
bool CardSeasonFinished(int id) { return id > 0 && UserOfferFarmerPass::isSeasonFinished(id); }

} // namespace

void FarmerPassSeasonView::Attach(engine::GameObject& root)
{
    auto& view = root.AddComponent<FarmerPassSeasonView>();
    view.BackImage = WindowLayout::ImageAt(root, "BackImage");
    if (engine::GameObject* fill = WindowLayout::Node(root, "BackFill")) {
        view.BackFillRect = fill->GetComponent<engine::RectTransform>();
    }
    view.Icon = WindowLayout::ImageAt(root, "Icon");
    view.Btn = WindowLayout::BasicButtonAt(root, "Btn");
    view.Title = WindowLayout::TextAt(root, "Title");
    view.Prc = WindowLayout::TextAt(root, "Prc");
    view.Galka = WindowLayout::Node(root, "Galka");
    view.Lock = WindowLayout::Node(root, "Lock");
}

void FarmerPassSeasonView::SetData(const std::shared_ptr<void>& data)
{
    Data = data;
    // The cast is unchecked, so the list must pass FarmerPassSeason objects only. Null data
    // returns below and leaves the card's visuals and click handler as they were.
    Season = std::static_pointer_cast<FarmerPassSeason>(data);
    if (Season == nullptr) {
        return;
    }
    if (engine::Image* icon = Icon.Get()) {
        const std::string path = Season->getIconPath();
        const std::string name = Utils::Localize("offer_title_" + std::to_string(Season->OfferId.value_or(0)));
        IconPlacer::LoadOrStandIn(icon, path, IconStandIn::PortraitOf(SEASON_CARD_KIND, name, path))
            .Done([](const std::optional<engine::Sprite>&) {}, [](const std::exception_ptr&) {});
    }
    // Only the Active look enlarges the back, so the scale is reset first; otherwise a card reused
    // for another season would stay enlarged.
    if (BackImage) {
        BackImage->GetTransform().SetLocalScale(CARD_PLAIN_SCALE);
    }
    if (!Season->isActive()) {
        ShowInactive();
        return;
    }
    WindowLayout::SetText(Title,
        Season->OfferId ? Utils::Localize("offer_title_" + std::to_string(*Season->OfferId)) : Season->getName());
    // Must come before the pass check below, since ShowLook can switch the button on and would
    // undo the hiding.
    ShowLook(LookOf(*Season), Season->Id);
    // While a pass exists its track is reached from the pass icon, not from a card.
    if (UserOfferFarmerPass::getOfferFarmerPass() != nullptr) {
        Show(ButtonNode(), false);
    }
    // Read from the button's final state, after both the look and the pass check have had their
    // say.
    _clickable = Btn && Btn->GetGameObject().ActiveSelf();
    if (BasicButton* button = Btn.Get()) {
        button->onClick().Clear();
        // The handler holds a handle, not the bare pointer, so a click arriving after the card is
        // destroyed does nothing.
        engine::Handle<FarmerPassSeasonView> self(this);
        button->onClick().Subscribe([self](engine::Unit) {
            if (FarmerPassSeasonView* view = self.Get()) {
                view->onClick();
            }
        });
    }
}

void FarmerPassSeasonView::ShowInactive()
{
    WindowLayout::SetText(Title, Utils::Localize("soon_in_game"));
    Show(ButtonNode(), false);
    Show(BackImage.Get() != nullptr ? &BackImage->GetGameObject() : nullptr, false);
    Show(Galka.Get(), false);
    Show(Lock.Get(), false);
    Show(Prc, false);
    // The recorded picture is emptied along with the hidden back, so BackPicture does not report
    // one that is no longer shown.
    _backPicture.clear();
    _clickable = false;
    if (BasicButton* button = Btn.Get()) {
        // The card may have shown a playable season before, and its old handler would otherwise
        // stay on the button.
        button->onClick().Clear();
    }
}

// The first match wins, so the order carries meaning: a finished season stays finished even if it
// is also the active one, and one that can be continued is offered for that before the tutorial or
// active checks are reached.
FarmerPassSeasonView::Look FarmerPassSeasonView::LookOf(const FarmerPassSeason& season) const
{
    const int id = season.Id;
    const int active = UserOfferFarmerPass::getActiveSeasonId();
    const int current = UserOfferFarmerPass::getCurrentSeason();
    if (UserOfferFarmerPass::isSeasonFinished(id)) {
        return Look::Finished;
    }
    if (UserOfferFarmerPass::isSeasonAvailableToContinue(id)) {
        return Look::Continue;
    }
    if (TutorFarmerPass::isFPMapTutor && id == FarmerPassSeason::SPRING) {
        return Look::IntroFirst;
    }
    // An active id of 0 means that no season is running; then a season that is new to play and
    // allowed by level gets the active look as well.
    if (active == id || (active == 0 && UserOfferFarmerPass::isSeasonNewToPlay(id) && season.canPlayByLevel())) {
        return Look::Active;
    }
    // Reached when the season is not taken as active, for example while another one is running:
    // with current at 4, card 4 gets this look only if season 3 is finished and the level
    // suffices.
    if (id == current && UserOfferFarmerPass::isSeasonAvailableToPlay(current) && CardSeasonFinished(current - 1)
        && season.canPlayByLevel()) {
        return Look::Next;
    }
    return Look::Locked;
}

void FarmerPassSeasonView::ShowLook(Look look, int id)
{
    // The button starts hidden for every look, and only Continue, Active and Next switch it on
    // below; the lock, check mark and percentage are set both ways so that nothing remains from an
    // earlier look.
    Show(ButtonNode(), false);
    Show(Lock.Get(), look == Look::Locked);
    Show(Galka.Get(), look == Look::Finished);
    Show(Prc, look == Look::Continue);
    switch (look) {
    case Look::Finished:
    case Look::IntroFirst:
        ShowBack(PREV_BACK, 1);
        break;
    case Look::Continue: {
        const int percent = UserOfferFarmerPass::getSeasonContinuePrc(id);
        // The same percentage drives the bar and the text: 45 gives a fill of 0.45 and the label
        // 45%.
        ShowBack(PREV_BACK, static_cast<float>(percent) / 100.0f);
        WindowLayout::SetText(Prc, std::to_string(percent) + "%");
        ShowButton(BLUE_BUTTON);
        break;
    }
    case Look::Active:
        ShowBack(ACTIVE_BACK, 1);
        if (BackImage) {
            BackImage->GetTransform().SetLocalScale(CARD_ACTIVE_SCALE);
        }
        ShowButton(GREEN_BUTTON);
        break;
    case Look::Next:
        ShowBack(PREV_BACK, 1);
        // Shown directly instead of through ShowButton, so the button keeps the picture it already
        // has.
        Show(ButtonNode(), true);
        break;
    case Look::Locked:
        Show(BackImage.Get() != nullptr ? &BackImage->GetGameObject() : nullptr, false);
        _backPicture.clear();
        break;
    }
}

void FarmerPassSeasonView::ShowBack(const char* picture, float fill)
{
    _backPicture = picture;
    _fill = fill;
    if (BackImage) {
        Show(&BackImage->GetGameObject(), true);
        FarmerPassScenery::Load(BackImage.Get(), picture);
    }
    if (engine::RectTransform* rect = BackFillRect.Get()) {
        engine::Vector3 scale = rect->LocalScale();
        // Only x carries the fill; the y and z scale from the layout are kept.
        scale.x = fill;
        rect->SetLocalScale(scale);
    }
}

void FarmerPassSeasonView::ShowButton(const char* picture)
{
    _btnPicture = picture;
    if (BasicButton* button = Btn.Get()) {
        Show(&button->GetGameObject(), true);
        // The button's object may have no Image of its own; Load accepts null and does nothing
        // then.
        FarmerPassScenery::Load(button->GetGameObject().GetComponent<engine::Image>(), picture);
    }
}

engine::GameObject* FarmerPassSeasonView::ButtonNode() const { return Btn ? &Btn->GetGameObject() : nullptr; }

void FarmerPassSeasonView::Show(engine::GameObject* node, bool shown) { WindowLayout::SetActive(node, shown); }

void FarmerPassSeasonView::Show(const engine::Handle<engine::Text>& text, bool shown)
{
    Show(text ? &text->GetGameObject() : nullptr, shown);
}

void FarmerPassSeasonView::onClick()
{
    if (Season == nullptr) {
        return;
    }
    const int id = Season->Id;
    // Tested first, as in LookOf, so a season that can be continued goes to its own window even if
    // its id is also the active one.
    if (UserOfferFarmerPass::isSeasonAvailableToContinue(id)) {
        FarmerPassContinueWindow::Of(id).Done();
        WindowsController* windows = Game::Windows();
        // The entry window is closed only on this path and only if it is open, after the continue
        // window has been requested.
        if (auto* entry = windows != nullptr ? windows->GetOpenWindow<FarmerPassEnterWindow>() : nullptr) {
            entry->Close();
        }
        return;
    }
    if (UserOfferFarmerPass::getActiveSeasonId() == id) {
        FarmerPassWindow::Of(true).Done();
        return;
    }
    // Reached for a season that is not running yet; the track opens only if the start reports
    // true, otherwise the player stays where they were.
    FarmerPassEnterWindow::StartSeason(*Season).Done([](bool started) {
        if (started) {
            FarmerPassWindow::Of(true).Done();
        }
    });
}
