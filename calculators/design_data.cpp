// SPDX-License-Identifier: GPL-2.0-or-later
// The dish's file is written apart (its results and curve table, with the W2IMU horn's); the
// mesh page and the dish page's offset dish have no result list here; the discone's and corner
// reflector's results are rows of their box.
#include "calculators/design_data.h"

namespace {

using Lines = std::vector<std::string>;

struct ResultList {
  Lines operator()(const DishResults&) const { return {}; }
  Lines operator()(const W2imuResults&) const { return {}; }
  Lines operator()(const MeshResults&) const { return {}; }
  Lines operator()(const PyramidalHornResults& r) const { return PyramidalHornResultList(r); }
  Lines operator()(const ConicalHornResults& r) const { return ConicalHornResultList(r); }
  Lines operator()(const HelicalResults& r) const { return HelicalResultList(r); }
  Lines operator()(const DisconeResults&) const { return {}; }
  Lines operator()(const CornerResults&) const { return {}; }
  Lines operator()(const NoiseFigureResults& r) const { return NoiseFigureResultList(r); }
  Lines operator()(const OffsetDishResults&) const { return {}; }
};

}  // namespace

std::vector<std::string> ResultListOf(const PageResults& results) {
  return std::visit(ResultList{}, results);
}
