// Calculators 4 and 5: optimum-gain pyramidal and conical horns.
#pragma once

void DesignOptimumHorn();
