/*
 * Finds the entries once and then shows either the list or the single one, hiding the other. The
 * derived columns decide which mode applies and supply the code that fills an entry. FindParts has
 * to run before either mode, since both work on the handles it collects.
 */
#include "UI/Screens/Newspaper/NewspaperLeaderColumn.h"

#include "GameLogger.h"
#include "UI/Screens/Newspaper/NewspaperCommunityUserView.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

void NewspaperLeaderColumn::FindParts(
    engine::GameObject& node, const std::string& single, const std::string& list, const std::string& headerKey)
{
    article = WindowLayout::TextAt(node, "article");
    header = WindowLayout::TextAt(node, "header");
    _single = NewspaperCommunityUserView::On(WindowLayout::Node(node, single));
    // Counts upwards until a node is missing, so numbering has to start at 0 without gaps: with
    // "users0", "users1" and "users3", only the first two are found. Entries are appended, so this
    // is meant to run once per column.
    for (int i = 0;; ++i) {
        NewspaperCommunityUserView* entry = NewspaperCommunityUserView::On(WindowLayout::Node(node, list + std::to_string(i)));
        if (entry == nullptr) {
            break;
        }
        _list.emplace_back(entry);
    }
    WindowLayout::SetText(header, Utils::Localize(headerKey));
}

void NewspaperLeaderColumn::ShowList(std::size_t count, const std::function<void(NewspaperCommunityUserView&, std::size_t)>& fill)
{
    WindowLayout::SetActive(_single ? &_single->GetGameObject() : nullptr, false);
    // Checked first so that the unsigned subtraction cannot wrap. With 5 leaders and 3 entries, it
    // reports 2 leaders left out.
    if (count > _list.size()) {
        GameLogger::warning("[Newspaper] " + std::to_string(count - _list.size()) + " earlier leaders beyond the "
            + std::to_string(_list.size()) + " entries are not shown");
    }
    for (std::size_t i = 0; i < _list.size(); ++i) {
        NewspaperCommunityUserView* entry = _list[i].Get();
        if (entry == nullptr) {
            continue;
        }
        // With 2 leaders and 3 entries, entries 0 and 1 are shown and filled, and entry 2 is
        // hidden, which also clears away leaders from a longer earlier list.
        entry->GetGameObject().SetActive(i < count);
        if (i < count) {
            fill(*entry, i);
        }
    }
}

// Returns null when the layout has no single entry, so callers check it before filling.
NewspaperCommunityUserView* NewspaperLeaderColumn::ShowSingle()
{
    for (auto& entry : _list) {
        WindowLayout::SetActive(entry ? &entry->GetGameObject() : nullptr, false);
    }
    NewspaperCommunityUserView* single = _single.Get();
    WindowLayout::SetActive(single != nullptr ? &single->GetGameObject() : nullptr, true);
    return single;
}

void NewspaperLeaderColumn::SetArticle(const std::string& key)
{
    // An empty key clears the text instead of being looked up.
    WindowLayout::SetText(article, key.empty() ? std::string() : Utils::Localize(key));
}
