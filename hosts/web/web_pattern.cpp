// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/web/web_pattern.h"

#include <emscripten.h>

#include <string>

#include "calculators/calculator.h"
#include "hosts/common/pattern_writer.h"

namespace {

// clang-format off
EM_JS(void, WebOfferJson, (const char* name, const char* text, const char* message), {
  VeldranPage.offerDownload(UTF8ToString(name), UTF8ToString(text), UTF8ToString(message),
                            'application/json');
});
EM_JS(void, WebPatternMessage, (const char* text), { VeldranPage.showMessage(UTF8ToString(text)); });
// clang-format on

}  // namespace

// Either a file is offered or a message is shown, never both: when PagePatternText fails, its
// message goes to the page and nothing is downloaded.
void OfferWebPattern() {
  std::string text, message;
  if (!PagePatternText(&text, &message)) {
    WebPatternMessage(message.c_str());
    return;
  }
  std::string name = std::string("veldran_") + CurrentCalculator().names.kind + "_pattern.json";
  // Spaces become underscores before the name is used, so the download and its message agree: a
  // kind "two words" gives veldran_two_words_pattern.json.
  for (char& c : name) {
    if (c == ' ') c = '_';
  }
  WebOfferJson(name.c_str(), text.c_str(), ("pattern: " + name).c_str());
}
