/*
 * Builds one page object per content entry under the page area and gives the list to the page
 * selector. Pages of an earlier run are destroyed first, so Init can be repeated.
 */
#include "UI/ControlElements/TutorCarouselAuto.h"

#include "GameLogger.h"
#include "UI/ControlElements/TutorPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

void TutorCarouselAuto::Init(const std::vector<Page>& content)
{
    if (!panel || !panelParent) {
        GameLogger::warning("[TutorCarouselAuto] No tutor panel template or page area");
        return;
    }
    // The pages of an earlier Init were made here too.
    for (const auto& old : Panels()) {
        if (old) {
            engine::Object::Destroy(old.Get());
        }
    }
    std::vector<engine::GameObject*> pages;
    pages.reserve(content.size());
    for (const auto& [picturePath, textKey] : content) {
        engine::GameObject& page = panel->Instantiate(&panelParent->GetGameObject());
        if (auto* tutorPanel = page.GetComponent<TutorPanel>()) {
            tutorPanel->Init(picturePath, textKey);
        }
        // A page without a TutorPanel is still added, so page numbers keep matching the positions
        // in content.
        pages.push_back(&page);
    }
    MoneyboxPageSelector::Init(pages);
}
