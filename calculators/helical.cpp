#include "calculators/helical.h"

void CalcHelical() {}
