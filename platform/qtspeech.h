// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/services.h"

#include <QObject>
#include <QThread>

class SpeechWorker;

// Text-to-speech on a thread of its own: opening the system's speech-dispatcher connection
// blocks for seconds, and that must never freeze the window.
class QtSpeech final : public QObject, public Speech {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QtSpeech)

public:
    QtSpeech();
    ~QtSpeech() override;

    // Opens the engine in the background; say() does it too when it was not done yet.
    void warmUp() override;
    void say(const QString &text) override;
    void sayWithRate(const QString &text, double rate) override;
    // Asks the speech thread and waits for its answer.
    QList<VoiceChoice> voices() override;
    void applySettings(const SpeechSettings &settings) override;

signals:
    void startRequested();
    // A rate below -1 is none: the word is said at the chosen rate.
    void sayRequested(const QString &text, double rate);
    void settingsRequested(const SpeechSettings &settings);

private:
    void reportUnavailable(const QString &why);

    QThread m_thread;
    SpeechWorker *m_worker = nullptr;
    bool m_started = false;
    bool m_reported = false;
};
