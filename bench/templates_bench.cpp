// SPDX-License-Identifier: GPL-2.0-or-later
// Writing each calculator's construction template (drawing, PDF pages, SVG, DXF, the three
// files on disc) at its defaults, for the largest design its limits allow, and for designs
// that fit on one page; with the files' sizes and the PDF's pages.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "calc/params.h"
#include "hosts/common/template_writer.h"
#include "hosts/headless/runner.h"
#include "templates/sheet.h"
#include "templates/template.h"

namespace {

// Home, the text right-aligned over the field's six cells, Enter.
std::vector<std::string> Enter(const std::string& text) {
  std::vector<std::string> keys = {"Home"};
  for (size_t i = text.size(); i < 6; ++i) keys.push_back("Space");
  keys.push_back("type:" + text);
  keys.push_back("Enter");
  return keys;
}

struct Design {
  const char* name;
  std::vector<std::vector<std::string>> keys;
};

const std::vector<Design>& Designs() {
  static const std::vector<Design> designs = {
      {"dish defaults", {{"1"}}},
      {"dish 100 m (map only)", {{"1", "Down"}, Enter("100.0")}},
      {"W2IMU defaults", {{"2"}}},
      {"W2IMU 0.1 GHz", {{"2"}, Enter("0.100")}},
      {"W2IMU 10 GHz (one page)", {{"2"}, Enter("10.000")}},
      {"pyramidal defaults", {{"4"}}},
      {"pyramidal 30 dBi", {{"4", "Down"}, Enter("30")}},
      {"pyramidal 15 dBi (one page)", {{"4", "Down"}, Enter("15")}},
      {"conical defaults", {{"5"}}},
      {"conical 0.75 GHz 30 dBi", {{"5"}, Enter("0.750"), {"Down"}, Enter("30")}},
      {"conical 20 GHz (one page)", {{"5"}, Enter("20.000")}},
      {"helix defaults", {{"6"}}},
      {"helix 0.125 GHz 35 turns", {{"6"}, Enter("0.125"), {"Down"}, Enter("35")}},
      {"discone defaults", {{"7"}}},
      {"discone 0.1 GHz", {{"7"}, Enter("0.100")}},
      {"discone 3 GHz (one page)", {{"7"}, Enter("3.000")}},
      {"corner defaults", {{"8"}}},
      {"corner 0.1 GHz 45 deg long", {{"8", "F7", "F8"}, Enter("0.100")}},
      {"corner 3 GHz (one page)", {{"8"}, Enter("3.000")}},
  };
  return designs;
}

void BM_WriteTemplate(benchmark::State& state) {
  const Design& design = Designs()[static_cast<size_t>(state.range(0))];
  state.SetLabel(design.name);
  std::string dir = (std::filesystem::temp_directory_path() / "veldran-bench-XXXXXX").string();
  if (mkdtemp(dir.data()) == nullptr) {
    state.SkipWithError("no temporary directory");
    return;
  }
  std::vector<std::string> args = {"--out", dir, "--dir", dir, "--clock", "2011-07-07T12:00:00"};
  for (const auto& keys : design.keys) args.insert(args.end(), keys.begin(), keys.end());
  std::ostringstream out, err;
  HeadlessMain(args, out, err);
  const PcDateTime date{2011, 7, 7, 4, 12, 0, 0, 0};
  for (auto _ : state) {
    if (!WriteTemplateAs(dir, "t", {}, date).Written()) {
      state.SkipWithError("no template written");
      break;
    }
  }
  Drawing drawing;
  std::string message;
  if (CurrentTemplate(&drawing, &message) == TemplateStatus::Made) {
    state.counters["pages"] = PlanPages(drawing, Paper::A4).Pages();
  }
  std::error_code error;
  state.counters["pdf_kB"] =
      static_cast<double>(std::filesystem::file_size(dir + "/t.pdf", error)) / 1000;
  state.counters["svg_kB"] =
      static_cast<double>(std::filesystem::file_size(dir + "/t.svg", error)) / 1000;
  state.counters["dxf_kB"] =
      static_cast<double>(std::filesystem::file_size(dir + "/t.dxf", error)) / 1000;
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WriteTemplate)->ArgName("design")->DenseRange(0, 18)->Unit(benchmark::kMillisecond);

}  // namespace
