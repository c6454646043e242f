/*
 * Builds a paged help window for a piggy bank offer and turns its pages. Both forms of Of lead to
 * a screen change that hands the new window to Init, which relies on the views OnAwake has
 * collected. Init fills the pages once, shows the first and wires the two buttons; after that
 * ChangePage only switches which page is active. The active index is the shared state that the
 * page, its mark and the description follow. One frame after Init the window may also open a
 * tutorial, guarded by a saved setting.
 */
#include "UI/Screens/Offers/PiggyBankHelpWindow.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Offers/PiggyBankHelpWindowRow.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/Screens/Tutors/OfferUniversalTutor.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOfferPiggyBank.h"
#include "User/Offers/UserOfferPiggyBankTask.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// Without its art a picture of a named thing (a task) names it; a step's
// picture shows the picture sign, as its words would read as the page's name.
void LoadHelpPicture(engine::Image* image, const std::string& path, const std::optional<std::string>& named = std::nullopt)
{
    constexpr std::string_view STEP_STAND_IN_KIND = "piggy_bank_help";
    const engine::Sprite standIn
        = named ? IconStandIn::SpriteOf(STEP_STAND_IN_KIND, *named, path) : IconStandIn::IllustrationOf(STEP_STAND_IN_KIND);
    // Both handlers are empty because nothing waits for the picture: a failed load must not stop
    // the page from being built.
    IconPlacer::LoadOrStandIn(image, path, standIn).Done([](const auto&) {}, [](const std::exception_ptr&) {});
}

} // namespace

engine::Promise<PiggyBankHelpWindow*> PiggyBankHelpWindow::Of(std::shared_ptr<UserOfferPiggyBank> offer)
{
    // Without a windows controller the caller gets a rejected promise, not a null one, so the
    // failure arrives through the same path as other errors.
    if (WindowsController* windows = Game::Windows()) {
        return Of(*windows, std::move(offer));
    }
    return engine::Promise<PiggyBankHelpWindow*>::Rejected(
        std::make_exception_ptr(std::runtime_error("[PiggyBankHelpWindow] no windows")));
}

engine::Promise<PiggyBankHelpWindow*> PiggyBankHelpWindow::Of(
    WindowsController& windows, std::shared_ptr<UserOfferPiggyBank> offer)
{
    // The lambda holds its own reference to the offer, which keeps it alive until the window is
    // ready. It answers with a resolved promise because Init has nothing to wait for: pictures
    // load on their own.
    return windows.ScreenChangeAsync<PiggyBankHelpWindow>(
        false,
        [offer = std::move(offer)](PiggyBankHelpWindow& window) {
            window.Init(offer);
            return engine::Promise<void>::Resolved();
        },
        false, true);
}

void PiggyBankHelpWindow::OnAwake()
{
    const engine::GameObject& root = GetGameObject();
    titleTMP = TrainLayout::Text(root, "titleTMP");
    descTMP = TrainLayout::Text(root, "descTMP");
    for (engine::GameObject* page : TrainLayout::Children(root, "pages")) {
        pages.emplace_back(&engine::RectTransform::Ensure(*page));
    }
    // The task rows stand one under the other on the second page.
    if (pages.size() > 1 && pages[1]) {
        OfferViews::Line(pages[1]->GetGameObject(), true, ROW_SPACING);
    }
    // Index 0 turns back and index 1 turns forward; Init and ChangePage both rely on this order.
    navButtons = {TrainLayout::PlainButton(root, "prevButton"), TrainLayout::PlainButton(root, "nextButton")};
    for (engine::GameObject* mark : TrainLayout::Children(root, "pageButtons")) {
        // Marks match pages by index, so a mark without an image still takes its place as an empty
        // handle and the later ones do not shift.
        pageButtons.emplace_back(mark->GetComponent<engine::Image>());
    }
    stepOne = OfferViews::Rect(root, "stepOne");
    stepTwo = TrainLayout::Image(root, "stepTwo");
    stepThree = TrainLayout::Image(root, "stepThree");
    // Attach puts the row component on the template, which is how SetSecondPage can fetch it from
    // each copy.
    rowPrefab = WindowTemplates::Load(ROW_PREFAB, PiggyBankHelpWindowRow::Attach);
    // A sample image in the layout gives the look of the active mark; the inactive look is read
    // from the first mark in Init.
    if (engine::Image* active = TrainLayout::Image(root, "activePageImage")) {
        activePageImage = active->GetSprite();
        activePageColor = active->GetColor();
    }
    AnimContainer = OfferViews::Rect(root, "AnimContainer");
    TrainLayout::WireClose(*this, _clicks);
}

void PiggyBankHelpWindow::Init(std::shared_ptr<UserOfferPiggyBank> offer)
{
    userOffer = std::move(offer);
    // The steps below and the page turning use the offer without checking it. Leaving here, before
    // the buttons are wired, means no click can reach ChangePage in a window that has no offer.
    if (userOffer == nullptr) {
        Close();
        return;
    }
    if (AssetsManager* assets = AssetsManager::Instance(); assets != nullptr && AnimContainer) {
        assets->CreateSpineGraphic(std::string(PATH) + "offer_vender_girl_full", AnimContainer.Get(), "idle", false)
            .Done([](const auto&) {}, [](const std::exception_ptr&) {});
    }
    OfferViews::SetText(titleTMP.Get(), userOffer->Title());
    // Descriptions are numbered from 1 while pages are indexed from 0, so page 0 takes description
    // 1.
    OfferViews::SetText(descTMP.Get(), userOffer->GetHelpDesc(1));
    SetFirstPage();
    SetSecondPage();
    if (navButtons[0]) {
        navButtons[0]->onClick().Subscribe([this](engine::Unit) { ChangePage(-1); });
        // Grey as well as inert, so it does not read as a way back.
        navButtons[0]->SetButtonEnabled(false);
    }
    if (navButtons[1]) {
        navButtons[1]->onClick().Subscribe([this](engine::Unit) { ChangePage(1); });
    }
    // This must come before the marks are repainted below. The first mark still has its layout
    // look here; read after MarkPage(0, true), it would give the active look for both states.
    if (!pageButtons.empty() && pageButtons[0]) {
        disactivePageImage = pageButtons[0]->GetSprite();
        disactivePageColor = pageButtons[0]->GetColor();
    }
    for (int page = 0; page < static_cast<int>(pages.size()); ++page) {
        if (pages[static_cast<std::size_t>(page)]) {
            pages[static_cast<std::size_t>(page)]->GetGameObject().SetActive(page == 0);
        }
        MarkPage(page, page == 0);
    }
    // The tutorial speaks of this window: it opens over it once this one is the top window.
    engine::Handle<PiggyBankHelpWindow> self(this);
    engine::Waits::NextFrame().Done([self] {
        if (PiggyBankHelpWindow* window = self.Get(); window != nullptr && !window->WasClose()) {
            window->InitEnergyTutor();
        }
    });
}

// Pages and marks are counted separately in the layout, so a page without a mark is simply
// skipped.
void PiggyBankHelpWindow::MarkPage(int page, bool active)
{
    if (page >= 0 && page < static_cast<int>(pageButtons.size())) {
        if (engine::Image* mark = pageButtons[static_cast<std::size_t>(page)].Get()) {
            mark->SetSprite(active ? activePageImage : disactivePageImage);
            mark->SetColor(active ? activePageColor : disactivePageColor);
        }
    }
}

void PiggyBankHelpWindow::SetFirstPage()
{
    const std::string type = userOffer->TypeStringRef();
    if (stepOne) {
        engine::GameObject& step = stepOne->GetGameObject();
        // The energy bank shows one whole picture on the step's own image, so the child pictures
        // are removed. Any other bank does the reverse: the step's own image goes and each child
        // shows one task.
        if (userOffer->IsEnergy()) {
            for (engine::GameObject* child : step.Children()) {
                engine::Object::Destroy(child);
            }
            LoadHelpPicture(step.GetComponent<engine::Image>(), userOffer->GetFilePath("piggy_bank_help_" + type + "1"));
        } else {
            if (auto* own = step.GetComponent<engine::Image>()) {
                engine::Object::Destroy(own);
            }
            // Children are numbered from 1 in their layout order: the first loads
            // "piggy_bank_task_1", the second "piggy_bank_task_2". Reordering them in the layout
            // changes which picture each one gets.
            int n = 1;
            for (engine::GameObject* child : step.Children()) {
                // The n-th picture is the task of type n: without art it names that task when the texts have it.
                const std::string task = UserOfferPiggyBankTask(n, n, 0, userOffer.get()).Desc();
                LoadHelpPicture(child->GetComponent<engine::Image>(),
                    userOffer->GetFilePath("piggy_bank_task_" + std::to_string(n)),
                    Utils::HasLocalize(task) ? std::optional(Game::Localize(task)) : std::nullopt);
                ++n;
            }
        }
    }
    LoadHelpPicture(stepTwo.Get(), userOffer->GetFilePath("piggy_bank_help_" + type + "2"));
    LoadHelpPicture(stepThree.Get(), userOffer->GetFilePath("piggy_bank_help_" + type + "3"));
}

// Fills the page at index 1 with one row per task, in the order the offer holds them. A layout
// with fewer than two pages is left as it is.
void PiggyBankHelpWindow::SetSecondPage()
{
    if (pages.size() < 2 || !pages[1]) {
        return;
    }
    engine::GameObject& page = pages[1]->GetGameObject();
    if (auto* layout = page.GetComponent<engine::LayoutGroup>(); layout != nullptr && userOffer->IsEnergy()) {
        layout->SetPadding({});
    }
    if (!rowPrefab) {
        return;
    }
    for (const UserOfferPiggyBankTask& task : userOffer->Tasks) {
        engine::GameObject& row = rowPrefab->Instantiate(&page);
        if (auto* view = row.GetComponent<PiggyBankHelpWindowRow>()) {
            view->Fill(*userOffer, task);
        }
    }
    // The new rows are laid out at once, while Init has not yet hidden this page.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*pages[1]);
}

void PiggyBankHelpWindow::ChangePage(int direction)
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBookLeaf();
    }
    const int next = activeIndex + direction;
    const int count = static_cast<int>(pages.size());
    // A step past either end changes nothing. With three pages, going forward from index 1 gives
    // 2, which is count - 1: the forward button goes off and the back button stays on. Going
    // forward again would give 3 and return here.
    if (next < 0 || next >= count) {
        return;
    }
    if (navButtons[0]) {
        navButtons[0]->SetButtonEnabled(next != 0);
    }
    if (navButtons[1]) {
        navButtons[1]->SetButtonEnabled(next != count - 1);
    }
    if (pages[static_cast<std::size_t>(activeIndex)]) {
        pages[static_cast<std::size_t>(activeIndex)]->GetGameObject().SetActive(false);
    }
    MarkPage(activeIndex, false);
    if (pages[static_cast<std::size_t>(next)]) {
        pages[static_cast<std::size_t>(next)]->GetGameObject().SetActive(true);
    }
    MarkPage(next, true);
    // The index moves only now, since the lines above still need the old value to hide the
    // previous page and its mark; the description below needs the new one.
    activeIndex = next;
    OfferViews::SetText(descTMP.Get(), userOffer->GetHelpDesc(activeIndex + 1));
}

// Opens the tutorial only if the user's settings exist, do not yet mark it as seen, and the offer
// has one. The choice rests on HaveTutor, not on IsEnergy, and the mark is set right after
// opening, so later visits skip it.
void PiggyBankHelpWindow::InitEnergyTutor()
{
    UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    if (settings == nullptr || settings->WasPiggyBankEnergyTutor() || !userOffer->HaveTutor()) {
        return;
    }
    OfferUniversalTutor::Of(userOffer->Tutor());
    settings->SetWasPiggyBankEnergyTutor(true);
}

void PiggyBankHelpWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundProhibited();
    }
}
