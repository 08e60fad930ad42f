// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/common/template_writer.h"

#include "hosts/common/atomic_file.h"
#include "hosts/common/nec_writer.h"
#include "hosts/common/numbered_files.h"
#include "hosts/common/template_naming.h"
#include "templates/cairo/template_files.h"
#include "templates/sheet.h"
#include "templates/template.h"

namespace {

constexpr int LastNumber = 999;

// The files of the page's template, or false with the reason.
bool MakeFiles(Paper paper, const PcDateTime& date, TemplateFiles* files, std::string* message) {
  Drawing drawing;
  if (CurrentTemplate(&drawing, message) != TemplateStatus::Made) return false;
  if (!RenderTemplateFiles(drawing, TemplateDateText(date), paper, files)) {
    *message = "no template: the drawing could not be rendered";
    return false;
  }
  return true;
}

TemplateWrite Failed(const std::string& message) {
  TemplateWrite result;
  result.message = message;
  return result;
}

TemplateWrite Written(const std::string& pdf, const std::string& svg) {
  TemplateWrite result;
  result.status = WriteStatus::Written;
  result.pdfPath = pdf;
  result.svgPath = svg;
  result.message = "template written: " + pdf + " and " + svg;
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

TemplateWrite WriteTemplateAs(const std::string& directory, const std::string& base, Paper paper,
                              const PcDateTime& date) {
  TemplateFiles files;
  std::string message;
  if (!MakeFiles(paper, date, &files, &message)) return Failed(message);
  const std::string pdf = directory + "/" + base + ".pdf", svg = directory + "/" + base + ".svg";
  WriteResult step = WriteFileAtomically(pdf, files.pdf, Publish::Replace);
  if (step.Written()) step = WriteFileAtomically(svg, files.svg, Publish::Replace);
  if (!step.Written()) return Failed("no template: " + step.message);
  return Written(pdf, svg);
}

TemplateWrite WriteNumberedTemplate(const std::string& directory, Paper paper,
                                    const PcDateTime& date) {
  TemplateFiles files;
  std::string message;
  if (!MakeFiles(paper, date, &files, &message)) return Failed(message);
  std::vector<NumberedFile> set = {{".pdf", files.pdf}, {".svg", files.svg}};
  const std::string deck = CurrentNecDeck();
  if (!deck.empty()) set.push_back({".nec", deck});
  const NumberedWrite write = WriteNumberedFiles(directory, NumberedTemplateName, LastNumber, set);
  if (!write.Written()) return Failed("no template: " + write.message);
  TemplateWrite result = Written(write.paths[0], write.paths[1]);
  if (!deck.empty()) {
    result.necPath = write.paths[2];
    result.message += ", NEC-2 model " + result.necPath;
  }
  return result;
}
