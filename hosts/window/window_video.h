// The window and what it shows: the emulated screen in one streaming texture, scaled by
// whole numbers with square pixels, in its border colour.
#pragma once
#include <string>

// Opens the window; false with a reason when there is no display to open it on.
bool OpenWindowVideo(int scale, bool fullscreen, std::string* reason);
void CloseWindowVideo();
// Shows the emulated screen as it is now.
void PresentWindowVideo();
// Shows it if anything visible changed since the last time it was shown.
void PresentWindowVideoIfChanged();
void ToggleWindowFullscreen();
// The window disappears at once when the user closes it, before the program has ended.
void HideWindowVideo();
