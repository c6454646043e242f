/*
 * Moves controls into a tutorial window and back, working from a record of each one's former
 * place.
 */
#include "UI/Screens/Tutors/TutorBorrowedControls.h"

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

void TutorBorrowedControls::Borrow(engine::GameObject* item, const AbstractWindow& window, bool behindTheRest)
{
    engine::GameObject* holder = window.Content() != nullptr ? &window.Content()->GetGameObject() : nullptr;
    if (item == nullptr || holder == nullptr) {
        return;
    }
    // Parent and index are read before the move, since SetParent changes both.
    _borrowed.push_back({item, item->Parent(), item->GetSiblingIndex()});
    item->SetParent(holder, true);
    if (behindTheRest) {
        item->SetAsFirstSibling();
    }
}

void TutorBorrowedControls::GiveBack()
{
    // Take A and B from places 2 and 3 of one parent: once A is gone, B is recorded at 2. Going
    // backwards, B returns to 2, then A to 2, which pushes B to 3 again.
    for (auto borrowed = _borrowed.rbegin(); borrowed != _borrowed.rend(); ++borrowed) {
        if (borrowed->Item && borrowed->Parent) {
            borrowed->Item->SetParent(borrowed->Parent.Get(), true);
            borrowed->Item->SetSiblingIndex(borrowed->SiblingIndex);
        }
    }
    _borrowed.clear();
}
