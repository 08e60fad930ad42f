// Calculator 7: the discone antenna.
#pragma once

void CalcDiscone();
