#include "hosts/window/window_audio.h"

#include <SDL.h>

#include "hosts/window/window_quiet.h"
#include "hosts/window/window_tone.h"

namespace {

constexpr int16_t SpeakerLevel = 6000;

SDL_AudioDeviceID Device = 0;
SquareWave Wave;  // read by the audio thread under SDL_LockAudioDevice

void FillAudio(void*, Uint8* stream, int length) {
  FillSquareWave(&Wave, SpeakerLevel, reinterpret_cast<int16_t*>(stream), length / static_cast<int>(sizeof(int16_t)));
}

}  // namespace

void OpenWindowAudio() {
  QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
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
    return;
  }
  Wave.sampleRate = static_cast<uint32_t>(have.freq);
}

void CloseWindowAudio() {
  if (Device == 0) return;
  SDL_CloseAudioDevice(Device);
  Device = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The device plays only while the speaker is on, so a silent speaker costs nothing.
void SetWindowSpeaker(bool on, uint16_t divisor) {
  if (Device == 0) return;
  SDL_LockAudioDevice(Device);
  Wave.divisor = divisor;
  SDL_UnlockAudioDevice(Device);
  SDL_PauseAudioDevice(Device, on ? 0 : 1);
}
