#include "Tutors/TutorZoo.h"

engine::Promise<void> TutorZoo::OnFPDecorObtain() { return engine::Promise<void>::Resolved(); }

engine::Promise<void> TutorZoo::OnFPCollectionObtain(const Collection& /*collection*/)
{
    return engine::Promise<void>::Resolved();
}
