// SPDX-License-Identifier: GPL-2.0-or-later
// The web page's program: the emulated PC on the page's canvas, running the program on it;
// after it ended, its last screen stays until the page asks for a fresh start.
#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "hosts/common/virtual_clock.h"
#include "hosts/web/web_canvas.h"
#include "hosts/web/web_host.h"
#include "pc/host.h"
#include "shell/startup.h"

namespace {

// The page's settings: the ?clock= of its address (empty for the local clock), the
// directory of the program's files, the file holding the module's bytes and the free
// space of the storage in KiB (-1 when unknown).
// clang-format off
EM_JS(char*, WebSetting, (const char* name), {
  return allocateUTF8(String(VeldranPage.setting(UTF8ToString(name))));
});
// clang-format on

// clang-format off
EM_JS(void, WebMessage, (const char* text), { VeldranPage.showMessage(UTF8ToString(text)); });
// clang-format on

// clang-format off
EM_ASYNC_JS(void, WebProgramEnded, (int code), { await VeldranPage.programEnded(code); });
// clang-format on

std::string Setting(const char* name) {
  char* value = WebSetting(name);
  std::string text = value;
  free(value);
  return text;
}

}  // namespace

int main() {
  for (;;) {
    WebClock clock;
    PcConfig config;
    std::string clockText = Setting("clock");
    if (!clockText.empty()) {
      VirtualClock start;
      if (ParseClockText(clockText, &start)) {
        clock.UseVirtual(start);
      } else {
        WebMessage((std::string("?clock=: not ") + ClockTextForm + ": " + clockText +
                    "; the clock follows the local time.")
                       .c_str());
      }
    }
    config.directory = Setting("directory");
    config.programImage = Setting("programImage");
    config.freeKiB = std::stoll(Setting("freeKiB"));

    WebHost host(clock);
    PcReset(config, &host);
    ResetProgram();
    // A run stopped by the page's "Start again" (during a report) starts afresh at once.
    int code = RunProgram();
    if (code != -1) {
      PresentWebFrame(host.FinalScreen(), true);
      WebProgramEnded(code);
    }
    PcReset(config, nullptr);
  }
}
