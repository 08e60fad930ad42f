// The dish page: one edit of the diameter with its recalculation, and drawing the whole
// page afresh.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "calc/fieldedit.h"
#include "calc/page.h"
#include "calc/params.h"
#include "hosts/headless/runner.h"

namespace {

// Opens the dish page in a headless run with the diameter selected; the emulated PC and the
// program's state stay as the run left them.
void OpenDishPage(benchmark::State& state) {
  std::string dir = (std::filesystem::temp_directory_path() / "veldran-bench-XXXXXX").string();
  if (mkdtemp(dir.data()) == nullptr) {
    state.SkipWithError("no temporary directory");
    return;
  }
  std::ostringstream out, err;
  const std::vector<std::string> args = {"--out", dir, "--dir", dir,
                                         "--clock", "2011-07-07T12:00:00", "1", "Down"};
  HeadlessMain(args, out, err);
  std::filesystem::remove_all(dir);
  if (CurrentCalc != 1 || CurrentRow != 22) state.SkipWithError("the dish page did not open");
}

// A digit typed over the diameter's first digit (10 m and 20 m in turn), then the
// recalculation that Enter runs: accept, dish routine, redraw of results, curve and fields.
void BM_EditDiameterAndRecalculate(benchmark::State& state) {
  OpenDishPage(state);
  bool twenty = false;
  for (auto _ : state) {
    twenty = !twenty;
    CursorColumn = 69;
    TypeFieldCharacter(twenty ? '2' : '1');
    Recalculate();
  }
  if (ParamValue[12] != 10.0f && ParamValue[12] != 20.0f) state.SkipWithError("edit not accepted");
}
BENCHMARK(BM_EditDiameterAndRecalculate);

void BM_FirstDrawOfDishPage(benchmark::State& state) {
  OpenDishPage(state);
  for (auto _ : state) {
    FirstDraw = true;
    DrawWholePage();
  }
}
BENCHMARK(BM_FirstDrawOfDishPage);

}  // namespace
