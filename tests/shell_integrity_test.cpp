// SPDX-License-Identifier: GPL-2.0-or-later
#include <elf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "shell/integrity.h"

namespace {

// The CRC bit by bit, to check the table-driven one against.
uint32_t ReferenceCrc32(const std::vector<uint8_t>& bytes) {
  // The register starts with all bits set and is inverted at the end, so empty input gives
  // ~0xFFFFFFFF = 0, the value the first check below expects from Crc32.
  uint32_t c = 0xFFFFFFFFu;
  for (uint8_t b : bytes) {
    c ^= b;
    // Bits leave at the low end, so the polynomial is the bit-reversed form of 0x04C11DB7 and the
    // shift goes right.
    for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
  }
  return ~c;
}

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// The same n and seed give the same bytes on each run, so a failure can be repeated. The unsigned
// arithmetic wraps modulo 2^32 by definition.
std::vector<uint8_t> PseudoRandomBytes(size_t n, uint32_t seed) {
  std::vector<uint8_t> bytes(n);
  for (auto& b : bytes) {
    seed = seed * 1103515245u + 12345u;
    // Bits 16 to 23 are taken because the low bits of such a generator repeat after very short
    // periods; bit 0 would merely alternate.
    b = uint8_t(seed >> 16);
  }
  return bytes;
}

// Builds the expected file for the tests below. The trailer is computed before anything is
// appended, so its checksum covers just the bytes passed in.
std::vector<uint8_t> Sealed(std::vector<uint8_t> image) {
  const std::vector<uint8_t> trailer = SealTrailer(image);
  image.insert(image.end(), trailer.begin(), trailer.end());
  return image;
}

// Stream buffer iterators read raw bytes without skipping white space. A file that can't be opened
// gives an empty vector.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncating an existing file keeps its permissions, so a changed copy of a program can still be
// executed. The stream closes on return, before a test starts another process on the file.
void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

TEST(Crc32, MatchesTheStandardCheckValues) {
  EXPECT_EQ(Crc32(nullptr, 0), 0u);
  const std::vector<uint8_t> check = Bytes("123456789");
  EXPECT_EQ(Crc32(check.data(), check.size()), 0xCBF43926u);
}

// Every length around the eight-byte steps, and every alignment of the start.
TEST(Crc32, AgreesWithTheBitwiseCrcForAnyLengthAndAlignment) {
  // The highest start is 7 and no piece ends beyond byte 72, so the 80 bytes cover each
  // combination; at start 7 the lengths run from 0 to 65.
  const std::vector<uint8_t> data = PseudoRandomBytes(80, 7);
  for (size_t start = 0; start < 8; ++start) {
    for (size_t length = 0; start + length <= 72; ++length) {
      const std::vector<uint8_t> piece(data.begin() + long(start),
                                       data.begin() + long(start + length));
      // Crc32 gets a pointer into the shared buffer, which is what varies the alignment; the
      // reference works on a copy of the same bytes.
      EXPECT_EQ(Crc32(data.data() + start, length), ReferenceCrc32(piece))
          << "start " << start << " length " << length;
    }
  }
}

TEST(Seal, TrailerIsTheMagicAndTheLittleEndianCrc) {
  const std::vector<uint8_t> image = Bytes("123456789");
  const std::vector<uint8_t> trailer = SealTrailer(image);
  // The checksum of these nine digits is 0xCBF43926, stored lowest byte first: 26 39 F4 CB.
  EXPECT_EQ(trailer, (std::vector<uint8_t>{'V', 'S', 'L', '1', 0x26, 0x39, 0xF4, 0xCB}));
  EXPECT_EQ(trailer.size(), SealTrailerSize);
}

TEST(Seal, IntactUnlessASealedImageChanged) {
  const std::vector<uint8_t> body = PseudoRandomBytes(1000, 3);
  EXPECT_TRUE(ImageIntact(body)) << "an unsealed image passes";
  EXPECT_TRUE(ImageIntact({})) << "so does an empty one";
  EXPECT_TRUE(ImageIntact(Bytes("VSL1"))) << "too short to hold a trailer";
  const std::vector<uint8_t> sealed = Sealed(body);
  EXPECT_TRUE(ImageSealed(sealed));
  EXPECT_TRUE(ImageIntact(sealed));
  EXPECT_TRUE(ImageIntact(Sealed({}))) << "a sealed empty body";

  // One flipped bit anywhere but the magic: in the body, in the stored CRC.
  for (size_t at :
       {size_t(0), body.size() / 2, body.size() - 1, body.size() + 4, sealed.size() - 1}) {
    // A fresh copy for each offset keeps the damage to a single bit. Offsets 0, 500 and 999 lie in
    // the body, 1004 and 1007 are the first and last byte of the stored CRC.
    std::vector<uint8_t> damaged = sealed;
    damaged[at] ^= 0x10;
    EXPECT_FALSE(ImageIntact(damaged)) << "byte " << at;
  }
  // A damaged magic leaves an image without a seal.
  std::vector<uint8_t> unsealed = sealed;
  // Offset 1000 is the first byte of the magic; the flip turns 'V' (0x56) into 'F' (0x46).
  unsealed[body.size()] ^= 0x10;
  EXPECT_FALSE(ImageSealed(unsealed));
  EXPECT_TRUE(ImageIntact(unsealed));
}

// Runs the sealing program as a separate process on a file in a directory of the test's own.
class SealTool : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("veldran_seal_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Leftovers of a run that never reached TearDown are removed first: the missing-file test
    // needs file_ to be absent, and copy_file refuses to overwrite.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    file_ = dir_ / "image.bin";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Returns what std::system returns, which on POSIX is a wait status and not the plain exit code,
  // so callers just compare it with zero. The quotes keep a path with spaces in one argument.
  int Seal() {
    const std::string command = std::string("'") + VELDRAN_SEAL_BIN + "' '" + file_.string() + "'";
    return std::system(command.c_str());
  }

  std::filesystem::path dir_, file_;
};

TEST_F(SealTool, AppendsTheTrailerAndReplacesItWhenSealingAgain) {
  const std::vector<uint8_t> body = PseudoRandomBytes(5000, 11);
  WriteFile(file_, body);
  ASSERT_EQ(Seal(), 0);
  EXPECT_EQ(ReadFile(file_), Sealed(body));
  ASSERT_EQ(Seal(), 0);
  // Both times the file has 5008 bytes; a second trailer behind the first would make it 5016.
  EXPECT_EQ(ReadFile(file_), Sealed(body)) << "sealing twice gives the same file";

  // A sealed file changed afterwards gets a trailer for its new bytes.
  std::vector<uint8_t> changed = ReadFile(file_);
  changed[100] ^= 1;
  WriteFile(file_, changed);
  // Confirms the starting point: the old trailer is still there but no longer fits the bytes.
  ASSERT_FALSE(ImageIntact(changed));
  ASSERT_EQ(Seal(), 0);
  std::vector<uint8_t> newBody = body;
  newBody[100] ^= 1;
  EXPECT_EQ(ReadFile(file_), Sealed(newBody));
}

TEST_F(SealTool, KeepsTheFilePermissions) {
  WriteFile(file_, PseudoRandomBytes(64, 5));
  std::filesystem::permissions(file_, std::filesystem::perms::owner_all);
  ASSERT_EQ(Seal(), 0);
  // The first call appends a trailer and the second replaces one, so both ways of writing the file
  // are covered.
  ASSERT_EQ(Seal(), 0);
  EXPECT_EQ(std::filesystem::status(file_).permissions() & std::filesystem::perms::owner_all,
            std::filesystem::perms::owner_all);
}

TEST_F(SealTool, FailsOnAMissingFile) {
  EXPECT_NE(Seal(), 0);
  EXPECT_FALSE(std::filesystem::exists(file_));
}

// The program checks its own executable -------------------------------------------------

// The middle of the largest section that the loader does not map (symbols, debugging data),
// so that a changed byte there changes nothing but the file's contents.
size_t UnmappedByte(const std::vector<uint8_t>& elf) {
  // The header is copied out because the byte vector promises no suitable alignment for the
  // structure. A result of 0 means that no byte was found.
  Elf64_Ehdr header;
  if (elf.size() < sizeof header) return 0;
  std::memcpy(&header, elf.data(), sizeof header);
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
    return 0;
  size_t best = 0, bestSize = 0;
  for (size_t i = 0; i < header.e_shnum; ++i) {
    Elf64_Shdr section;
    const size_t at = header.e_shoff + i * header.e_shentsize;
    if (at + sizeof section > elf.size()) return 0;
    std::memcpy(&section, elf.data() + at, sizeof section);
    // A NOBITS section takes no space in the file, so its offset and size don't describe bytes
    // that could be changed. The strict comparison also passes over empty sections.
    if ((section.sh_flags & SHF_ALLOC) == 0 && section.sh_type != SHT_NOBITS &&
        section.sh_size > bestSize) {
      // For example, offset 0x3000 and size 0x800 give byte 0x3400.
      best = section.sh_offset + section.sh_size / 2;
      bestSize = section.sh_size;
    }
  }
  return best;
}

class SealedProgram : public SealTool {
 protected:
  // Runs the copy with no keys: the dump shows the screen at its first key wait.
  std::string RunCopy(int* status) {
    const std::filesystem::path out = dir_ / "out", work = dir_ / "work";
    std::filesystem::create_directories(out);
    std::filesystem::create_directories(work);
    const std::string command = "'" + file_.string() + "' --out '" + out.string() + "' --dir '" +
                                work.string() + "' --clock 2026-03-14T09:05:07 2>/dev/null";
    *status = std::system(command.c_str());
    std::ifstream in(out / "final.txt", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Rows count from 0, and a row past the end gives an empty string. In "a\nb\n" row 1 starts at
  // offset 2 and ends before the newline at 3, giving "b".
  static std::string Row(const std::string& text, int row) {
    size_t start = 0;
    for (int i = 0; i < row && start != std::string::npos; ++i) {
      start = text.find('\n', start);
      if (start != std::string::npos) ++start;
    }
    return start == std::string::npos ? "" : text.substr(start, text.find('\n', start) - start);
  }
  // The tests work on a copy, so damage doesn't reach the built program. Owner permissions are set
  // explicitly because the copy must be both executable and writable.
  void CopyProgram() {
    std::filesystem::copy_file(VELDRAN_HEADLESS_BIN, file_);
    std::filesystem::permissions(file_, std::filesystem::perms::owner_all);
  }
};

TEST_F(SealedProgram, RunsWhenIntact) {
  CopyProgram();
  ASSERT_TRUE(ImageSealed(ReadFile(file_))) << "the build seals the program";
  int status = -1;
  const std::string screen = RunCopy(&status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Row(screen, 26).substr(32, 14), "DOS 7.1 in use");
}

TEST_F(SealedProgram, RefusesToRunWhenChanged) {
  CopyProgram();
  std::vector<uint8_t> image = ReadFile(file_);
  const size_t at = UnmappedByte(image);
  // With 0 the change would hit the first byte of the ELF magic, and the system would not start
  // the program at all.
  ASSERT_GT(at, 0u);
  image[at] ^= 0xFF;
  WriteFile(file_, image);
  int status = -1;
  const std::string screen = RunCopy(&status);
  // The refusal also ends with status 0, so it is the screen that tells it from a normal run.
  EXPECT_EQ(status, 0);
  EXPECT_EQ(std::count(screen.begin(), screen.end(), '\n'), 25) << "on the text screen";
  EXPECT_EQ(Row(screen, 6).substr(26, 26), " VELDRAN.EXE has a virus! ");
  // Row 8 is where the refusals for an unsuitable machine print their second line.
  EXPECT_EQ(Row(screen, 8), std::string(80, ' ')) << "not a machine that cannot run it";
  EXPECT_EQ(Row(screen, 14).substr(34, 11), "Press a key");
}

}  // namespace
