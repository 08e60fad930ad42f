// SPDX-License-Identifier: GPL-2.0-or-later
// The speaker through SDL audio. Without an audio device the speaker is silently absent.
// The device is open only while the speaker sounds and for a few seconds after: an open
// device plays silence all the time, which keeps a thread and the sound server busy.
#pragma once
#include <cstdint>

void OpenWindowAudio();
void CloseWindowAudio();
void SetWindowSpeaker(bool on, uint16_t divisor);
// Milliseconds until the silent device is to be closed (the longest wait otherwise); a wait
// for events lasts no longer, and CloseSilentWindowAudio then closes it.
uint32_t WindowAudioWakeMs();
void CloseSilentWindowAudio();
