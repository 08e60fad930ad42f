// SPDX-License-Identifier: GPL-2.0-or-later
// veldran-seal FILE: appends the integrity trailer to a linked executable. A file that is
// already sealed has its old trailer replaced, so sealing twice gives the same file.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "shell/integrity.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: veldran-seal FILE\n");
    return 2;
  }
  const std::filesystem::path path = argv[1];
  std::vector<uint8_t> image;
  {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "veldran-seal: cannot read %s\n", argv[1]);
      return 1;
    }
    image.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::error_code error;
  if (ImageSealed(image)) {
    image.resize(image.size() - SealTrailerSize);
    // Truncating in place keeps the file's permissions and identity.
    std::filesystem::resize_file(path, image.size(), error);
    if (error) {
      std::fprintf(stderr, "veldran-seal: cannot truncate %s: %s\n", argv[1],
                   error.message().c_str());
      return 1;
    }
  }
  const std::vector<uint8_t> trailer = SealTrailer(image);
  std::ofstream out(path, std::ios::binary | std::ios::app);
  out.write(reinterpret_cast<const char*>(trailer.data()), std::streamsize(trailer.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "veldran-seal: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
