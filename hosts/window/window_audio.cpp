// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/window_audio.h"

#include <SDL.h>

#include "hosts/window/window_quiet.h"
#include "hosts/window/window_tone.h"

namespace {

constexpr int16_t SpeakerLevel = 6000;
// How long the device stays open after the speaker goes off: the beeps of one message
// follow each other closer than that.
constexpr uint64_t LingerMs = 3000;
constexpr uint32_t NoWake = 0x7FFFFFFF;

bool AudioAvailable = false;
SDL_AudioDeviceID Device = 0;
bool Sounding = false;
uint64_t SilentSince = 0;
SquareWave Wave;  // read by the audio thread under SDL_LockAudioDevice

void FillAudio(void*, Uint8* stream, int length) {
  FillSquareWave(&Wave, SpeakerLevel, reinterpret_cast<int16_t*>(stream),
                 length / static_cast<int>(sizeof(int16_t)));
}

// The audio system is started with the device and stopped with it: some of its drivers
// look for new devices ten times a second while it runs.
bool OpenDevice() {
  QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = FillAudio;
  SDL_AudioSpec have{};
  Device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (Device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Wave.sampleRate = static_cast<uint32_t>(have.freq);
  Wave.phase = 0;
  return true;
}

void CloseDevice() {
  if (Device == 0) return;
  SDL_CloseAudioDevice(Device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  Device = 0;
}

}  // namespace

// A machine without a device at the start stays without one: it is not asked again at
// every beep.
void OpenWindowAudio() {
  AudioAvailable = OpenDevice();
  CloseDevice();
}

void CloseWindowAudio() { CloseDevice(); }

void SetWindowSpeaker(bool on, uint16_t divisor) {
  if (on && Device == 0 && AudioAvailable) OpenDevice();
  Sounding = on;
  SilentSince = SDL_GetTicks64();
  if (Device == 0) return;
  SDL_LockAudioDevice(Device);
  Wave.divisor = divisor;
  SDL_UnlockAudioDevice(Device);
  SDL_PauseAudioDevice(Device, on ? 0 : 1);
}

uint32_t WindowAudioWakeMs() {
  if (Device == 0 || Sounding) return NoWake;
  uint64_t silent = SDL_GetTicks64() - SilentSince;
  return silent >= LingerMs ? 0 : static_cast<uint32_t>(LingerMs - silent);
}

void CloseSilentWindowAudio() {
  if (Device != 0 && !Sounding && SDL_GetTicks64() - SilentSince >= LingerMs) CloseDevice();
}
