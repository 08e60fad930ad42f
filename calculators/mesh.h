// SPDX-License-Identifier: GPL-2.0-or-later
// Leakage through a dish's reflector mesh.
#pragma once

// What the last computation gave for the mesh of the page.
struct MeshResults {
  float frequencyGhz;
  float wireDiameterMm, spacingMm;
  float leakageDb;     // the power through the mesh against the power reflected
  float gainLossDb;    // the dish's gain lost through it
  float groundNoiseK;  // the noise of a 290 K ground seen through it
  bool operator==(const MeshResults&) const = default;
};
const MeshResults& LastMeshResults();

void DrawMeshSketch();
void CalcMeshLeakage();
void ResetMesh();
