// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/pdf_tools.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/headless_run.h"

namespace {

// Collects standard output only. A command that cannot be started gives an empty string, and the
// exit status is not passed on.
std::string Output(const std::string& command) {
  std::string text;
  if (std::FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
    pclose(pipe);
  }
  return text;
}

GreyImage ReadPgm(const std::string& path) {
  GreyImage image;
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int maxValue = 0;
  in >> magic >> image.width >> image.height >> maxValue;
  // Exactly one whitespace byte separates the header from the pixels. Left unread, it would shift
  // every pixel by one; skipping more could swallow pixels whose value happens to be a blank.
  in.get();
  // A missing file ends here too, since magic stays empty. The 0 by 0 image it returns answers
  // false to every Dark call.
  if (magic != "P5" || maxValue != 255) return GreyImage{};
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);
  in.read(reinterpret_cast<char*>(image.pixels.data()),
          static_cast<std::streamsize>(image.pixels.size()));
  return image;
}

}  // namespace

std::vector<GreyImage> RasterisePdf(const std::string& pdf, int dpi, int first, int last, int x,
                                    int y, int w, int h) {
  const std::string dir = MakeTempDir();
  std::string command = "pdftoppm -gray -r " + std::to_string(dpi) + " -f " +
                        std::to_string(first) + " -l " + std::to_string(last);
  // Without a width the crop options are left out and whole pages are drawn.
  if (w > 0) {
    command += " -x " + std::to_string(x) + " -y " + std::to_string(y) + " -W " +
               std::to_string(w) + " -H " + std::to_string(h);
  }
  command += " '" + pdf + "' '" + dir + "/p'";
  // A failed conversion gives no pages at all, whereas an unreadable page gives an empty image in
  // its place.
  if (std::system(command.c_str()) != 0) return {};
  std::vector<std::string> files;
  // The directory is fresh, so it holds this call's pages alone, but they are listed in no
  // particular order.
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    files.push_back(entry.path().string());
  // p-1.pgm .. p-9.pgm sort before p-10.pgm when the numbers are padded, which poppler does.
  std::sort(files.begin(), files.end());
  std::vector<GreyImage> pages;
  for (const std::string& f : files) pages.push_back(ReadPgm(f));
  return pages;
}

std::string PdfText(const std::string& pdf) { return Output("pdftotext -layout '" + pdf + "' -"); }

std::vector<PageSize> PdfPageSizes(const std::string& pdf) {
  std::istringstream in(Output("pdfinfo -f 1 -l 100000 '" + pdf + "'"));
  std::vector<PageSize> sizes;
  std::string line;
  while (std::getline(in, line)) {
    // "Page    3 size: 595.276 x 841.89 pts (A4)"
    int page = 0;
    double w = 0, h = 0;
    // All three numbers must match, which drops the other lines: "Page    3 rot: 0" stops after
    // the page number and counts 1.
    if (std::sscanf(line.c_str(), "Page %d size: %lf x %lf", &page, &w, &h) == 3)
      sizes.push_back({w, h});
  }
  return sizes;
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// True for a directory as well, since only the success of stat counts.
bool FileExists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}
