// Calculator 6: the axial-mode helical antenna.
#pragma once

void CalcHelical();
