// SPDX-License-Identifier: GPL-2.0-or-later
// Each calculator's last results as a list of named values, for readers that go through
// every calculator alike (the descriptor's `results`). The names are the members of the
// calculator's own results structure, units in the names; the dish's curve table is listed
// point by point as curve[i].radiusMm and so on.
#pragma once
#include <string>
#include <vector>

struct NamedResult {
  std::string name;
  float value;
};
using NamedResults = std::vector<NamedResult>;

NamedResults DishNamedResults();
NamedResults W2imuNamedResults();
NamedResults MeshNamedResults();
NamedResults PyramidalHornNamedResults();
NamedResults ConicalHornNamedResults();
NamedResults HelicalNamedResults();
NamedResults DisconeNamedResults();
NamedResults CornerNamedResults();
NamedResults NoiseFigureNamedResults();
