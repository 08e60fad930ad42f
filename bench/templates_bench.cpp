// SPDX-License-Identifier: GPL-2.0-or-later
// Writing each calculator's construction template (drawing, PDF pages, SVG, DXF, the three
// files on disc) at its defaults, for the largest design its limits allow, and for designs
// that fit on one page; with the files' sizes and the PDF's pages.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_pages.h"
#include "hosts/common/template_writer.h"
#include "shell/page_snapshot.h"
#include "templates/sheet.h"
#include "templates/template.h"

namespace {

// Times writing one design's template files over and over. The keys of a table row drive a
// headless run, which leaves the program's global state on that design's page; WriteTemplateAs and
// CurrentTemplate then work from that state, so RunDesign must come first. Page count and file
// sizes are gathered after the timed loop, and the temporary directory goes last because the sizes
// are read from it.
const std::vector<BenchDesign>& Designs() {
  static const std::vector<BenchDesign> designs = {
      {"dish defaults", {{"1"}}},
      {"dish 100 m (map only)", {{"1", "Down"}, EnterKeys("100.0")}},
      {"W2IMU defaults", {{"2"}}},
      {"W2IMU 0.1 GHz", {{"2"}, EnterKeys("0.100")}},
      {"W2IMU 10 GHz (one page)", {{"2"}, EnterKeys("10.000")}},
      {"pyramidal defaults", {{"4"}}},
      {"pyramidal 30 dBi", {{"4", "Down"}, EnterKeys("30")}},
      {"pyramidal 15 dBi (one page)", {{"4", "Down"}, EnterKeys("15")}},
      {"conical defaults", {{"5"}}},
      {"conical 0.75 GHz 30 dBi", {{"5"}, EnterKeys("0.750"), {"Down"}, EnterKeys("30")}},
      {"conical 20 GHz (one page)", {{"5"}, EnterKeys("20.000")}},
      {"helix defaults", {{"6"}}},
      {"helix 0.125 GHz 35 turns", {{"6"}, EnterKeys("0.125"), {"Down"}, EnterKeys("35")}},
      {"discone defaults", {{"7"}}},
      {"discone 0.1 GHz", {{"7"}, EnterKeys("0.100")}},
      {"discone 3 GHz (one page)", {{"7"}, EnterKeys("3.000")}},
      {"corner defaults", {{"8"}}},
      {"corner 0.1 GHz 45 deg long", {{"8", "F7", "F8"}, EnterKeys("0.100")}},
      {"corner 3 GHz (one page)", {{"8"}, EnterKeys("3.000")}},
  };
  return designs;
}

void BM_WriteTemplate(benchmark::State& state) {
  const BenchDesign& design = Designs()[static_cast<size_t>(state.range(0))];
  state.SetLabel(design.name);
  const std::string dir = BenchTempDir();
  if (dir.empty()) {
    state.SkipWithError("no temporary directory");
    return;
  }
  RunDesign(design, dir);
  // The same fixed date goes into every pass, so the wall clock has no part in the input.
  const PcDateTime date{2011, 7, 7, 4, 12, 0, 0, 0};
  for (auto _ : state) {
    if (!WriteTemplateAs(dir, "t", {}, date).Written()) {
      // SkipWithError only records the failure; the break ends the loop, and the code below still
      // runs, removing the directory.
      state.SkipWithError("no template written");
      break;
    }
  }
  Drawing drawing;
  std::string message;
  if (CurrentTemplate(&drawing, &message) == TemplateStatus::Made) {
    state.counters["pages"] = PlanPages(drawing, Paper::A4).Pages();
  }
  // With an error code file_size does not throw on a missing file, so the cleanup is still
  // reached. Sizes are in units of 1000 bytes: 1500 bytes show as 1.5.
  std::error_code error;
  state.counters["pdf_kB"] =
      static_cast<double>(std::filesystem::file_size(dir + "/t.pdf", error)) / 1000;
  state.counters["svg_kB"] =
      static_cast<double>(std::filesystem::file_size(dir + "/t.svg", error)) / 1000;
  state.counters["dxf_kB"] =
      static_cast<double>(std::filesystem::file_size(dir + "/t.dxf", error)) / 1000;
  std::filesystem::remove_all(dir);
}
// The 19 designs have indices 0 to 18, and the lookup is unchecked, so this range must change with
// the table.
BENCHMARK(BM_WriteTemplate)->ArgName("design")->DenseRange(0, 18)->Unit(benchmark::kMillisecond);

}  // namespace
