/*
 * Switches a reward view between an item's sprite, an entity's built icon and an empty look, and
 * writes the count beside it. A new subject first clears what was built for the last one, then one
 * of the two holders is shown and the other hidden. Entity icons arrive later through a promise,
 * and the id of the promise kept in loadingPromise tells whether a finished build is still wanted.
 */
#include "UI/ControlElements/SubjectCountView.h"

#include "Game.h"
#include "Static/Entities/Entities.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/IconPlacer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void SubjectCountView::SetSubjectCount(std::optional<SubjectCount> s)
{
    // Must come first: it also drops loadingPromise, so a build still under way for the former
    // subject finds itself unwanted and destroys its result.
    ClearCurrentEntityIcon();
    // The item wins when a subject carries both ids.
    if (s && s->ItemId) {
        ShowItem(*s->ItemId);
    } else if (s && s->EntityId) {
        ShowEntity(*s->EntityId);
    } else {
        ShowNothing();
    }
    SetText(s ? std::to_string(s->Count) : std::string(), true, false);
    _subjectCount = std::move(s);
}

void SubjectCountView::SetText(const std::string& text, bool usePrefix, bool usePostfix)
{
    if (!txt) {
        return;
    }
    if (text.empty()) {
        // An empty text only blanks the label, without prefix or postfix, and leaves its object's
        // active state as it is.
        txt->SetText({});
        return;
    }
    txt->GetGameObject().SetActive(true);
    txt->SetText((usePrefix ? countPrefix : std::string()) + text + (usePostfix ? countPostfix : std::string()));
}

void SubjectCountView::ClearCurrentEntityIcon()
{
    if (entityIcon) {
        engine::Object::Destroy(entityIcon.Get());
    }
    entityIcon = {};
    loadingPromise.reset();
}

void SubjectCountView::ShowItem(int itemId)
{
    const auto item = Game::Static && Game::Static->Items ? Game::Static->Items->Get(itemId) : nullptr;
    if (icon) {
        icon->GetGameObject().SetActive(true);
        if (item) {
            IconPlacer::LoadItemImage(icon.Get(), *item).Done();
        }
    }
    if (entityIconHolder) {
        entityIconHolder->GetGameObject().SetActive(false);
    }
}

void SubjectCountView::ShowEntity(int entityId)
{
    if (icon) {
        icon->GetGameObject().SetActive(false);
    }
    if (!entityIconHolder) {
        return;
    }
    entityIconHolder->GetGameObject().SetActive(true);
    const auto entity = Game::Static && Game::Static->Entities ? Game::Static->Entities->Get(entityId) : nullptr;
    if (!entity) {
        return;
    }
    const engine::Handle<SubjectCountView> self(this);
    auto pending = IconPlacer::InstantiateEntityIconInsideRect(*entityIconHolder, entity.get(), 1, 5);
    loadingPromise = pending;
    // The id is kept apart from loadingPromise because that member may already hold a newer build
    // when the callback runs.
    const int id = pending.Id();
    pending.Then([self, id](const engine::Handle<engine::GameObject>& made) {
        // A clear or a newer subject stopped waiting for this one.
        if (!self || !self->loadingPromise || self->loadingPromise->Id() != id) {
            if (made) {
                engine::Object::Destroy(made.Get());
            }
            return;
        }
        self->loadingPromise.reset();
        if (made) {
            self->entityIcon = made;
        }
    }).Done();
}

void SubjectCountView::ShowNothing()
{
    if (icon) {
        icon->SetSprite(std::nullopt);
        icon->GetGameObject().SetActive(false);
    }
    if (entityIconHolder) {
        entityIconHolder->GetGameObject().SetActive(false);
    }
}
