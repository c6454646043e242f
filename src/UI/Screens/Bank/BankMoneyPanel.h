#pragma once
// The bank's balance: the coin or the crystal count of the tab shown,
// following the player's count while the window lives, beside its icon.

#include "UI/Screens/BankScreen.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

class BankMoneyPanel : public engine::Component {
public:
    void Init(BankScreen::BankType bankType);

    engine::Handle<engine::GameObject> money1FieldGameObject;
    engine::Handle<engine::Text> money1Field;
    engine::Handle<engine::Image> money1Icon;
    engine::Handle<engine::GameObject> money2FieldGameObject;
    engine::Handle<engine::Text> money2Field;
    engine::Handle<engine::Image> money2Icon;

protected:
    void Awake() override;
    void OnDestroy() override { moneyFieldSub.Clear(); }

private:
    engine::CompositeDisposable moneyFieldSub;
};
