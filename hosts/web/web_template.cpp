// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/web/web_template.h"

#include <emscripten.h>

#include <cstdio>
#include <string>

#include "calc/params.h"
#include "templates/template.h"

namespace {

// clang-format off
EM_JS(void, WebOfferDownload, (const char* name, const char* text, const char* message), {
  VeldranPage.offerDownload(UTF8ToString(name), UTF8ToString(text), UTF8ToString(message));
});
// clang-format on

// clang-format off
EM_JS(void, WebTemplateMessage, (const char* text), { VeldranPage.showMessage(UTF8ToString(text)); });
// clang-format on

}  // namespace

void OfferWebTemplate(const PcDateTime& date) {
  Drawing drawing;
  std::string message;
  if (CurrentTemplate(&drawing, &message) != TemplateStatus::Made) {
    WebTemplateMessage(message.c_str());
    return;
  }
  char day[16];
  std::snprintf(day, sizeof day, "%04d-%02d-%02d", date.year, date.month, date.day);
  std::string name = std::string("veldran_") + TemplateKinds[CurrentCalc].name + ".svg";
  for (char& c : name) {
    if (c == ' ') c = '_';
  }
  WebOfferDownload(name.c_str(), PlainSvgTemplate(drawing, day).c_str(),
                   ("template: " + name).c_str());
}
