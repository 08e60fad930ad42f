// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/common/template_writer.h"

#include <unistd.h>

#include <cstdio>

#include "hosts/common/atomic_file.h"
#include "templates/cairo/template_files.h"
#include "templates/sheet.h"
#include "templates/template.h"

namespace {

constexpr int LastNumber = 999;

std::string DateText(const PcDateTime& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

// The files of the page's template, or false with the reason.
bool MakeFiles(Paper paper, const PcDateTime& date, TemplateFiles* files, std::string* message) {
  Drawing drawing;
  if (CurrentTemplate(&drawing, message) != TemplateStatus::Made) return false;
  if (!RenderTemplateFiles(drawing, DateText(date), paper, files)) {
    *message = "no template: the drawing could not be rendered";
    return false;
  }
  return true;
}

TemplateWrite Written(const std::string& pdf, const std::string& svg) {
  TemplateWrite result;
  result.written = true;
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
  TemplateWrite result;
  TemplateFiles files;
  if (!MakeFiles(paper, date, &files, &result.message)) return result;
  const std::string pdf = directory + "/" + base + ".pdf", svg = directory + "/" + base + ".svg";
  std::string error;
  if (!WriteFileAtomically(pdf, files.pdf, Publish::Replace, &error) ||
      !WriteFileAtomically(svg, files.svg, Publish::Replace, &error)) {
    result.message = "no template: " + error;
    return result;
  }
  return Written(pdf, svg);
}

TemplateWrite WriteNumberedTemplate(const std::string& directory, Paper paper,
                                    const PcDateTime& date) {
  TemplateWrite result;
  TemplateFiles files;
  if (!MakeFiles(paper, date, &files, &result.message)) return result;
  for (int number = 1; number <= LastNumber; ++number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", number);
    const std::string base = directory + "/veldran_template_" + digits;
    const std::string pdf = base + ".pdf", svg = base + ".svg";
    if (access(svg.c_str(), F_OK) == 0) continue;
    std::string error;
    bool taken = false;
    if (!WriteFileAtomically(pdf, files.pdf, Publish::OnlyIfFree, &error, &taken)) {
      if (taken) continue;
      result.message = "no template: " + error;
      return result;
    }
    if (!WriteFileAtomically(svg, files.svg, Publish::OnlyIfFree, &error, &taken)) {
      unlink(pdf.c_str());
      if (taken) continue;
      result.message = "no template: " + error;
      return result;
    }
    return Written(pdf, svg);
  }
  result.message = "no template: no free name left in " + directory;
  return result;
}
