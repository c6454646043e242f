/*
 * Passes the title and text through to the template's labels and moves the camera to the
 * character. A label that is not set reads as an empty string and ignores writes.
 */
#include "UI/Floating/TutorPersPanel.h"

#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapTouchController.h"
#include "UI/ControlElements/ButtonText.h"

#include "engine/ui/Text.h"

namespace {

constexpr float MoveSeconds = 0.3f;
constexpr engine::Vector3 BesideCharacter{2.0f, 0.0f, 0.0f};

} // namespace

std::string TutorPersPanel::Title() const { return title ? title->GetText() : std::string(); }

void TutorPersPanel::SetTitle(const std::string& value)
{
    if (title) {
        title->SetText(value);
    }
}

std::string TutorPersPanel::TextDesc() const { return textDesc ? textDesc->GetText() : std::string(); }

void TutorPersPanel::SetTextDesc(const std::string& value)
{
    if (textDesc) {
        textDesc->SetText(value);
    }
}

void TutorPersPanel::MoveToObject()
{
    ::MapObject* character = MapObject();
    // A character without a container has no view port to move, so the camera stays where it is.
    if (character == nullptr || character->Container() == nullptr) {
        return;
    }
    if (IsoViewPort* viewPort = character->Container()->ViewPort.Get()) {
        // The offset aims the camera 2 units along x from the character.
        viewPort->MoveTo(character, MoveSeconds, MapTouchController::ZOOM(), BesideCharacter).Done();
    }
}
