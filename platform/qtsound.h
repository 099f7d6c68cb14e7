// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/services.h"

#include <QHash>

class QSoundEffect;

// Plays the game's two WAV resources. Each is loaded on its first use, once: a sound that
// failed to load is not tried again during the run.
class QtSoundPlayer final : public SoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    Q_DISABLE_COPY_MOVE(QtSoundPlayer)

    void playToEnd(SoundId sound) override;

    static QString resourcePath(SoundId sound);
    // The sound's length from its WAV header, in milliseconds; 0 when unreadable.
    static int durationMs(const QString &path);

private:
    struct Loaded {
        QSoundEffect *effect = nullptr;
        int durationMs = 0;
    };
    Loaded &load(SoundId sound);

    QHash<SoundId, Loaded> m_sounds;
};
