// SPDX-License-Identifier: GPL-2.0-or-later
// The side view of the W2IMU horn with its dimension lines and fixed labels.
#pragma once

void DrawW2imuSketch();
