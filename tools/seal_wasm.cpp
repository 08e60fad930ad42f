// SPDX-License-Identifier: GPL-2.0-or-later
// veldran-seal-wasm FILE: seals a WebAssembly module. Bytes appended to a module make it
// invalid, so the trailer is the payload of a custom section "veldran.seal" placed last:
// the module still ends in the trailer, and its CRC-32 covers every byte before it,
// including the section's header. A module already sealed has its old section replaced.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "shell/integrity.h"

namespace {

const std::string SectionName = "veldran.seal";

// The custom section's header: id 0, the size of name and payload, the name.
std::vector<uint8_t> SectionHeader() {
  std::vector<uint8_t> header = {0, static_cast<uint8_t>(1 + SectionName.size() + SealTrailerSize),
                                 static_cast<uint8_t>(SectionName.size())};
  header.insert(header.end(), SectionName.begin(), SectionName.end());
  return header;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: veldran-seal-wasm FILE\n");
    return 2;
  }
  std::vector<uint8_t> module;
  {
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "veldran-seal-wasm: cannot read %s\n", argv[1]);
      return 1;
    }
    module.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const std::vector<uint8_t> header = SectionHeader();
  const size_t sealed = header.size() + SealTrailerSize;
  if (ImageSealed(module) && module.size() >= sealed &&
      std::equal(header.begin(), header.end(), module.end() - sealed)) {
    module.resize(module.size() - sealed);
  }
  module.insert(module.end(), header.begin(), header.end());
  const std::vector<uint8_t> trailer = SealTrailer(module);
  module.insert(module.end(), trailer.begin(), trailer.end());
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(module.data()), std::streamsize(module.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "veldran-seal-wasm: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
