// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/services.h"
#include "platform/speechrenderer.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class AudioOutput;
class SpeechWorker;
class SpeechdWorker;

// Speech on a thread of its own. The engines that render in this process come first, by
// the language of the words; speech-dispatcher, when the learner chooses it, is opened on a
// thread of its own, since opening it blocks for seconds: it must never freeze the window,
// and the words said meanwhile come from the engines here. Rendered words play through the
// program's one audio output.
class QtSpeech final : public QObject, public Speech {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QtSpeech)

public:
    using Renderers = std::vector<std::unique_ptr<SpeechRenderer>>;

    // The in-process engines, in the order they are tried for a language.
    static Renderers makeRenderers();

    // The renderers are made on the speech thread, when speech is first wanted.
    explicit QtSpeech(AudioOutput &output,
                      std::function<Renderers()> renderers = &QtSpeech::makeRenderers);
    ~QtSpeech() override;

    // Opens the engine and the audio output in the background; say() does it too when it
    // was not done yet.
    void warmUp() override;
    void say(const QString &text) override;
    void sayWithRate(const QString &text, double rate) override;
    void prepare(const QString &text) override;
    void setLanguage(const QString &language) override;
    void findVoices(QObject *receiver, VoicesFound found) override;
    void applySettings(const SpeechSettings &settings) override;
    // Ends the speech threads, each within a bounded time (a render in progress is asked to
    // stop); nothing is said afterwards. The destructor does it too. False when a thread did
    // not end in time: it may still use this object and the audio output, which must then be
    // left to the process's end.
    bool shutdown();

signals:
    void startRequested();
    // A rate below -1 is none: the word is said at the chosen rate.
    void sayRequested(const QString &text, double rate);
    void prepareRequested(const QString &text);
    void languageRequested(const QString &language);
    void settingsRequested(const SpeechSettings &settings);
    void voicesRequested(int request);

private:
    struct VoiceRequest {
        QPointer<QObject> receiver;
        VoicesFound found;
    };

    void reportUnavailable(const QString &why);
    void reportFailed(const QString &engine);
    void giveVoices(int request, const QList<VoiceChoice> &voices, bool complete);

    AudioOutput &m_output;
    const std::shared_ptr<std::atomic<bool>> m_stop;
    // The threads are not destroyed when they do not end in time.
    QThread *m_speechdThread;
    SpeechdWorker *m_speechdWorker;
    QThread *m_thread;
    SpeechWorker *m_worker;
    QHash<int, VoiceRequest> m_voiceRequests;
    int m_lastVoiceRequest = 0;
    bool m_shutDown = false;
    bool m_ended = false; // both threads ended within the bound
    bool m_started = false;
    bool m_reported = false;
    bool m_reportedFailure = false;
};
