#pragma once
// A fill threshold of a piggy bank: the saved amount that reaches it.

struct UserOfferPiggyBankThreshold {
    int Id = 0;
    int Need = 0;
};
