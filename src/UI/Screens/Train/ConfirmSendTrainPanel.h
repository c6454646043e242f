#pragma once
// The texts and buttons of the send confirmation: what the completed wagons
// mean, a button back to loading and the send button the screen wires.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Text;
} // namespace engine
class ButtonText;

class ConfirmSendTrainPanel : public engine::Component {
public:
    // Fills the texts for `finished` completed wagons.
    void Init(int finished);

    // Set on the template.
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> text1;
    engine::Handle<engine::Text> text2;
    engine::Handle<ButtonText> btnReturn;
    engine::Handle<ButtonText> btnSend;

protected:
    void Awake() override;
    void OnDestroy() override { _returnClick.Dispose(); }

private:
    engine::Disposable _returnClick;
};
