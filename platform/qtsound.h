// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/services.h"
#include "platform/audiooutput.h"

#include <QHash>

// Plays the game's two WAV resources through the program's audio output. Each is decoded on
// its first use, once: a sound that could not be decoded is not tried again during the run.
class QtSoundPlayer final : public SoundPlayer {
public:
    explicit QtSoundPlayer(AudioOutput &output);
    ~QtSoundPlayer() override;
    Q_DISABLE_COPY_MOVE(QtSoundPlayer)

    void play(SoundId sound, QObject *receiver, std::function<void()> ended) override;
    // Decodes both sounds now, so that the first answer does not wait for it.
    void warmUp() override;

    static QString resourcePath(SoundId sound);
    // The sound's length from its WAV header, in milliseconds; 0 when unreadable.
    static int durationMs(const QString &path);
    // The samples of a 16-bit PCM WAV file; empty when it is not one.
    static Pcm decode(const QString &path);

private:
    struct Loaded {
        int number = -1; // the output's, -1 when it could not be decoded
        int durationMs = 0;
    };
    Loaded load(SoundId sound);

    AudioOutput &m_output;
    QHash<SoundId, Loaded> m_sounds;
};
