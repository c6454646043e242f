/*
 * Draws one cell of the board from its ForestFieldCell and plays the effects of boosts and troll
 * treats on it. Init or SetCell attaches the model, and UpdateState copies its Hp into _curHp,
 * refreshes item, treat bubble, HP overlays and top overlay, then clears the dirty mark. Boost
 * animations lower _curHp on their own, ahead of the model, and the next UpdateState takes the
 * model's value again. Loads and timed effects can outlast the view, so their callbacks reach it
 * through handles and check for null.
 */
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestFieldCellView.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/Sound/SoundManager.h"
#include "Events/EventController.h"
#include "Events/PartyEvents.h"
#include "Game.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/CombinationBuilder.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGame.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameController.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameFieldView.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameMouseController.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameView.h"
#include "User/MiniGames/ForestFieldCell.h"
#include "User/MiniGames/IForestGameData.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include "engine/core/Random.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace {

using AnimHandle = engine::Handle<AbstractAnimationController>;

constexpr float HP_FADE_TIME = 0.3f;
constexpr std::string_view TROLL_STAND_IN_KIND = "forest_troll";
// The troll's tile sits low in its cell, under the treat bubble that hangs
// from the cell's top, so the bubble never covers the troll's name.
constexpr engine::Vector2 TROLL_TILE_SIZE{100, 62};
constexpr engine::Vector2 TROLL_TILE_AT{0, -19};
constexpr float TOP_FADE_TIME = 0.3f;

// An object without a CanvasGroup counts as opaque, so UpdateHp also hides an overlay that has
// never been faded.
float GroupAlpha(const engine::GameObject& object)
{
    const auto* group = object.GetComponent<engine::CanvasGroup>();
    return group != nullptr ? group->Alpha() : 1.0f;
}

void PlaceItemImage(engine::Image& image, engine::Vector2 size, engine::Vector2 at = {0, 0})
{
    auto& rect = engine::RectTransform::Ensure(image.GetGameObject());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
}

void ShowImage(engine::Image* image, const std::optional<engine::Sprite>& sprite)
{
    if (image == nullptr) {
        return;
    }
    // A missing sprite switches the object off instead of leaving an image with no picture on the
    // board.
    image->SetSprite(sprite);
    image->GetGameObject().SetActive(sprite.has_value());
}

} // namespace

IForestGameData* ForestFieldCellView::Data() const
{
    // Yields null if a link between the field view and the game data is missing, so callers check
    // the result before use.
    const ForestGameView* view = _fieldView != nullptr ? _fieldView->GameView : nullptr;
    return view != nullptr && view->ForestGame != nullptr ? view->ForestGame->CurrentForest : nullptr;
}

int ForestFieldCellView::BoostNumber(const std::shared_ptr<Item>& boost) const
{
    return CombinationBuilder::BoostNumber(Data(), boost);
}

void ForestFieldCellView::Init(int col, int row, ForestFieldCell* fieldCell, ForestGameFieldView* fieldView)
{
    Col = col;
    Row = row;
    FieldCell = fieldCell;
    _fieldView = fieldView;
    _curHp = fieldCell != nullptr ? fieldCell->Hp : 0;
    // Remembered so that SetCell can tell a refresh of the same column from the arrival of another
    // one.
    _curServerCol = fieldCell != nullptr ? fieldCell->ServerCol : 0;
    if (itemClip != nullptr) {
        // ShowItem later moves the clip out of content and animates it; Redraw needs this starting
        // point to put it back.
        _itemHome = itemClip->AnchoredPosition();
    }
    engine::RectTransform& rect = engine::RectTransform::Ensure(GetGameObject());
    // Rows run downwards, hence the negative y: with cells of 150 by 105, column 2 of row 1 lies
    // at (300, -105).
    rect.SetAnchoredPosition({static_cast<float>(col * WIDTH), static_cast<float>(-row * HEIGHT)});
    if (topClip != nullptr) {
        // Placed by world position because the overlay may hang under another parent. This has to
        // precede DrawTop, whose shift for row 0 would otherwise be overwritten.
        topClip->GetTransform().SetPosition(GetWorldCenter());
    }
    DrawTop();
    // Draw can switch on several HP overlays at once; the UpdateState after it leaves only the one
    // that fits the current Hp.
    Draw();
    UpdateState();
}

void ForestFieldCellView::SetX(float x)
{
    engine::RectTransform& rect = engine::RectTransform::Ensure(GetGameObject());
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
    if (topClip != nullptr) {
        const engine::Vector3 top = topClip->GetTransform().Position();
        // Only x follows the cell, so the extra height offset that DrawTop gave the overlay in row
        // 0 survives sideways movement.
        topClip->GetTransform().SetPosition({GetWorldCenter().x, top.y, top.z});
    }
}

void ForestFieldCellView::SetY(float y)
{
    engine::RectTransform& rect = engine::RectTransform::Ensure(GetGameObject());
    // The argument is a distance downwards: 210 gives an anchored y of -210, the place of row 2
    // with rows of 105.
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, -y});
    if (topClip != nullptr) {
        const engine::Vector3 top = topClip->GetTransform().Position();
        topClip->GetTransform().SetPosition({top.x, GetWorldCenter().y, top.z});
    }
}

engine::Vector3 ForestFieldCellView::GetWorldCenter() const
{
    // The point lies half a width right of and half a height below the origin, which presumes an
    // origin in the cell's top-left corner. Going through the transform includes whatever offset
    // and scale the parents add.
    return GetTransform().TransformPoint({static_cast<float>(WIDTH / 2), static_cast<float>(-HEIGHT / 2), 0});
}

void ForestFieldCellView::SetCell(ForestFieldCell* cell)
{
    FieldCell = cell;
    if (cell == nullptr) {
        // With no model the pictures stay as they are and only the top overlay reacts:
        // NeedTopVisible is false for null, so it fades out if it was showing.
        UpdateState();
        return;
    }
    // The same column means the same cell kind and flowers, so a state refresh is enough; another
    // column needs its layers and item drawn anew.
    if (cell->ServerCol == _curServerCol) {
        UpdateState();
    } else {
        Redraw();
    }
    _curServerCol = cell->ServerCol;
}

void ForestFieldCellView::OnCellUpdate()
{
    // UpdateState clears the dirty mark, so repeated notifications cost nothing until the model
    // changes again.
    if (FieldCell != nullptr && FieldCell->IsDirty()) {
        UpdateState();
    }
}

void ForestFieldCellView::OnUserUpdate()
{
    // Of the things drawn here, the treat bubble depends on what the user owns. The condition
    // equals the one for a waiting troll, so this path creates or refreshes a bubble but does not
    // remove one.
    if (FieldCell != nullptr && FieldCell->IsTroll() && FieldCell->IsEmpty() && FieldCell->IsCanUse()) {
        UpdateTrollInfoBubble();
    }
}

void ForestFieldCellView::AffectByBoost(const std::shared_ptr<Item>& boost)
{
    if (FieldCell != nullptr) {
        FieldCell->AffectByBoost(boost);
    }
}

bool ForestFieldCellView::IsAffectedByBoost(const std::shared_ptr<Item>& boost) const
{
    const int number = BoostNumber(boost);
    if (number == 2 || number == 3) {
        // Rocks resist the second and third boost only. A view without a model counts as affected.
        return FieldCell == nullptr || !FieldCell->IsRock();
    }
    return true;
}

void ForestFieldCellView::OnPointerClick(engine::PointerEventData& eventData)
{
    // A blocked cell swallows the tap, including one sent by the button of its treat bubble.
    if (IsBlocked) {
        return;
    }
    const ForestGameView* view = _fieldView != nullptr ? _fieldView->GameView : nullptr;
    const ::ForestGame* game = view != nullptr ? view->ForestGame : nullptr;
    if (game != nullptr && game->Controller != nullptr && game->Controller->MouseController != nullptr) {
        game->Controller->MouseController->OnEndTouch(eventData);
    }
}

// --- Drawing

void ForestFieldCellView::DrawTop()
{
    if (topClip == nullptr) {
        return;
    }
    Utils::SetAlpha(*topClip, TOP_MAX_ALPHA);
    if (Row == 0) {
        const engine::Vector2 size = topClip->SizeDelta();
        // With a centred pivot, shifting by half of the added height keeps the lower edge in
        // place: an offset of 20 would move the clip up by 10 and raise only its upper edge. The
        // size grows from its current value, so this belongs to a single set-up of the cell.
        topClip->SetSizeDelta({size.x, size.y + TOP_FIRST_Y_OFFSET});
        const engine::Vector2 at = topClip->AnchoredPosition();
        topClip->SetAnchoredPosition({at.x, at.y + TOP_FIRST_Y_OFFSET / 2});
    }
}

void ForestFieldCellView::Draw()
{
    if (FieldCell != nullptr) {
        DrawByType(FieldCell->CellType);
    }
    DrawFlowers();
}

void ForestFieldCellView::DrawByType(int type)
{
    // Kinds count from 1, so kind 1 reads entry 0 of cellTypes. A kind outside the list leaves the
    // previous pictures untouched.
    if (_fieldView == nullptr || type < 1 || type > static_cast<int>(_fieldView->cellTypes.size())) {
        return;
    }
    const FieldCellType& look = _fieldView->cellTypes[static_cast<std::size_t>(type - 1)];
    ShowImage(frontImage, look.FrontSprite);
    ShowImage(middleImage, look.MiddleSprite);
    ShowImage(backImage, look.BackSprite);
    for (std::size_t i = 0; i < HpImages.size(); ++i) {
        // Overlays beyond the end of the look's list get no sprite and are hidden.
        ShowImage(HpImages[i], i < look.HpSprites.size() ? look.HpSprites[i] : std::nullopt);
    }
}

void ForestFieldCellView::DrawFlowers()
{
    if (flowersImage == nullptr) {
        return;
    }
    engine::GameObject& flowers = flowersImage->GetGameObject();
    const bool grass = FieldCell != nullptr && FieldCell->IsGrass1() && _curHp >= 1;
    if (!grass) {
        flowers.SetActive(false);
        return;
    }
    // The toss is made once while the flag is set, so flowers do not flicker on or off at a later
    // Draw; Redraw sets the flag again. A cell with a reward gets none.
    if (_needUpdateFlowers) {
        flowers.SetActive(!FieldCell->HaveReward() && engine::Random::Unit() >= 0.5f);
    }
    _needUpdateFlowers = false;
}

void ForestFieldCellView::Redraw()
{
    // Undoes what PlayAffectAnim and ShowItem did to the previous cell: content was switched off
    // and the item clip taken out of it.
    if (content != nullptr) {
        content->GetGameObject().SetActive(true);
        if (itemClip != nullptr) {
            itemClip->GetGameObject().SetParent(&content->GetGameObject(), false);
            // Restores the clip's place in the drawing order among content's children.
            itemClip->GetGameObject().SetSiblingIndex(2);
            itemClip->SetAnchoredPosition(_itemHome);
            // UpdateItem leaves an active clip alone, so it has to be off here for the new cell's
            // item to be drawn.
            itemClip->GetGameObject().SetActive(false);
        }
    }
    _needUpdateFlowers = true;
    Draw();
    UpdateState();
}

void ForestFieldCellView::UpdateState()
{
    if (FieldCell != nullptr) {
        // Taken over first because UpdateHp compares the overlays with _curHp, not with the model.
        _curHp = FieldCell->Hp;
        CheckHp();
        UpdateItem();
        UpdateTrollInfoBubble();
        UpdateHp(true);
        FieldCell->UnDirty();
    }
    // Comes after UpdateItem because it sets the alpha of the item clip, which it does only while
    // the clip is shown.
    UpdateTop(false);
}

engine::Promise<void> ForestFieldCellView::UpdateHp(bool instant)
{
    // While an overlay fades out or a treat animation runs, a call changes no overlay and resolves
    // at once.
    if (_isAnimating) {
        return engine::Promise<void>::Resolved();
    }
    std::vector<engine::Promise<void>> fades;
    // Overlay 0 stands for Hp 1 and overlay 1 for Hp 2. Going from 2 to 1 fades the first in and
    // the second out; at 0 neither matches and both go.
    for (std::size_t i = 0; i < HpImages.size() && i < 2; ++i) {
        engine::Image* image = HpImages[i];
        if (image == nullptr) {
            continue;
        }
        const int level = static_cast<int>(i) + 1;
        engine::GameObject& object = image->GetGameObject();
        auto& rect = engine::RectTransform::Ensure(object);
        if (level == _curHp && image->GetSprite().has_value()) {
            object.SetActive(true);
            if (instant) {
                Utils::SetAlpha(rect, 1);
            } else {
                Utils::DOFade(rect, 1, HP_FADE_TIME, 0.0f);
            }
        } else if (GroupAlpha(object) >= 1.0f) {
            if (instant || !object.ActiveSelf()) {
                // Nothing to watch fade: it goes at once.
                object.SetActive(false);
                Utils::SetAlpha(rect, 0);
                continue;
            }
            _isAnimating = true;
            // Both objects may be destroyed during the fade, so the callback holds handles rather
            // than pointers.
            engine::Handle<ForestFieldCellView> self(this);
            engine::Handle<engine::GameObject> hidden(&object);
            engine::Promise<void> done;
            Utils::ToPromise(Utils::DOFade(rect, 0, HP_FADE_TIME)).Done([self, hidden, done]() mutable {
                if (engine::GameObject* gone = hidden.Get()) {
                    gone->SetActive(false);
                }
                if (ForestFieldCellView* view = self.Get()) {
                    view->_isAnimating = false;
                }
                // Resolved even if the view is gone by then, so that whoever waits on the fade can
                // continue.
                done.Resolve();
            });
            fades.push_back(done);
        }
    }
    // Only overlays fading out are waited for; one fading in does not delay the caller.
    if (fades.empty()) {
        return engine::Promise<void>::Resolved();
    }
    return engine::Promise<void>::All(fades);
}

bool ForestFieldCellView::ItemShown() const
{
    return itemClip != nullptr && itemClip->GetGameObject().ActiveSelf();
}

void ForestFieldCellView::UpdateItem()
{
    if (itemClip == nullptr) {
        return;
    }
    engine::GameObject& clip = itemClip->GetGameObject();
    if (FieldCell == nullptr || !FieldCell->HaveReward()) {
        // Switching the clip off also makes a troll animation that is still loading discard itself
        // when it arrives.
        clip.SetActive(false);
        DestroyTroll();
        return;
    }
    // An item already on show keeps its picture and, for a troll, its randomly chosen idle
    // variant.
    if (clip.ActiveSelf()) {
        return;
    }
    DestroyTroll();
    clip.SetActive(true);
    if (FieldCell->IsChest()) {
        if (itemImage != nullptr) {
            itemImage->SetEnabled(true);
            if (_fieldView != nullptr && !_fieldView->chestSprites.empty()) {
                itemImage->SetSprite(_fieldView->chestSprites.front());
            }
            PlaceItemImage(*itemImage, CHEST_SIZE);
        }
    } else if (FieldCell->IsTroll()) {
        if (itemImage != nullptr) {
            // The animation takes the picture's place, so the image is shrunk to nothing and
            // disabled. ShowTrollStandIn sets sprite, size and enabled state again if it is
            // needed.
            PlaceItemImage(*itemImage, {0, 0});
            itemImage->SetEnabled(false);
        }
        DrawTroll(engine::Random::IntRange(1, 4));
    } else if (const auto reward = FieldCell->ItemCount(); reward && reward->GetItem() != nullptr) {
        if (itemImage != nullptr) {
            itemImage->SetEnabled(true);
            PlaceItemImage(*itemImage, ITEM_SIZE);
            IconPlacer::LoadItemImage(itemImage, *reward->GetItem()).Done();
        }
    } else {
        // A reward without an item has nothing to draw; with the clip off, ItemShown reports false
        // for it.
        clip.SetActive(false);
    }
}

void ForestFieldCellView::DrawTroll(int variant)
{
    AssetsManager* assets = AssetsManager::Instance();
    if (FieldCell == nullptr || itemClip == nullptr) {
        return;
    }
    if (assets == nullptr) {
        ShowTrollStandIn();
        return;
    }
    const std::string path = std::string(ANIM_FOLDER) + "mg_forest_troll_" + std::to_string(FieldCell->TrollType());
    // The load may finish after this view is destroyed or has been given another cell.
    engine::Handle<ForestFieldCellView> self(this);
    assets->CreateSpineGraphic(path, itemClip, "idle_" + std::to_string(variant), false)
        .Done([self](AnimHandle troll) {
            AbstractAnimationController* controller = troll.Get();
            ForestFieldCellView* view = self.Get();
            // An empty result means there is no animation to show, so the tile is used if the view
            // still exists.
            if (controller == nullptr) {
                if (view != nullptr) {
                    view->ShowTrollStandIn();
                }
                return;
            }
            // The last test covers two loads for one cell: the first to arrive is kept and the
            // later one destroyed, so two trolls never overlap.
            if (view == nullptr || !view->ItemShown() || view->_trollAnim.Get() != nullptr) {
                // The cell moved on while the troll loaded.
                engine::Object::Destroy(&controller->GetGameObject());
                return;
            }
            controller->GetTransform().SetLocalPosition({0, 3, 0});
            controller->GetTransform().SetLocalScale({0.85f, 0.85f, 1});
            view->_trollAnim = troll;
        });
}

void ForestFieldCellView::ShowTrollStandIn()
{
    // Without its animation a troll would leave its cell blank: a named tile stands in.
    if (FieldCell == nullptr || !FieldCell->IsTroll() || !ItemShown() || itemImage == nullptr) {
        return;
    }
    // The type only varies the code: type 2 gives "forest_troll_2", while the localized name is
    // the same for every troll.
    const std::string code = "forest_troll_" + std::to_string(FieldCell->TrollType());
    itemImage->SetSprite(IconStandIn::SpriteOf(TROLL_STAND_IN_KIND, Game::Localize("forest_troll"), code));
    itemImage->SetEnabled(true);
    PlaceItemImage(*itemImage, TROLL_TILE_SIZE, TROLL_TILE_AT);
}

void ForestFieldCellView::DestroyTroll()
{
    if (AbstractAnimationController* troll = _trollAnim.Get()) {
        engine::Object::Destroy(&troll->GetGameObject());
    }
    _trollAnim = {};
}

void ForestFieldCellView::UpdateTrollInfoBubble()
{
    // The bubble belongs to a troll whose cell is cleared and usable; as soon as one of these no
    // longer holds, it is destroyed.
    const bool waiting = FieldCell != nullptr && FieldCell->IsTroll() && FieldCell->IsEmpty() && FieldCell->IsCanUse();
    if (!waiting) {
        if (engine::GameObject* bubble = _trollHelpBubble.Get()) {
            engine::Object::Destroy(bubble);
        }
        _trollHelpBubble = {};
        return;
    }
    // Created and subscribed once; later calls only refresh the slots below.
    if (_trollHelpBubble.Get() == nullptr && _fieldView != nullptr && _fieldView->trollHelpBubble) {
        engine::GameObject& bubble = _fieldView->trollHelpBubble->Instantiate(&GetGameObject());
        engine::RectTransform::Ensure(bubble).SetAnchoredPosition({0, 125});
        _trollHelpBubble = engine::Handle<engine::GameObject>(&bubble);
        if (auto* button = bubble.GetComponentInChildren<BasicButton>(true)) {
            engine::Handle<ForestFieldCellView> self(this);
            button->onClick().Subscribe([self](engine::Unit) {
                ForestFieldCellView* view = self.Get();
                if (view == nullptr) {
                    return;
                }
                engine::PointerEventData tap;
                // The board lies on the overlay canvas: its world point is the screen point.
                const engine::Vector3 centre = view->GetWorldCenter();
                tap.Position = {centre.x, centre.y};
                // Press and release share one point, so the tap carries no movement, and it takes
                // the same route as a tap on the cell itself.
                tap.PressPosition = tap.Position;
                view->OnPointerClick(tap);
            });
        }
    }
    engine::GameObject* bubble = _trollHelpBubble.Get();
    // The code below addresses two child layouts by index, so a bubble with fewer is left as it
    // is.
    if (bubble == nullptr || bubble->ChildCount() < 2) {
        return;
    }
    const std::size_t n = FieldCell->InItems ? FieldCell->InItems->size() : 0;
    // Child 0 serves up to one item and child 1 several: n = 1 shows child 0 and hides child 1, n
    // = 2 the reverse. With n = 0 child 0 stays on with all its slots off.
    engine::GameObject& used = bubble->GetChild(n > 1 ? 1 : 0);
    bubble->GetChild(n > 1 ? 0 : 1).SetActive(false);
    used.SetActive(true);
    for (std::size_t k = 0; k < used.ChildCount(); ++k) {
        engine::GameObject& slot = used.GetChild(k);
        slot.SetActive(k < n);
        if (k >= n || slot.ChildCount() < 2) {
            continue;
        }
        const ItemCount& need = (*FieldCell->InItems)[k];
        const bool held = need.EnoughInUser();
        engine::GameObject& icon = slot.GetChild(0);
        // The item's icon shows while the user still lacks enough of it; once the amount is held,
        // the slot's second child replaces it.
        icon.SetActive(!held);
        if (auto* image = icon.GetComponent<engine::Image>(); image != nullptr && need.GetItem() != nullptr) {
            IconPlacer::LoadItemImage(image, *need.GetItem()).Done();
        }
        slot.GetChild(1).SetActive(held);
    }
}

// The overlay covers cells that cannot be used yet; a view without a model needs none.
bool ForestFieldCellView::NeedTopVisible() const { return FieldCell != nullptr && !FieldCell->IsCanUse(); }

void ForestFieldCellView::UpdateTop(bool instant)
{
    if (topClip == nullptr) {
        return;
    }
    engine::GameObject& top = topClip->GetGameObject();
    const bool visible = NeedTopVisible();
    // A fade starts only when the visibility changes. A repeated call with the same state goes to
    // the end of the method and sets the final active state at once.
    if (visible != _wasTopVisible) {
        _wasTopVisible = visible;
        if (!instant) {
            if (visible) {
                top.SetActive(true);
                Utils::SetAlpha(*topClip, 0);
                if (ItemShown()) {
                    // The item vanishes immediately, so it does not show through the overlay while
                    // that is still thin.
                    Utils::SetAlpha(*itemClip, 0);
                }
                Utils::DOFade(*topClip, TOP_MAX_ALPHA, TOP_FADE_TIME);
            } else {
                if (ItemShown()) {
                    // Made opaque before the overlay starts to fade, so the item comes into view
                    // as the overlay thins.
                    Utils::SetAlpha(*itemClip, 1);
                }
                // The object is switched off only after the fade, and only if it still exists.
                engine::Handle<engine::GameObject> fading(&top);
                Utils::DOFade(*topClip, 0, TOP_FADE_TIME).OnComplete([fading] {
                    if (engine::GameObject* object = fading.Get()) {
                        object->SetActive(false);
                    }
                });
            }
            return;
        }
    }
    top.SetActive(_wasTopVisible);
    if (ItemShown()) {
        Utils::SetAlpha(*itemClip, _wasTopVisible ? 0.0f : 1.0f);
    }
}

// --- Boost rules

void ForestFieldCellView::DropText(const std::string& suffix)
{
    const IForestGameData* data = Data();
    if (data == nullptr) {
        return;
    }
    // The key is the game type plus the suffix, so type "forest" with "_inactive_cell" looks up
    // "forest_inactive_cell".
    Utils::ShowFloatingText(GetTransform(), Game::Localize(data->GetGameType() + suffix));
}

bool ForestFieldCellView::CanUseBoost(const std::shared_ptr<Item>& boost, bool needDropText)
{
    // Checked ahead of the boost rules: an unusable cell refuses every boost, with the same
    // message.
    if (FieldCell == nullptr || !FieldCell->IsCanUse()) {
        if (needDropText) {
            DropText("_inactive_cell");
        }
        return false;
    }
    const int number = BoostNumber(boost);
    // The second and third boost are placed on a cleared cell and work on the cells around it, so
    // the target itself must be empty.
    if (number == 2 || number == 3) {
        if (FieldCell->IsEmpty()) {
            return true;
        }
        if (needDropText) {
            DropText("_not_empty_cell");
        }
        return false;
    }
    // Reached by the first boost and also by an item that is none of the three, as BoostNumber
    // gives 0 for it.
    if (FieldCell->IsGrass1() || FieldCell->IsGrass2()) {
        return true;
    }
    // Only a rock explains its refusal; an already cleared cell is turned down without a text.
    if (FieldCell->IsRock() && needDropText) {
        DropText("_cant_use_on_cell");
    }
    return false;
}

bool ForestFieldCellView::CanPassNextByBoost(const std::shared_ptr<Item>& boost) const
{
    if (FieldCell == nullptr) {
        return true;
    }
    if (FieldCell->IsRock()) {
        return false;
    }
    // Hp 0 or 1 lets the second boost travel on, Hp 2 stops it; for the other boosts only a rock
    // is an obstacle.
    return !(BoostNumber(boost) == 2 && FieldCell->Hp > 1);
}

float ForestFieldCellView::GetBoostTime(const std::shared_ptr<Item>& boost) const
{
    // Seconds that PlayBoostAnim waits before its effect starts to fade.
    return BoostNumber(boost) == 3 ? 1.0f : 0.5f;
}

// --- Animations

engine::Promise<void> ForestFieldCellView::PlayBoostAnim(const std::shared_ptr<Item>& boost)
{
    // The second boost has no effect animation on a single cell, so there is nothing to wait for.
    if (BoostNumber(boost) == 2) {
        return engine::Promise<void>::Resolved();
    }
    engine::Handle<ForestFieldCellView> self(this);
    const float time = GetBoostTime(boost);
    return GetAnim(boost).Then([self, time](AnimHandle anim) {
        AbstractAnimationController* controller = anim.Get();
        ForestFieldCellView* view = self.Get();
        // No animation, whether from a failed load or a boost without one, means no delay either.
        if (controller == nullptr) {
            return engine::Promise<void>::Resolved();
        }
        if (view != nullptr) {
            controller->GetTransform().SetPosition(view->GetWorldCenter());
        }
        // The returned promise settles after the wait, not after the fade: for the third boost the
        // caller goes on after 1 second while the effect takes another 0.3 to disappear and be
        // destroyed.
        return Utils::Wait(time).Then([anim] {
            AbstractAnimationController* fading = anim.Get();
            if (fading == nullptr) {
                return;
            }
            auto& rect = engine::RectTransform::Ensure(fading->GetGameObject());
            engine::Handle<engine::GameObject> object(&fading->GetGameObject());
            Utils::DOFade(rect, 0, 0.3f).OnComplete([object] {
                if (engine::GameObject* gone = object.Get()) {
                    engine::Object::Destroy(gone);
                }
            });
        });
    });
}

engine::Promise<AnimHandle> ForestFieldCellView::GetAnim(const std::shared_ptr<Item>& boost)
{
    switch (BoostNumber(boost)) {
    case 1:
        return CreateBoostAnim("mg_forest_secateurs", "work", 0.8f);
    case 3:
        return CreateBoostAnim("mg_forest_poison", "work", 0.8f);
    default:
        return engine::Promise<AnimHandle>::Resolved(AnimHandle{});
    }
}

engine::Promise<AnimHandle> ForestFieldCellView::CreateBoostAnim(const std::string& name, const std::string& clip, float scale)
{
    AssetsManager* assets = AssetsManager::Instance();
    const ForestGameView* view = _fieldView != nullptr ? _fieldView->GameView : nullptr;
    if (assets == nullptr || view == nullptr || view->effectsContainer == nullptr) {
        // An empty handle tells PlayBoostAnim that there is nothing to play.
        return engine::Promise<AnimHandle>::Resolved(AnimHandle{});
    }
    return assets->CreateSpineGraphic(std::string(ANIM_FOLDER) + name, view->effectsContainer, clip, false)
        .Then([scale](AnimHandle anim) {
            if (AbstractAnimationController* controller = anim.Get()) {
                // Only a neutral start; PlayBoostAnim then moves the effect to the centre of the
                // cell.
                controller->GetTransform().SetLocalPosition({0, 0, 0});
                controller->GetTransform().SetLocalScale({scale, scale, scale});
                engine::RectTransform::Ensure(controller->GetGameObject()).SetSizeDelta({0, 0});
            }
            return anim;
        });
}

void ForestFieldCellView::BeforeLeafsAnim(const std::shared_ptr<Item>& boost)
{
    // Only the view's own count changes here. From 2, the third boost goes straight to 0 and the
    // others to 1.
    if (BoostNumber(boost) == 3) {
        _curHp = 0;
    } else {
        _curHp -= 1;
    }
}

void ForestFieldCellView::PlayLeafsAnim()
{
    const ForestGameView* view = _fieldView != nullptr ? _fieldView->GameView : nullptr;
    if (view == nullptr || view->effectsContainer == nullptr || !_fieldView->leafsTemplate) {
        return;
    }
    // The leaves live in the effects container, not under content, so they stay visible when
    // PlayAffectAnim switches content off.
    engine::GameObject& leafs = _fieldView->leafsTemplate->Instantiate(&view->effectsContainer->GetGameObject());
    leafs.GetTransform().SetPosition(GetWorldCenter());
    engine::Handle<engine::GameObject> handle(&leafs);
    // Shown for 0.3 seconds, then faded for 0.3 and destroyed. The handle is checked at each stage
    // because the container may be cleared in between.
    Utils::Wait(0.3f).Done([handle] {
        engine::GameObject* object = handle.Get();
        if (object == nullptr) {
            return;
        }
        Utils::DOFade(engine::RectTransform::Ensure(*object), 0, 0.3f).OnComplete([handle] {
            if (engine::GameObject* gone = handle.Get()) {
                engine::Object::Destroy(gone);
            }
        });
    });
}

engine::Promise<void> ForestFieldCellView::PlayAffectAnim(const std::shared_ptr<Item>& boost)
{
    // This asks the model, not _curHp, so the animation has to be started while the model cell
    // still counts as not empty.
    if (FieldCell == nullptr || FieldCell->IsEmpty()) {
        return engine::Promise<void>::Resolved();
    }
    BeforeLeafsAnim(boost);
    PlayLeafsAnim();
    // The bush survives the hit: only the HP overlays change, and the caller waits for the old one
    // to fade.
    if (_curHp >= 1) {
        return UpdateHp(false);
    }
    // Has to happen before content is switched off: ShowItem takes the clip out of content, and
    // otherwise the item would disappear with it.
    if (ItemShown()) {
        ShowItem();
    }
    if (content != nullptr) {
        content->GetGameObject().SetActive(false);
    }
    if (Game::Sound && Data() != nullptr) {
        if (FieldCell->IsGrass2()) {
            Game::Sound->PlayOnForest2BushRemove(*Data());
        } else if (FieldCell->IsGrass1()) {
            Game::Sound->PlayOnForestGrassRemove(*Data());
        }
    }
    return engine::Promise<void>::Resolved();
}

void ForestFieldCellView::ShowItem()
{
    if (itemClip == nullptr) {
        return;
    }
    itemClip->GetGameObject().SetParent(&GetGameObject(), true);
    if (FieldCell != nullptr && FieldCell->IsTroll() && Game::Sound && Data() != nullptr) {
        Game::Sound->PlayOnForestTrollShow(*Data(), FieldCell->IsTrollMale());
    }
    // Copied now because the view may hold another cell by the time the event is sent.
    const int rewardType = FieldCell != nullptr ? FieldCell->RewardType : 0;
    engine::Handle<ForestFieldCellView> self(this);
    engine::RectTransform* clip = itemClip;
    const auto y = [clip] { return clip->AnchoredPosition().y; };
    const auto setY = [clip](float value) { clip->SetAnchoredPosition({clip->AnchoredPosition().x, value}); };
    // The getter and setter use a raw pointer to the clip, so both tweens are linked to the life
    // of its object.
    const std::weak_ptr<const void> life = itemClip->GetGameObject().LifeToken();
    // The item rises to y 40 in 0.3 seconds and drops to 0 in 0.2, so the reveal event follows
    // about half a second after the cell opens, and only if the view still exists.
    engine::Tween::To(y, setY, 40.0f, 0.3f).SetLink(life).OnComplete([y, setY, life, self, rewardType] {
        engine::Tween::To(y, setY, 0.0f, 0.2f).SetLink(life).OnComplete([self, rewardType] {
            if (const ForestFieldCellView* view = self.Get()) {
                EventController::TriggerEvent(PartyEvents::ForestItemRevealed(view, rewardType));
            }
        });
    });
}

engine::Promise<void> ForestFieldCellView::MakeTreatAnim()
{
    AbstractAnimationController* troll = _trollAnim.Get();
    if (FieldCell == nullptr || !FieldCell->IsTroll() || !ItemShown() || troll == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // Keeps UpdateHp from touching the overlays until the last step below clears it.
    _isAnimating = true;
    if (Game::Sound && Data() != nullptr) {
        Game::Sound->PlayOnForestTrollThreat(*Data());
    }
    troll->Play("idle_4", false).Done();
    if (engine::GameObject* bubble = _trollHelpBubble.Get()) {
        engine::Handle<engine::GameObject> fading(bubble);
        Utils::DOFade(engine::RectTransform::Ensure(*bubble), 0, 0.3f).OnComplete([fading] {
            if (engine::GameObject* gone = fading.Get()) {
                engine::Object::Destroy(gone);
            }
        });
        // The view lets go of the bubble straight away, so UpdateTrollInfoBubble no longer
        // refreshes or destroys it; the fade's callback removes it.
        _trollHelpBubble = {};
    }
    engine::Handle<ForestFieldCellView> self(this);
    // The treat clip plays for 0.7 seconds before the troll fades for 0.5, so the promise settles
    // after about 1.2 seconds.
    return Utils::Wait(0.7f)
        .Then([self] {
            ForestFieldCellView* view = self.Get();
            if (view == nullptr || view->itemClip == nullptr) {
                return engine::Promise<void>::Resolved();
            }
            return Utils::ToPromise(Utils::DOFade(*view->itemClip, 0, 0.5f));
        })
        .Then([self] {
            if (ForestFieldCellView* view = self.Get()) {
                if (view->itemClip != nullptr) {
                    // Switched off so that UpdateItem fills the clip afresh for the next reward.
                    view->itemClip->GetGameObject().SetActive(false);
                }
                view->_isAnimating = false;
            }
        });
}

engine::Promise<void> ForestFieldCellView::HideAnim()
{
    if (content == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> done;
    engine::Handle<engine::GameObject> object(&content->GetGameObject());
    const auto finish = [object, done]() mutable {
        // Attached to both completion and kill of the tween; whichever comes first settles the
        // promise and a second call does nothing.
        if (!done.IsPending()) {
            return;
        }
        if (engine::GameObject* hidden = object.Get()) {
            hidden->SetActive(false);
        }
        done.Resolve();
    };
    // Killing an earlier hide runs its finish, so the caller waiting on that one is released
    // before the new fade begins.
    hideTween.Kill();
    hideTween = Utils::DOFade(*content, 0, 0.3f);
    hideTween.OnComplete(finish).OnKill(finish);
    return done;
}

void ForestFieldCellView::OnDestroy()
{
    // Also settles the promise of a HideAnim still in progress.
    hideTween.Kill();
    if (engine::GameObject* top = topClip != nullptr ? &topClip->GetGameObject() : nullptr) {
        // The overlay lives on another layer: it goes with its cell.
        if (!top->IsChildOf(GetGameObject())) {
            engine::Object::Destroy(top);
        }
    }
}
