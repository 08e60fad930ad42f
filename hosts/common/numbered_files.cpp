// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/common/numbered_files.h"

#include <unistd.h>

#include "hosts/common/atomic_file.h"

namespace {

// Tries the numbers from 1 upwards until a whole set of files can be written under one of them.
// AnyExists only saves work; the claim itself is made by OnlyIfFree, since a name can be taken
// between the look and the write.
bool AnyExists(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    if (access(path.c_str(), F_OK) == 0) return true;
  }
  return false;
}

void RemoveFirst(const std::vector<std::string>& paths, size_t count) {
  for (size_t i = 0; i < count; ++i) unlink(paths[i].c_str());
}

}  // namespace

NumberedWrite WriteNumberedFiles(const std::string& directory, std::string (*nameOf)(int number),
                                 int lastNumber, const std::vector<NumberedFile>& files) {
  NumberedWrite result;
  for (int number = 1; number <= lastNumber; ++number) {
    std::vector<std::string> paths;
    for (const NumberedFile& file : files)
      paths.push_back(directory + "/" + nameOf(number) + file.suffix);
    // Names seen in use are passed over without writing.
    if (AnyExists(paths)) continue;
    size_t done = 0;
    WriteResult step;
    for (; done < files.size(); ++done) {
      step = WriteFileAtomically(paths[done], files[done].bytes, Publish::OnlyIfFree);
      if (!step.Written()) break;
    }
    if (done == files.size()) {
      result.status = WriteStatus::Written;
      result.message = paths.empty() ? directory : paths.front();
      result.paths = std::move(paths);
      return result;
    }
    // If the .pdf of number 7 was written but its .svg name was taken meanwhile, done is 1: only
    // that .pdf is removed, not the other program's file, and number 8 is next.
    RemoveFirst(paths, done);
    // Any other fault ends the search instead of being repeated for each number.
    if (step.status != WriteStatus::NameTaken) {
      result.message = step.message;
      return result;
    }
  }
  result.message = "no free name left in " + directory;
  return result;
}
