// The sketches and result labels of the two horn pages.
#pragma once

void DrawHornSketch();
