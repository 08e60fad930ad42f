// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/common/template_writer.h"

#include <cmath>
#include <cstdlib>

#include "hosts/common/file_set.h"
#include "hosts/common/nec_writer.h"
#include "hosts/common/numbered_files.h"
#include "hosts/common/template_naming.h"
#include "shell/page_snapshot.h"
#include "templates/cairo/template_files.h"

namespace {

// Renders the current page's construction template as PDF, SVG and DXF, saves the three as one
// set, and reads the two option values that shape it. Both writers first have MakeFiles render
// everything in memory, so a page without a template fails before the directory is touched. They
// then hand the whole set to a file-set writer and turn its outcome into a TemplateWrite. One uses
// the caller's name and replaces; the other looks for a free number, with this limit.
constexpr int LastNumber = 999;

// The files of the page's template, or false with the reason.
bool MakeFiles(const TemplateOptions& options, const PcDateTime& date, TemplateFiles* files,
               std::string* message) {
  Drawing drawing;
  if (CurrentTemplate(&drawing, message, options.sheetMm) != TemplateStatus::Made) return false;
  drawing.sheetSetting = "--sheet-thickness";
  if (!RenderTemplateFiles(drawing, TemplateDateText(date), TemplateTimeText(date), options.paper,
                           files)) {
    *message = "no template: the drawing could not be rendered";
    return false;
  }
  return true;
}

// The status keeps its default, Failed, and the paths stay empty; only the reason is filled in.
TemplateWrite Failed(const std::string& message) {
  TemplateWrite result;
  result.message = message;
  return result;
}

TemplateWrite Written(const std::string& pdf, const std::string& svg, const std::string& dxf) {
  TemplateWrite result;
  result.status = WriteStatus::Written;
  result.pdfPath = pdf;
  result.svgPath = svg;
  result.dxfPath = dxf;
  result.message = "template written: " + pdf + ", " + svg + " and " + dxf;
  return result;
}

}  // namespace

bool ParsePaper(const std::string& text, Paper* paper) {
  if (text == "a4")
    *paper = Paper::A4;
  else if (text == "letter")
    *paper = Paper::Letter;
  else
    return false;
  return true;
}

bool ParseSheetThickness(const std::string& text, float* mm) {
  // strtod converts nothing in an empty string and leaves end on the terminator, which the test
  // below would take for a valid 0.
  if (text.empty()) return false;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // "0.5mm" stops at the first m and is refused. isfinite is needed because a NaN passes both
  // range comparisons.
  if (*end != '\0' || !std::isfinite(value) || value < 0 || value > MostSheetMm) return false;
  *mm = static_cast<float>(value);
  return true;
}

TemplateWrite WriteTemplateAs(const std::string& directory, const std::string& base,
                              const TemplateOptions& options, const PcDateTime& date) {
  // The empty test comes first because front() needs at least one character.
  if (base.empty() || base.front() == '.')
    return Failed("no template: a name that starts with a dot would make hidden files: " + base);
  TemplateFiles files;
  std::string message;
  if (!MakeFiles(options, date, &files, &message)) return Failed(message);
  const std::string path = directory + "/" + base;
  const WriteResult set = ReplaceFileSet(
      {{path + ".pdf", files.pdf}, {path + ".svg", files.svg}, {path + ".dxf", files.dxf}});
  if (!set.Written()) return Failed("no template: " + set.message);
  return Written(path + ".pdf", path + ".svg", path + ".dxf");
}

TemplateWrite WriteNumberedTemplate(const std::string& directory, const TemplateOptions& options,
                                    const PcDateTime& date) {
  TemplateFiles files;
  std::string message;
  if (!MakeFiles(options, date, &files, &message)) return Failed(message);
  std::vector<NumberedFile> set = {{".pdf", files.pdf}, {".svg", files.svg}, {".dxf", files.dxf}};
  const std::string deck = CurrentNecDeck();
  if (!deck.empty()) set.push_back({".nec", deck});
  const NumberedWrite write = WriteNumberedFiles(directory, NumberedTemplateName, LastNumber, set);
  if (!write.Written()) return Failed("no template: " + write.message);
  // The paths are in the order of set: the deck was added last, so it is index 3, and only when
  // there is one.
  TemplateWrite result = Written(write.paths[0], write.paths[1], write.paths[2]);
  if (!deck.empty()) {
    result.necPath = write.paths[3];
    result.message += ", NEC-2 model " + result.necPath;
  }
  return result;
}
