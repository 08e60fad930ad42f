// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/web/web_template.h"

#include <emscripten.h>

#include <string>

#include "hosts/common/template_naming.h"
#include "shell/page_snapshot.h"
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
  const std::string name = PageTemplateName() + ".svg";
  // The PDF pages and the DXF file need cairo and dxflib, which the browser build has not.
  WebOfferDownload(name.c_str(), PlainSvgTemplate(drawing, TemplateDateText(date)).c_str(),
                   ("template: " + name + " (the browser makes the SVG only; PDF and DXF: the " +
                    "desktop program)")
                       .c_str());
}
