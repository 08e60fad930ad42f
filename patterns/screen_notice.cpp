// SPDX-License-Identifier: GPL-2.0-or-later
// The whole of video memory is kept (a quarter of a megabyte, once per notice), so that the
// box leaves nothing behind whatever the screen was.
#include "patterns/screen_notice.h"

#include <cstring>

#include "pc/vga.h"
#include "screen/box.h"
#include "screen/colours.h"
#include "screen/keyboard.h"
#include "screen/keywait.h"
#include "screen/text.h"

namespace {

constexpr BoxPlace NoticeBox = {7, 13, 72, 15};
constexpr size_t NoticeWidth = NoticeBox.right - NoticeBox.left - 3;

}  // namespace

struct ScreenNotice::Kept {
  uint8_t planes[4][VgaPlaneBytes];
  uint16_t text[80 * 50];
  uint16_t cellText[VgaGraphicsTextRows * 80];
  uint8_t textColour;
};

ScreenNotice::ScreenNotice(const std::string& first, const std::string& second)
    : kept_(std::make_unique<Kept>()) {
  std::memcpy(kept_->planes, Vga.planes, sizeof Vga.planes);
  std::memcpy(kept_->text, Vga.text, sizeof Vga.text);
  std::memcpy(kept_->cellText, Vga.cellText, sizeof Vga.cellText);
  kept_->textColour = TextColour;
  DrawBox(NoticeBox, BoxStyle::Page);
  TextColour = BoxXorLightRed;
  WriteText(NoticeBox.left + 2, NoticeBox.top, first.substr(0, NoticeWidth));
  TextColour = BoxXorGrey;
  WriteText(NoticeBox.left + 2, NoticeBox.top + 1, second.substr(0, NoticeWidth));
}

ScreenNotice::~ScreenNotice() {
  std::memcpy(Vga.planes, kept_->planes, sizeof Vga.planes);
  std::memcpy(Vga.text, kept_->text, sizeof Vga.text);
  std::memcpy(Vga.cellText, kept_->cellText, sizeof Vga.cellText);
  TextColour = kept_->textColour;
  VgaShownChanged();
}

void ShowNoticeUntilKey(const std::string& first, const std::string& second) {
  const ScreenNotice notice(first, second);
  WaitForKey(0, 30);
  (void)ReadKey();  // any key goes on
}
