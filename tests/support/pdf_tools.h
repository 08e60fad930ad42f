// SPDX-License-Identifier: GPL-2.0-or-later
// The written templates read back with poppler's command-line tools: pages rasterised in
// grey, the text, the page sizes.
#pragma once
#include <string>
#include <vector>

struct GreyImage {
  int width = 0, height = 0;
  std::vector<unsigned char> pixels;  // row by row, 0 black .. 255 white
  bool Dark(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height &&
           pixels[static_cast<size_t>(y) * width + x] < 100;
  }
};

// Pages first..last (from 1) at dpi, cut to the rectangle (x, y, w, h) in pixels when w > 0.
std::vector<GreyImage> RasterisePdf(const std::string& pdf, int dpi, int first, int last, int x = 0,
                                    int y = 0, int w = 0, int h = 0);
std::string PdfText(const std::string& pdf);
// Width and height of each page, in points.
struct PageSize {
  double width, height;
};
std::vector<PageSize> PdfPageSizes(const std::string& pdf);

std::string ReadWholeFile(const std::string& path);
bool FileExists(const std::string& path);

constexpr double MmPerInch = 25.4;
