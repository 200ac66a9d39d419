#pragma once

#include <QString>

namespace platform {

// The half of the wave sound that needs the sound library. It is built as a plugin of its own
// (soundplugin/), which the program loads at its first sound, so that the sound library and all it
// brings are not loaded at start.
class WavePlayer {
public:
    virtual ~WavePlayer() = default;
    // Whether any sound started by this player is still playing.
    virtual bool IsPlaying() const = 0;
    // Starts the wave file in the background; failures are silent.
    virtual void Play(const QString& path) = 0;
};

// The plugin's one entry: makes a player, owned by the caller. The plugin stays loaded for the rest of the
// run, so that the player's code outlives it.
using CreateWavePlayer = WavePlayer* (*)();
inline constexpr char kCreateWavePlayerEntry[] = "qm_create_wave_player";
// The plugin's file in the program folder.
inline constexpr char kWavePlayerPluginFile[] = "qm_wave_player.so";

}  // namespace platform
