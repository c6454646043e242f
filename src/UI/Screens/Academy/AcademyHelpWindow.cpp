/*
 * Builds the help from one page template repeated PAGES times and keeps the title, counter,
 * pictures and arrows in step with the current page. OnAwake finds the nodes and gathers the used
 * texts and pictures of all pages into two flat lists; Init then fills the texts and listens for
 * page changes. Each change runs OnPanelChanged, as does the end of Init. The flat order ties the
 * per-page counts, the text keys and the indexes in LoadPageImages together, so a change to one
 * needs the others changed too.
 */
#include "UI/Screens/Academy/AcademyHelpWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

#include <array>
#include <utility>

namespace {

// In page order, matching helpTexts by position. PAGE_TEXTS must add up to the number of keys: 2 +
// 1 + 3 + 2 + 1 = 9.
constexpr std::array<const char*, 9> HELP_TEXT_KEYS{"academy_help_text_1_1", "academy_help_text_1_2",
    "academy_help_text_2_1", "academy_help_text_3_1", "academy_help_text_3_2", "academy_help_text_3_3",
    "academy_help_text_4_1", "academy_help_text_4_2", "academy_help_text_5_1"};
// How many of the fixed texts and of the own pictures each page holds, in page order.
constexpr std::array<int, AcademyHelpWindow::PAGES> PAGE_TEXTS{2, 1, 3, 2, 1};
// The running total gives a page's first index in `images`: page 4 starts at 0 + 1 + 2 = 3.
constexpr std::array<int, AcademyHelpWindow::PAGES> PAGE_IMAGES{0, 1, 2, 1, 1};
constexpr const char* HELP_PICTURES = "img/academy/help/pic_";
// The colour of the help's pictures while they have no art.
constexpr const char* HELP_PICTURE_KIND = "academy_help";

} // namespace

// Looks on its own object, so the component has to be added to the object that carries the
// scroller, as Init does.
void AcademyHelpWindow::Dragger::Awake() { pages = GetGameObject().GetComponent<engine::PageScroller>(); }

void AcademyHelpWindow::Dragger::OnBeginDrag(engine::PointerEventData& eventData)
{
    startDrag = eventData.Position.x;
    // Noted at the start because the scroller may have changed its target by the time the drag
    // ends. A drag begun on index 2 thus asks for 1 or 3, however far it went.
    _startPage = pages ? pages->TargetPage() : 0;
}

// Runs after the list's own drag handling, so the page it turns to is the one that stays.
void AcademyHelpWindow::Dragger::OnEndDrag(engine::PointerEventData& eventData)
{
    if (engine::PageScroller* list = pages.Get()) {
        // From x 500 to 420 on index 1 asks for index 2. Ending exactly at 500 counts as
        // backwards, since the comparison is strict.
        list->GoToPage(eventData.Position.x < startDrag ? _startPage + 1 : _startPage - 1);
    }
}

void AcademyHelpWindow::Of()
{
    if (WindowsController* windows = Game::Windows()) {
        windows->ScreenChange<AcademyHelpWindow>(false, [](AcademyHelpWindow& made) { made.Init(); }, true);
    }
}

void AcademyHelpWindow::OnAwake()
{
    ScaleOnAppear = false;
    engine::GameObject& root = GetGameObject();
    header = WindowLayout::TextAt(root, "header");
    photoText = WindowLayout::TextAt(root, "photoText");
    headerValueText = WindowLayout::TextAt(root, "headerValueText");
    photo = WindowLayout::ImageAt(root, "photo");
    leftBtn = WindowLayout::BasicButtonAt(root, "leftBtn");
    rightBtn = WindowLayout::BasicButtonAt(root, "rightBtn");
    pageScroller = WindowLayout::CarouselAt(root, "pages");
    if (engine::PageScroller* pages = pageScroller.Get()) {
        // Clips the pages to the list's rectangle, so that neighbouring pages do not show beside
        // the current one.
        pages->GetGameObject().AddComponent<engine::RectMask2D>();
    }
    const std::optional<engine::Template> page = WindowTemplates::Load("Windows/AcademyHelpPage");
    if (engine::PageScroller* pages = pageScroller.Get(); pages != nullptr && page) {
        for (int i = 0; i < PAGES; ++i) {
            engine::GameObject& made = pages->AddPage(*page);
            for (int t = 1; t <= 3; ++t) {
                engine::Handle<engine::Text> text = WindowLayout::TextAt(made, "helpText" + std::to_string(t));
                // The loops look for three texts and two pictures on every page and hide those a
                // page does not use: the second page keeps helpText1 and hides the other two.
                WindowLayout::SetActive(text ? &text->GetGameObject() : nullptr, t <= PAGE_TEXTS[static_cast<std::size_t>(i)]);
                if (t <= PAGE_TEXTS[static_cast<std::size_t>(i)]) {
                    // Pushed even when the node was not found, since a gap would shift every later
                    // text onto the wrong key. The pictures below follow the same rule.
                    helpTexts.push_back(text);
                }
            }
            for (int m = 1; m <= 2; ++m) {
                engine::Handle<engine::Image> image = WindowLayout::ImageAt(made, "image" + std::to_string(m));
                WindowLayout::SetActive(image ? &image->GetGameObject() : nullptr, m <= PAGE_IMAGES[static_cast<std::size_t>(i)]);
                if (m <= PAGE_IMAGES[static_cast<std::size_t>(i)]) {
                    images.push_back(image);
                }
            }
        }
    }
    // Must be as long as `images`: LoadInto checks its index against that list only and then
    // writes here.
    imagePaths.assign(images.size(), std::string());
    // The arrows turn one page each way, as the layout binds them.
    for (auto [arrow, step] : {std::pair{leftBtn.Get(), -1}, std::pair{rightBtn.Get(), 1}}) {
        if (arrow != nullptr) {
            _subscriptions.Add(arrow->onClick().Subscribe([this, step](const engine::Unit&) {
                if (engine::PageScroller* pages = pageScroller.Get()) {
                    // Counts from the target page, not the current one, so a second press during a
                    // turn goes one page further.
                    pages->GoToPage(pages->TargetPage() + step);
                }
            }));
        }
    }
    WindowLayout::AddCloser(*this);
}

// Meant to run once per window, after OnAwake: a further call would add a second page subscription
// and a second Dragger.
void AcademyHelpWindow::Init()
{
    WindowLayout::SetText(header, Utils::Localize("academy_help_info"));
    // Stops at the shorter list; when the page template did not load, helpTexts is empty and
    // nothing is set.
    for (std::size_t i = 0; i < helpTexts.size() && i < HELP_TEXT_KEYS.size(); ++i) {
        WindowLayout::SetText(helpTexts[i], Utils::Localize(HELP_TEXT_KEYS[i]));
    }
    if (engine::PageScroller* pages = pageScroller.Get()) {
        _subscriptions.Add(pages->OnPageChanged().Subscribe([this](const int&) {
            if (SoundManager* sound = Game::Sound.Get()) {
                sound->PlaySoundClickNavi();
            }
            OnPanelChanged();
        }));
        pages->GetGameObject().AddComponent<Dragger>();
    }
    // Sets up the opening page directly, without the click sound a page change plays.
    OnPanelChanged();
}

void AcademyHelpWindow::OnPanelChanged()
{
    engine::PageScroller* pages = pageScroller.Get();
    // Pages count from 0 in the scroller and from 1 in the keys and paths: index 2 gives
    // academy_help_title_3, the counter "3/5" and the picture ending in 3.
    const int n = (pages != nullptr ? pages->CurrentPage() : 0) + 1;
    const int count = pages != nullptr ? pages->PageCount() : 0;
    WindowLayout::SetText(photoText, Utils::Localize("academy_help_title_" + std::to_string(n)));
    WindowLayout::SetText(headerValueText, std::to_string(n) + "/" + std::to_string(count));
    photoPath = HELP_PICTURES + std::to_string(n);
    if (engine::Image* image = photo.Get()) {
        LoadHelpPicture(image, photoPath);
    }
    LoadPageImages(n);
    HandleButtonsVisibility();
}

void AcademyHelpWindow::LoadInto(int index, const std::string& path)
{
    // Also covers a window whose pages were not made, where `images` is empty and every index is
    // out of range.
    if (index < 0 || static_cast<std::size_t>(index) >= images.size()) {
        return;
    }
    imagePaths[static_cast<std::size_t>(index)] = path;
    if (engine::Image* image = images[static_cast<std::size_t>(index)].Get()) {
        LoadHelpPicture(image, path);
    }
}

void AcademyHelpWindow::LoadHelpPicture(engine::Image* image, const std::string& path)
{
    // Without its art the page's picture shows the picture sign; the page's own words stand beside it.
    IconPlacer::LoadOrStandIn(image, path, IconStandIn::IllustrationOf(HELP_PICTURE_KIND))
        .Catch([](const std::exception_ptr&) { return std::optional<engine::Sprite>(); })
        .Done();
}

// Takes the page number from 1. Page 1 has no pictures of its own and falls to the default.
void AcademyHelpWindow::LoadPageImages(int page)
{
    switch (page) {
    case 2:
        LoadInto(0, "img/academy/help/pic_2_1");
        break;
    case 3:
        LoadInto(1, "img/academy/help/pic_3_1");
        LoadInto(2, "img/academy/help/pic_3_2");
        break;
    case 4:
        LoadInto(3, "img/academy/help/pic_4_1");
        break;
    case 5:
        LoadInto(4, "img/academy/help/pic_5_1");
        break;
    default:
        break;
    }
}

void AcademyHelpWindow::HandleButtonsVisibility()
{
    engine::PageScroller* pages = pageScroller.Get();
    const int p = pages != nullptr ? pages->CurrentPage() : 0;
    const int c = pages != nullptr ? pages->PageCount() : 0;
    BasicButton* left = leftBtn.Get();
    BasicButton* right = rightBtn.Get();
    // The first page touches only the left arrow and the last only the right. The other arrow
    // keeps the state it had, which a middle page sets to shown.
    if (p < 1) {
        WindowLayout::SetActive(left != nullptr ? &left->GetGameObject() : nullptr, false);
    } else if (p < c - 1) {
        WindowLayout::SetActive(left != nullptr ? &left->GetGameObject() : nullptr, true);
        WindowLayout::SetActive(right != nullptr ? &right->GetGameObject() : nullptr, true);
    } else {
        WindowLayout::SetActive(right != nullptr ? &right->GetGameObject() : nullptr, false);
    }
}

void AcademyHelpWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBookOpen();
    }
}

void AcademyHelpWindow::OnDestroy()
{
    // The handlers capture this window, so they are dropped before the base class tears it down.
    _subscriptions.Dispose();
    AbstractWindow::OnDestroy();
}
