/*
 * Runs the paged guide from one state value, curPage. OnAwake gathers the page nodes from the
 * layout, Init wires the arrows and draws, and PageLeft and PageRight shift curPage before handing
 * over to DrawPage. DrawPage brings the index into range, switches nodes and arrows, and loads a
 * page's text and picture on its first showing. Init relies on the handles OnAwake has set.
 */
#include "UI/Screens/Buffs/BuffsTutorWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Localization/GameLocalization.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Buffs/BuffsWindowLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace {

// The colour of the guide's pictures while they have no art.
constexpr const char* BUFFS_TUTOR_KIND = "buffs_tutor";

} // namespace

BuffsTutorWindow* BuffsTutorWindow::Of()
{
    return Of(nullptr);
}

BuffsTutorWindow* BuffsTutorWindow::Of(WindowsController* windows)
{
    windows = windows != nullptr ? windows : Game::Windows();
    // Init is handed to ScreenChange as its callback, so this method doesn't call it on the
    // returned window.
    auto* window = windows != nullptr ? windows->ScreenChange<BuffsTutorWindow>(
        false, [&](BuffsTutorWindow& opened) { opened.Init(); }, true) : nullptr;
    // Covers both a missing controller and a ScreenChange that gave no window.
    if (window == nullptr) {
        GameLogger::warning("[BuffsTutorWindow] The window did not open");
        return nullptr;
    }
    return window;
}

void BuffsTutorWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    title = WindowLayout::TextAt(root, "title");
    count = WindowLayout::TextAt(root, "count");
    btnLeft = WindowLayout::BasicButtonAt(root, "btnLeft");
    btnRight = WindowLayout::BasicButtonAt(root, "btnRight");
    if (engine::GameObject* list = WindowLayout::Node(root, "pages")) {
        // Child order is page order, and the child count is the page total. A node added to
        // "pages" therefore needs a matching text key and picture number in DrawPage.
        for (engine::GameObject* page : list->Children()) {
            pages.push_back({page, WindowLayout::TextAt(*page, "text"), WindowLayout::ImageAt(*page, "img"), false});
        }
    }
    WindowLayout::AddCloser(*this);
}

void BuffsTutorWindow::Init()
{
    WindowLayout::SetText(title, Utils::Localize("buffs_btn_hint"));
    // The click handlers keep a handle instead of `this` and test it, so a click that arrives
    // after the window is gone does nothing.
    engine::Handle<BuffsTutorWindow> self(this);
    for (auto [button, step] : {std::pair{btnLeft, -1}, std::pair{btnRight, 1}}) {
        if (button != nullptr) {
            // Init may run again on the same window; without this, one click would turn two pages.
            button->RemoveAllClickListeners();
            button->onClick().Subscribe([self, step = step](engine::Unit) {
                if (BuffsTutorWindow* window = self.Get()) {
                    step < 0 ? window->PageLeft() : window->PageRight();
                }
            });
        }
    }
    DrawPage();
}

void BuffsTutorWindow::PageLeft()
{
    BuffsWindowLayout::Play(&SoundManager::PlaySoundClickNavi);
    curPage = std::max(0, curPage - 1);
    DrawPage();
}

void BuffsTutorWindow::PageRight()
{
    BuffsWindowLayout::Play(&SoundManager::PlaySoundClickNavi);
    // With no pages this gives min(-1, 1) = -1, which DrawPage's clamp lifts back to 0.
    curPage = std::min(static_cast<int>(pages.size()) - 1, curPage + 1);
    DrawPage();
}

void BuffsTutorWindow::DrawPage()
{
    const int total = static_cast<int>(pages.size());
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // doesn't allow; an empty guide ends at 0.
    curPage = std::clamp(curPage, 0, std::max(total - 1, 0));
    // Of three pages, index 0 hides the left arrow and index 2 the right one. With one page or
    // none both are hidden.
    WindowLayout::SetActive(btnLeft != nullptr ? &btnLeft->GetGameObject() : nullptr, curPage > 0);
    WindowLayout::SetActive(btnRight != nullptr ? &btnRight->GetGameObject() : nullptr, curPage < total - 1);
    for (int i = 0; i < total; ++i) {
        WindowLayout::SetActive(pages[i].node.Get(), i == curPage);
    }
    // Must stay ahead of pages[curPage], which would read past the end of an empty list.
    if (total == 0) {
        return;
    }
    BuffsTutorPage& page = pages[curPage];
    // The flag is set before the load starts, so a page asks for its picture once, even if the
    // load fails.
    if (!page.Inited) {
        page.Inited = true;
        const std::string number = std::to_string(curPage + 1);
        WindowLayout::SetText(page.text, Utils::Localize("buff_info_" + number));
        // Just the first two pages have a Chinese picture: index 1 loads "pic2_zh", index 2 loads
        // "pic3" in every locale.
        const bool zh = GameLocalization::IsLocaleZH() && curPage < 2;
        const std::string picture = "img/buffs/tutor/pic" + number + (zh ? "_zh" : "");
        IconPlacer::LoadOrStandIn(
            page.img.Get(), picture, IconStandIn::IllustrationOf(BUFFS_TUTOR_KIND))
            .Done([](auto&&) {}, [](const std::exception_ptr&) {});
    }
    // Outside the first-time block because all pages share this text; index 1 of five reads "2/5".
    WindowLayout::SetText(count, std::to_string(curPage + 1) + "/" + std::to_string(total));
}

void BuffsTutorWindow::OnShowPlaySound() { BuffsWindowLayout::Play(&SoundManager::PlaySoundBookOpen); }

void BuffsTutorWindow::OnHidePlaySound() { BuffsWindowLayout::Play(&SoundManager::PlaySoundBookClose); }
