// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QThread>

#include <atomic>

class AudioStream;
class QAudioSink;
class QIODevice;
class QTimer;

// Signed 16-bit samples in native byte order, channels interleaved.
struct Pcm {
    QByteArray samples;
    int sampleRate = 0;
    int channels = 1;

    bool isEmpty() const { return samples.isEmpty() || sampleRate <= 0 || channels <= 0; }
    int durationMs() const;
};

// The program's one sound output, opened once and kept open on a thread of its own: opening
// an output costs tens of milliseconds and its first sound is often lost, so a word said
// later only has to be queued. Speech plays in turn, one piece after another; a sound plays
// at once, over any speech. Every function may be called from any thread.
class AudioOutput final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AudioOutput)

public:
    AudioOutput();
    ~AudioOutput() override;

    // Opens the output in the background, so that the first sound does not wait for it.
    void warmUp();
    // A sound to play later, any number of times: made ready for the output once, when
    // the output opens. Returns its number for playSound().
    int addSound(const Pcm &pcm);
    // Each returns an id that played() reports once the samples have been heard (or dropped,
    // when there is no output).
    quint64 playSpeech(const Pcm &pcm);
    quint64 playSound(int sound);
    // True once the samples of id have been heard or dropped.
    bool hasPlayed(quint64 id) const;
    // True while an output device is open; false before warmUp() and when none opened.
    bool isOpen() const;
    // Closes the output on its thread and ends the thread, waiting a bounded time; nothing
    // plays afterwards. The destructor does it too. False when the thread did not end in
    // time: it may still use this object, which must then be left to the process's end.
    bool shutdown();

signals:
    void played(quint64 id);

private:
    quint64 newId();
    void markPlayed(quint64 id);
    // On the output's thread.
    void open();
    void convertSounds();
    void feed();

    struct Sound {
        Pcm pcm;
        QList<float> converted;
    };

    // Not destroyed when it does not end in time: left for the process's end.
    QThread *m_thread;
    QObject *m_context; // lives on m_thread, as do the sink and its stream
    QAudioSink *m_sink = nullptr;
    QIODevice *m_device = nullptr; // the sink's, written to
    AudioStream *m_stream = nullptr;
    QTimer *m_feedTimer = nullptr;
    QByteArray m_buffer;
    bool m_tried = false;
    QList<Sound> m_sounds; // on the output's thread
    int m_soundCount = 0;
    std::atomic<bool> m_open{false};
    std::atomic<bool> m_shutDown{false};
    bool m_ended = false; // the output's thread ended within the bound
    mutable QMutex m_lock;
    quint64 m_lastId = 0;
    QSet<quint64> m_pending;
    bool m_closed = false; // the output's thread has closed it; guarded by m_lock
};
