#pragma once

namespace bc::shell {

// Makes the root template's "SoundManager" the real sound manager. Its
// fields name the source count, the default delay window and the groups of
// the "AudioMixer" asset that the sources send to.
void RegisterSoundManagerComponent();

}  // namespace bc::shell
