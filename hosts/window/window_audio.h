// The speaker through SDL audio. Without an audio device the speaker is silently absent.
#pragma once
#include <cstdint>

void OpenWindowAudio();
void CloseWindowAudio();
void SetWindowSpeaker(bool on, uint16_t divisor);
