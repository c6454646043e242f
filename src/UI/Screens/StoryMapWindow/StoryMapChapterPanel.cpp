/*
 * Fills one chapter page from the chapter's data. Attach collects the page's nodes into lists,
 * Init loads the background and gives each pin and title place its island, and OnTimer passes a
 * tick on to the pins. Position in the lists is the only link between a node and its island. Init
 * walks what Attach has gathered, so Attach has to come first.
 */
#include "UI/Screens/StoryMapWindow/StoryMapChapterPanel.h"

#include "GameLogger.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/StoryMapWindow/StoryMapPipka.h"
#include "UI/Screens/StoryMapWindow/StoryMapWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Story/UserStoryChapter.h"
#include "User/Story/UserStoryIsland.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

// A page without the holder gives an empty list, so it ends up with no pins or titles instead of
// failing.
std::vector<engine::GameObject*> ChapterPageChildren(engine::GameObject& page, const char* holder)
{
    engine::GameObject* node = WindowLayout::Node(page, holder);
    return node != nullptr ? node->Children() : std::vector<engine::GameObject*>{};
}

void LogChapterPageMismatch(const UserStoryChapter& chapter, const char* what, std::size_t onPage)
{
    GameLogger::warning("[StoryMap] Chapter " + std::to_string(chapter.Id) + " has " + std::to_string(chapter.Islands.size())
        + " islands and its page " + std::to_string(onPage) + " " + what);
}

} // namespace

void StoryMapChapterPanel::Attach(engine::GameObject& page)
{
    auto& panel = page.AddComponent<StoryMapChapterPanel>();
    panel.back = WindowLayout::ImageAt(page, "back");
    // The order of these children becomes the index that Init turns into an island id, so
    // reordering them in the page reassigns the islands.
    for (engine::GameObject* pin : ChapterPageChildren(page, "buttons")) {
        StoryMapPipka::Attach(*pin);
        panel.buttons.emplace_back(pin->GetComponent<StoryMapPipka>());
    }
    for (engine::GameObject* place : ChapterPageChildren(page, "textPlaces")) {
        panel.textPlaces.emplace_back(&engine::RectTransform::Ensure(*place));
    }
}

void StoryMapChapterPanel::Init(
    const UserStoryChapter& chapter, const std::optional<engine::Template>& titleTemplate, StoryMapWindow* win)
{
    Win = win;
    if (back) {
        IconPlacer::LoadFromAssets(back.Get(), chapter.MapBackPath()).Done();
    }
    InitPins(chapter);
    InitTitles(chapter, titleTemplate);
}

void StoryMapChapterPanel::InitPins(const UserStoryChapter& chapter)
{
    if (buttons.size() != chapter.Islands.size()) {
        LogChapterPageMismatch(chapter, "pins", buttons.size());
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        StoryMapPipka* pin = buttons[i].Get();
        if (pin == nullptr) {
            continue;
        }
        // Ids start at 1 and the list at 0. With 5 pins and islands 1 to 4, pin 4 asks for id 5,
        // gets null and is hidden.
        const std::shared_ptr<UserStoryIsland> island = chapter.GetIslandById(static_cast<int>(i) + 1);
        pin->GetGameObject().SetActive(island != nullptr);
        if (island != nullptr) {
            pin->Init(island, Win.Get());
        }
    }
}

void StoryMapChapterPanel::InitTitles(const UserStoryChapter& chapter, const std::optional<engine::Template>& titleTemplate)
{
    if (textPlaces.size() != chapter.Islands.size()) {
        LogChapterPageMismatch(chapter, "title places", textPlaces.size());
    }
    for (std::size_t i = 0; i < textPlaces.size(); ++i) {
        engine::RectTransform* place = textPlaces[i].Get();
        if (place == nullptr) {
            continue;
        }
        const std::shared_ptr<UserStoryIsland> island = chapter.GetIslandById(static_cast<int>(i) + 1);
        place->GetGameObject().SetActive(island != nullptr);
        // Without a template the place stays active but empty.
        if (island == nullptr || !titleTemplate) {
            continue;
        }
        engine::GameObject& title = titleTemplate->Instantiate(&place->GetGameObject());
        engine::RectTransform& rect = engine::RectTransform::Ensure(title);
        // Anchors in opposite corners with no offset and no extra size make the title fill its
        // place, whatever size that place has.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetAnchoredPosition({0, 0});
        rect.SetSizeDelta({0, 0});
        if (auto* text = title.GetComponent<engine::Text>()) {
            text->SetText(island->Title());
        }
    }
}

bool StoryMapChapterPanel::OnTimer()
{
    bool ranOut = false;
    // The loop runs on after the first true, because each active pin still has to refresh its own
    // time and alarm in this step.
    for (const engine::Handle<StoryMapPipka>& pin : buttons) {
        if (pin && pin->GetGameObject().ActiveSelf() && pin->OnTimer(false)) {
            ranOut = true;
        }
    }
    return ranOut;
}
