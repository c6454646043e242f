/*
 * Keeps a panel's icons sorted, parented and counted, and fades the panel. Add and OnOfferFinish
 * change the icon list and then run CheckButtons, which moves a lone grouped icon back and makes
 * room for the scroll buttons. Data waiting for its icon is held in a second list, so a finished
 * offer is cleared from both. Show and Hide share one tween and a lock that can hold the panel
 * hidden.
 */
#include "UI/HUD/Offers/OffersPanel.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ScrollRectController.h"
#include "UI/HUD/Offers/OfferIcon.h"
#include "UI/HUD/OffersGroup/IconsGroupBase.h"
#include "UI/Utils/Util.h"
#include "User/Offers/IOfferIconTimerData.h"
#include "User/UserData.h"

#include "engine/core/ReusedVector.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace {

bool HidesFromPanel(const OfferIcon& icon) { return icon.Data() != nullptr && icon.Data()->HideFromPanel(); }

// An icon without data sorts as 0, so it comes before those with a positive index.
int SortIndexOf(const OfferIcon& icon) { return icon.Data() != nullptr ? icon.Data()->SortIndex() : 0; }


} // namespace

void OffersPanel::Awake()
{
    if (canvasGroup) {
        canvasGroup->SetAlpha(0);
    }
    // The panel starts switched off and transparent; Show turns it on and fades it in.
    GetGameObject().SetActive(false);
    _scrollRectController = GetComponent<ScrollRectController>();
    _curRectTransform = GetComponent<engine::RectTransform>();
    if (_scrollRectController && (PanelType == OffersPanelType::Left || PanelType == OffersPanelType::StoryLeft)) {
        // Three places fit on the left panels, so a fourth calls for buttons. Other panels keep
        // the controller's own number.
        _scrollRectController->itemsVisible = 3;
    }
}

void OffersPanel::OnDestroy() { _tween.Kill(); }

float OffersPanel::CurHeight() const { return _curRectTransform ? _curRectTransform->Size().y : 0.0f; }

std::vector<OfferIcon*> OffersPanel::All() const
{
    std::vector<OfferIcon*> icons;
    icons.reserve(_all.size());
    for (const engine::Handle<OfferIcon>& icon : _all) {
        if (icon) {
            icons.push_back(icon.Get());
        }
    }
    return icons;
}

void OffersPanel::ForEachIcon(const std::function<void(const engine::Handle<OfferIcon>&)>& visit)
{
    // Walked every second: the copy's storage is kept.
    static engine::ReusedVector<engine::Handle<OfferIcon>> reused;
    // A visitor may remove icons through OnOfferFinish, which would break a loop running over _all
    // itself.
    auto walked = reused.Take();
    walked->assign(_all.begin(), _all.end());
    for (const engine::Handle<OfferIcon>& icon : *walked) {
        if (icon) {
            visit(icon);
        }
    }
}

void OffersPanel::Add(OfferIcon& offerIcon)
{
    offerIcon.OnAdd(*this);
    _all.emplace_back(&offerIcon);
    SortAll();
    UpdateIconsParent();
    CheckButtons();
}

// Equal sort indexes keep the order the icons came in, so an icon keeps its place in the panel.
void OffersPanel::SortAll()
{
    // Must come before the sort, whose comparison dereferences each handle.
    std::erase_if(_all, [](const engine::Handle<OfferIcon>& icon) { return !icon; });
    std::stable_sort(_all.begin(), _all.end(), [](const engine::Handle<OfferIcon>& a, const engine::Handle<OfferIcon>& b) {
        return SortIndexOf(*a) < SortIndexOf(*b);
    });
}

void OffersPanel::UpdateIconsParent()
{
    // Used for counting only; the order may change in SortAll, so the loop below asks for a new
    // list. Without a group the count is 0 and no icon is sent there.
    const std::vector<OfferIcon*> icons = All();
    const auto hiddenCount = offersGroup ? std::count_if(icons.begin(), icons.end(),
                                               [](const OfferIcon* icon) { return HidesFromPanel(*icon); })
                                         : 0;
    SortAll();
    for (OfferIcon* icon : All()) {
        // A single hidden icon is treated like any other and goes to the scroll content.
        if (hiddenCount > 1 && HidesFromPanel(*icon)) {
            offersGroup->AddContent(*icon);
        } else if (ScrollContent) {
            icon->GetGameObject().SetParent(ScrollContent.Get(), false);
        }
        const engine::Vector3 scale = icon->Data() != nullptr ? icon->Data()->IconScale() : engine::Vector3{1, 1, 1};
        icon->GetTransform().SetLocalPosition({0, 0, 0});
        icon->GetTransform().SetLocalScale(scale);
        if (BasicButton* button = icon->Button()) {
            button->SetBaseScale(scale);
        }
        // Each icon in turn is moved to the end, so the siblings finish in sort order.
        icon->GetGameObject().SetAsLastSibling();
    }
}

void OffersPanel::CheckButtons()
{
    if (offersGroup) {
        // When icons leave the group and at most one remains, this puts it back into the scroll
        // content.
        if (offersGroup->IconsCount() <= 1) {
            UpdateIconsParent();
        }
        offersGroup->UpdateVisual();
    }
    if (PanelType == OffersPanelType::Left && !CheckLeftButtons()) {
        return;
    }
    if (PanelType == OffersPanelType::TopRight) {
        return;
    }
    const bool need = _scrollRectController && GetIconsCount() > _scrollRectController->itemsVisible;
    float offset = 0;
    // Acts only when the need changes: the offset is added to the current size, so repeating it
    // would shrink the viewport again and again.
    if (need && !_buttonsShowed) {
        _buttonsShowed = true;
        offset = -OffsetY;
    } else if (!need && _buttonsShowed) {
        _buttonsShowed = false;
        offset = OffsetY;
    } else {
        return;
    }
    // The right panel records the change but keeps its viewport size.
    if (PanelType == OffersPanelType::Right || !_scrollRectController->ScrollRect) {
        return;
    }
    engine::RectTransform& viewport = _scrollRectController->ScrollRect->Viewport();
    // When buttons appear, offset is -60: a viewport 400 high becomes 340 and its y grows by 60.
    // When they go, both steps are undone.
    viewport.SetSizeDelta({viewport.SizeDelta().x, viewport.SizeDelta().y + offset});
    const engine::Vector3 position = viewport.LocalPosition();
    viewport.SetLocalPosition({position.x, position.y - offset, 0});
}

bool OffersPanel::CheckLeftButtons()
{
    const UserData* user = Game::User.get();
    // Before a user exists, the buttons count as allowed.
    if (user == nullptr) {
        return true;
    }
    if (!user->NeedShowArrowsLeftOffers) {
        // The flag makes the removal run once; BtnUp and BtnDown keep their handles, so the
        // buttons can be linked again later.
        if (!_buttonsDeleted) {
            Util::SetActive(BtnUp.Get(), false);
            Util::SetActive(BtnDown.Get(), false);
            if (_scrollRectController) {
                _scrollRectController->leftBtn = {};
                _scrollRectController->rightBtn = {};
            }
            _buttonsDeleted = true;
        }
        return false;
    }
    if (_buttonsDeleted) {
        Util::SetActive(BtnUp.Get(), true);
        Util::SetActive(BtnDown.Get(), true);
        if (_scrollRectController) {
            _scrollRectController->leftBtn = BtnUp;
            _scrollRectController->rightBtn = BtnDown;
            if (_scrollRectController->ScrollRect) {
                _scrollRectController->ShowPages(_scrollRectController->ScrollRect->NormalizedPosition());
            }
        }
        _buttonsDeleted = false;
    }
    return true;
}

void OffersPanel::OnOfferFinish(OfferIcon& offerIcon)
{
    const engine::Handle<OfferIcon> handle(&offerIcon);
    const auto before = _all.size() + _toLoadList.size();
    std::erase(_all, handle);
    std::erase_if(_toLoadList, [&](const auto& data) { return data.get() == offerIcon.Data(); });
    // Neither list shrank, so the icon isn't this panel's and must be left alone for the panel
    // that owns it.
    if (_all.size() + _toLoadList.size() == before) {
        return;
    }
    offerIcon.OnRemove(*this);
    // Ended at the end of the frame: the controller hands the same icon to every panel in turn.
    offerIcon.GetGameObject().SetActive(false);
    engine::Object::Destroy(&offerIcon.GetGameObject());
    CheckButtons();
}

int OffersPanel::GetIconsCount() const
{
    const std::vector<OfferIcon*> icons = All();
    const auto hidden = std::count_if(icons.begin(), icons.end(), [](const OfferIcon* icon) { return HidesFromPanel(*icon); });
    // With five icons, two of them hidden, the result is 3 + 1 = 4.
    return static_cast<int>(icons.size() - hidden) + (hidden > 0 ? 1 : 0);
}

OfferIcon* OffersPanel::GetIconByData(const IOfferIconTimerData* data) const
{
    for (OfferIcon* icon : All()) {
        if (icon->Data() == data) {
            return icon;
        }
    }
    return nullptr;
}

void OffersPanel::Hide(bool needVisibleLock)
{
    if (needVisibleLock) {
        // After Hide(true), Show(false) does nothing until a Show(true) lifts the lock.
        // Hide(false) leaves the lock as it is.
        _visibleLock = true;
    }
    for (OfferIcon* icon : All()) {
        icon->OnPanelHide();
    }
    Fade(0, true);
}

void OffersPanel::Show(bool needVisibleUnlock)
{
    if (needVisibleUnlock) {
        _visibleLock = false;
    } else if (_visibleLock) {
        return;
    }
    GetGameObject().SetActive(true);
    for (OfferIcon* icon : All()) {
        icon->OnPanelShow();
    }
    Fade(1, false);
}

void OffersPanel::Fade(float alpha, bool deactivateAfter)
{
    // A fade still running from Hide would fight over the alpha and finally switch off a panel
    // that was shown again.
    _tween.Kill();
    engine::CanvasGroup* group = canvasGroup.Get();
    if (group == nullptr) {
        if (deactivateAfter) {
            // With no canvas group there is nothing to fade, so the panel goes at once.
            GetGameObject().SetActive(false);
        }
        return;
    }
    engine::Handle<OffersPanel> self(this);
    _tween = engine::Tween::To([group] { return group->Alpha(); }, [group](float value) { group->SetAlpha(value); },
        alpha, FADE_DURATION)
                 .SetLink(group->LifeToken())
                 .OnComplete([self, deactivateAfter] {
                     // The handle is checked because the panel may be gone by the time the fade
                     // ends.
                     if (self && deactivateAfter) {
                         self->GetGameObject().SetActive(false);
                     }
                 });
}

bool OffersPanel::AlreadyAddToLoad(const IOfferIconTimerData* iconTimerData) const
{
    // Compares pointers, so equal data in another object doesn't match.
    return std::any_of(_toLoadList.begin(), _toLoadList.end(),
        [&](const auto& data) { return data.get() == iconTimerData; });
}

void OffersPanel::AddToLoad(std::shared_ptr<IOfferIconTimerData> iconTimerData)
{
    // Adds without looking for duplicates; ask AlreadyAddToLoad first. The entry stays after Add,
    // until OnOfferFinish removes it.
    _toLoadList.push_back(std::move(iconTimerData));
}
