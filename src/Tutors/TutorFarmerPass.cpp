#include "Tutors/TutorFarmerPass.h"

void TutorFarmerPass::OnFPTokenObtain(bool /*checkOnly*/) {}

engine::Promise<void> TutorFarmerPass::OnFPDoubleTokenObtain() { return engine::Promise<void>::Resolved(); }

engine::Promise<void> TutorFarmerPass::OnMuseumItemObtain() { return engine::Promise<void>::Resolved(); }
