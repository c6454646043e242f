#pragma once
// The dialog of a chest on the forest board: open it for crystals, or close
// it and the chest is given up. It ends in exactly one of the two.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

class BasicButton;
class ButtonTextIcon;
class ForestFieldCell;
class ForestFieldCellView;
class HintDisplayClick;

namespace engine {
class Text;
}

class ForestChestUnlockWindow : public AbstractWindow {
public:
    // Opens over the open windows, which stay as they are; none when refused.
    static ForestChestUnlockWindow* Of(ForestFieldCellView* cellView);

    std::string ClassName() const override { return "ForestChestUnlockWindow"; }
    void Init(ForestFieldCellView* cellView);
    void Close() override;
    void OnBtnClick();
    int NeedMoney2() const { return _needMoney2; }

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> desc;
    engine::Handle<ButtonTextIcon> btn;
    engine::Handle<BasicButton> helpBtn;

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;
    void OnDestroy() override;

private:
    engine::Handle<ForestFieldCellView> _cellView;
    ForestFieldCell* _fieldCell = nullptr;
    int _needMoney2 = 0;
    bool _wasOpen = false;
    bool _closing = false;
    engine::Handle<HintDisplayClick> _hint;
    engine::CompositeDisposable _clicks;

    void Draw();
    void DrawHint();
};
