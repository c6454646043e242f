/*
 * Shows the page of one chapter at a time. OnCreate supplies the window and the title template;
 * SetChapter, directly or through SetData, drops the old page and starts an asynchronous load that
 * ends in OnPageLoaded, where the page is stretched over the item and its panel initialised.
 * wasChapter is shared by both ends: it turns away a repeated chapter and tells a late page from
 * the wanted one.
 */
#include "UI/Screens/StoryMapWindow/StoryMapChaptersPanelListItem.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "GameLogger.h"
#include "UI/Screens/StoryMapWindow/StoryMapChapterPanel.h"
#include "UI/Screens/StoryMapWindow/StoryMapWindow.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "User/Story/UserStoryChapter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <string>

void StoryMapChaptersPanelListItem::OnCreate(StoryMapWindow* win)
{
    Win = win;
    if (!titleTemplate) {
        titleTemplate = WindowTemplates::Load(TITLE_TEMPLATE);
    }
}

void StoryMapChaptersPanelListItem::SetData(const std::shared_ptr<void>& data)
{
    // The cast is unchecked, so the pointer handed in must really hold a UserStoryChapter.
    SetChapter(std::static_pointer_cast<UserStoryChapter>(data));
}

void StoryMapChaptersPanelListItem::SetChapter(const std::shared_ptr<UserStoryChapter>& chapter)
{
    if (chapter == nullptr || chapter == wasChapter) {
        return;
    }
    Data = chapter;
    DestroyPage();
    // Set before the load begins, because OnPageLoaded compares against it and would otherwise
    // discard the page as outdated.
    wasChapter = chapter;
    const std::string path = chapter->MapPanelPath();
    // The page's file becomes a template whose copies carry the page's components.
    WindowTemplates::Load(path, StoryMapChapterPanel::Attach);
    AssetsManager* assets = AssetsManager::Instance();
    if (assets == nullptr) {
        OnPageLoaded(nullptr, chapter);
        return;
    }
    // The load can outlast this item, so the callback holds a handle, and a page that arrives too
    // late is destroyed there.
    const engine::Handle<StoryMapChaptersPanelListItem> self(this);
    assets->Create<engine::GameObject>(path, &GetGameObject(), true)
        .Done([self, chapter](const engine::Handle<engine::GameObject>& page) {
            if (self) {
                self->OnPageLoaded(page, chapter);
            } else if (page) {
                engine::Object::Destroy(page.Get());
            }
        });
}

void StoryMapChaptersPanelListItem::OnPageLoaded(
    const engine::Handle<engine::GameObject>& page, const std::shared_ptr<UserStoryChapter>& chapter)
{
    if (!page) {
        GameLogger::warning("Instance of chapter " + std::to_string(chapter->Id) + " is null");
        return;
    }
    // A later chapter took the item while this page loaded.
    if (chapter != wasChapter) {
        engine::Object::Destroy(page.Get());
        return;
    }
    _page = page;
    engine::RectTransform& rect = engine::RectTransform::Ensure(*page);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({0, 0});
    StoryMapChapterPanel = page->GetComponent<::StoryMapChapterPanel>();
    if (::StoryMapChapterPanel* panel = StoryMapChapterPanel.Get()) {
        panel->Init(*chapter, titleTemplate, Win.Get());
    }
    // Raised after Init, so listeners find the pins filled in; a failed or outdated load returns
    // earlier and raises nothing.
    OnDataCashed.Invoke();
}

bool StoryMapChaptersPanelListItem::OnTimer()
{
    ::StoryMapChapterPanel* panel = StoryMapChapterPanel.Get();
    return panel != nullptr && panel->OnTimer();
}

const std::vector<engine::Handle<StoryMapPipka>>* StoryMapChaptersPanelListItem::Pipki() const
{
    const ::StoryMapChapterPanel* panel = StoryMapChapterPanel.Get();
    // Points into the panel's own list, so it must not be kept once the page is replaced.
    return panel != nullptr ? &panel->buttons : nullptr;
}

void StoryMapChaptersPanelListItem::DestroyPage()
{
    if (engine::GameObject* page = _page.Get()) {
        engine::Object::Destroy(page);
    }
    // Cleared at once, so that OnTimer and Pipki report no page while the next one loads.
    _page = nullptr;
    StoryMapChapterPanel = nullptr;
}

void StoryMapChaptersPanelListItem::OnDestroy() { DestroyPage(); }
