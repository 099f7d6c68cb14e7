// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audiooutput.h"

#include "platform/exitstop.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QList>
#include <QMediaDevices>
#include <QMutex>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>

namespace {

// The sound server's buffer for the output (PulseAudio grants about 60% of it, the rest
// going to the sink's latency). Qt feeds it in 20 ms steps: a 30 ms buffer runs dry between
// two feeds once a low-latency client (speech-dispatcher) brings the sink's latency down to a
// few milliseconds, and a word plays in 20 ms pieces. Written this far ahead, a word stays
// whole through a late feed on a busy machine.
constexpr int BufferMs = 200;
// With nothing to play, no more silence than this is queued, so that what comes next is not
// queued behind the whole buffer: the buffer fills once something plays.
constexpr int SilenceLeadMs = 30;
// How long closing may wait for the output's thread.
constexpr unsigned long ShutdownWaitMs = 2000;

// Samples as floats from -1 to 1, at the output's rate, in its channel layout.
QList<float> converted(const Pcm &pcm, int outRate, int outChannels)
{
    const auto *in = reinterpret_cast<const qint16 *>(pcm.samples.constData());
    const qint64 inFrames = pcm.samples.size() / qint64(sizeof(qint16)) / pcm.channels;
    if (inFrames == 0)
        return {};
    const qint64 outFrames = inFrames * outRate / pcm.sampleRate;
    QList<float> out(outFrames * outChannels);
    const double step = double(pcm.sampleRate) / outRate;
    auto sample = [&](qint64 frame, int channel) {
        const qint16 *f = in + frame * pcm.channels;
        if (pcm.channels == 1)
            return float(f[0]);
        if (outChannels == 1) {
            float sum = 0;
            for (int c = 0; c < pcm.channels; ++c)
                sum += f[c];
            return sum / pcm.channels;
        }
        return float(f[std::min(channel, pcm.channels - 1)]);
    };
    // Linear interpolation: plain, and good enough for speech and two short sounds.
    for (qint64 i = 0; i < outFrames; ++i) {
        const double pos = i * step;
        const qint64 j = qint64(pos);
        const qint64 k = std::min(j + 1, inFrames - 1);
        const float frac = float(pos - double(j));
        for (int c = 0; c < outChannels; ++c) {
            const float a = sample(j, c);
            const float b = sample(k, c);
            out[i * outChannels + c] = (a + (b - a) * frac) / 32768.0f;
        }
    }
    return out;
}

} // namespace

int Pcm::durationMs() const
{
    if (isEmpty())
        return 0;
    return int(qint64(samples.size()) * 1000 / (qint64(sizeof(qint16)) * channels * sampleRate));
}

// What the sink pulls, on the output's thread: the speech queue in turn and the sounds mixed
// over it, written as far ahead as the buffer takes (silence after the last piece until it
// has been heard). With nothing more to play, a little silence is queued and then nothing:
// the sink rests, and add() wakes it. Silence given a frame at a time instead would keep the
// sink asking again at once, spinning and filling the buffer with silence anyway.
class AudioStream final : public QIODevice {
public:
    using Played = std::function<void(quint64)>;
    using QueuedFrames = std::function<qint64()>;

    AudioStream(const QAudioFormat &format, Played played)
        : m_format(format)
        , m_played(std::move(played))
        , m_silenceLeadFrames(format.framesForDuration(SilenceLeadMs * 1000))
    {
        // While the sink rests, the pieces still to be heard are looked after here.
        m_heardTimer.setInterval(10);
        QObject::connect(&m_heardTimer, &QTimer::timeout, this, [this] {
            reportHeard(m_position - queuedFrames());
            if (m_endings.isEmpty())
                m_heardTimer.stop();
        });
    }

    // The frames written to the sink and not yet taken by the sound server.
    void setQueuedFrames(QueuedFrames queued) { m_queuedFrames = std::move(queued); }

    void add(quint64 id, QList<float> samples, bool speech)
    {
        (speech ? m_speech : m_sounds).append({id, std::move(samples), 0});
        // A resting sink starts pulling again.
        emit readyRead();
    }

    bool isSequential() const override { return true; }
    // Never at its end: a sink whose device is at its end drains and stops for good.
    qint64 bytesAvailable() const override
    {
        return m_format.bytesForDuration(BufferMs * 1000) + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char *data, qint64 maxlen) override
    {
        const int channels = m_format.channelCount();
        qint64 frames = m_format.framesForBytes(maxlen);
        if (frames <= 0)
            return 0;
        const qint64 queued = queuedFrames();
        reportHeard(m_position - queued);
        // With pieces still to be heard, silence fills the buffer as they would: a sound
        // server starts a stream only once a good part of its buffer is queued. Otherwise
        // silence up to the lead only, so that the next word does not wait behind more.
        if (m_speech.isEmpty() && m_sounds.isEmpty() && m_endings.isEmpty()) {
            const qint64 wanted = m_silenceLeadFrames - queued;
            if (wanted <= 0)
                return 0;
            frames = std::min(frames, wanted);
        }
        m_mix.fill(0.0f, frames * channels);
        qint64 at = 0;
        while (!m_speech.isEmpty() && at < frames) {
            Piece &piece = m_speech.first();
            at = mixInto(piece, at, frames, channels);
            if (piece.pos >= piece.samples.size()) {
                m_endings.append({piece.id, m_position + at});
                m_speech.removeFirst();
            }
        }
        for (auto it = m_sounds.begin(); it != m_sounds.end();) {
            const qint64 end = mixInto(*it, 0, frames, channels);
            if (it->pos >= it->samples.size()) {
                m_endings.append({it->id, m_position + end});
                it = m_sounds.erase(it);
            } else {
                ++it;
            }
        }
        m_position += frames;
        write(data, frames * channels);
        if (!m_endings.isEmpty() && !m_heardTimer.isActive())
            m_heardTimer.start();
        return frames * m_format.bytesPerFrame();
    }

    qint64 writeData(const char *, qint64) override { return -1; }

private:
    struct Piece {
        quint64 id;
        QList<float> samples;
        qsizetype pos;
    };
    struct Ending {
        quint64 id;
        qint64 at; // the frame after the piece's last one
    };

    qint64 queuedFrames() const
    {
        return m_queuedFrames ? std::max<qint64>(0, m_queuedFrames()) : 0;
    }

    // Every piece whose last frame the sound server has taken has been heard, give or take
    // the sink's own few milliseconds.
    void reportHeard(qint64 taken)
    {
        for (auto it = m_endings.begin(); it != m_endings.end();) {
            if (it->at <= taken) {
                m_played(it->id);
                it = m_endings.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Adds what fits of piece from frame `from` on; returns the frame after its last one.
    qint64 mixInto(Piece &piece, qint64 from, qint64 frames, int channels)
    {
        const qsizetype count =
            std::min<qsizetype>((frames - from) * channels, piece.samples.size() - piece.pos);
        float *mix = m_mix.data() + from * channels;
        const float *src = piece.samples.constData() + piece.pos;
        for (qsizetype i = 0; i < count; ++i)
            mix[i] += src[i];
        piece.pos += count;
        return from + count / channels;
    }

    void write(char *data, qint64 count) const
    {
        const float *mix = m_mix.constData();
        switch (m_format.sampleFormat()) {
        case QAudioFormat::Int16: {
            auto *out = reinterpret_cast<qint16 *>(data);
            for (qint64 i = 0; i < count; ++i)
                out[i] = qint16(std::clamp(mix[i], -1.0f, 1.0f) * 32767.0f);
            break;
        }
        case QAudioFormat::Int32: {
            auto *out = reinterpret_cast<qint32 *>(data);
            for (qint64 i = 0; i < count; ++i)
                out[i] = qint32(double(std::clamp(mix[i], -1.0f, 1.0f)) * 2147483647.0);
            break;
        }
        case QAudioFormat::Float: {
            auto *out = reinterpret_cast<float *>(data);
            for (qint64 i = 0; i < count; ++i)
                out[i] = std::clamp(mix[i], -1.0f, 1.0f);
            break;
        }
        case QAudioFormat::UInt8: {
            auto *out = reinterpret_cast<quint8 *>(data);
            for (qint64 i = 0; i < count; ++i)
                out[i] = quint8(128 + std::clamp(mix[i], -1.0f, 1.0f) * 127.0f);
            break;
        }
        default:
            std::memset(data, 0, size_t(count) * size_t(m_format.bytesPerSample()));
        }
    }

    const QAudioFormat m_format;
    const Played m_played;
    const qint64 m_silenceLeadFrames;
    QueuedFrames m_queuedFrames;
    QTimer m_heardTimer;
    QList<Piece> m_speech;
    QList<Piece> m_sounds;
    QList<Ending> m_endings;
    QList<float> m_mix;
    qint64 m_position = 0; // frames written
};

AudioOutput::AudioOutput()
    : m_thread(new QThread)
    , m_context(new QObject)
{
    m_thread->setObjectName(QStringLiteral("audio"));
    m_context->moveToThread(m_thread);
    m_thread->start();
}

AudioOutput::~AudioOutput()
{
    shutdown();
}

void AudioOutput::shutdown()
{
    if (m_shutDown.exchange(true))
        return;
    // The sink is closed on its own thread, which then ends; the sound server may hang, so
    // the wait is bounded, and a thread that does not end is left to the process's end.
    QMetaObject::invokeMethod(m_context, [this] {
        if (m_sink)
            m_sink->stop();
        delete m_sink;
        m_sink = nullptr;
        delete m_stream;
        m_stream = nullptr;
        QThread::currentThread()->quit();
    });
    if (!m_thread->wait(ShutdownWaitMs)) {
        qWarning("The audio output did not close within %lu ms", ShutdownWaitMs);
        return;
    }
    delete m_context;
    delete m_thread;
}

void AudioOutput::warmUp()
{
    if (m_shutDown)
        return;
    QMetaObject::invokeMethod(m_context, [this] { open(); });
}

quint64 AudioOutput::newId()
{
    const QMutexLocker locker(&m_lock);
    const quint64 id = ++m_lastId;
    m_pending.insert(id);
    return id;
}

int AudioOutput::addSound(const Pcm &pcm)
{
    if (m_shutDown)
        return -1;
    QMetaObject::invokeMethod(m_context, [this, pcm] {
        m_sounds.append({pcm, {}});
        convertSounds();
    });
    return m_soundCount++;
}

quint64 AudioOutput::playSpeech(const Pcm &pcm)
{
    const quint64 id = newId();
    if (m_shutDown) {
        markPlayed(id);
        return id;
    }
    QMetaObject::invokeMethod(m_context, [this, id, pcm] {
        open();
        if (!m_stream || pcm.isEmpty()) {
            markPlayed(id);
            return;
        }
        const QAudioFormat format = m_sink->format();
        m_stream->add(id, converted(pcm, format.sampleRate(), format.channelCount()), true);
    });
    return id;
}

quint64 AudioOutput::playSound(int sound)
{
    const quint64 id = newId();
    if (m_shutDown) {
        markPlayed(id);
        return id;
    }
    QMetaObject::invokeMethod(m_context, [this, id, sound] {
        open();
        if (!m_stream || sound < 0 || sound >= m_sounds.size() ||
            m_sounds.at(sound).converted.isEmpty()) {
            markPlayed(id);
            return;
        }
        m_stream->add(id, m_sounds.at(sound).converted, false);
    });
    return id;
}

void AudioOutput::convertSounds()
{
    if (!m_sink)
        return;
    const QAudioFormat format = m_sink->format();
    for (Sound &sound : m_sounds) {
        if (sound.converted.isEmpty() && !sound.pcm.isEmpty())
            sound.converted = converted(sound.pcm, format.sampleRate(), format.channelCount());
    }
}

void AudioOutput::open()
{
    if (m_tried)
        return;
    m_tried = true;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    QAudioFormat format = device.preferredFormat();
    QAudioFormat wanted = format;
    wanted.setSampleFormat(QAudioFormat::Int16);
    if (device.isFormatSupported(wanted))
        format = wanted;
    if (!format.isValid())
        return;

    m_stream = new AudioStream(format, [this](quint64 id) { markPlayed(id); });
    // Unbuffered: a buffered device reads 16 KiB ahead, some 80 ms of sound queued before
    // anything new can be.
    m_stream->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    m_sink = new QAudioSink(device, format);
    m_sink->setBufferSize(format.bytesForDuration(BufferMs * 1000));
    m_sink->start(m_stream);
    if (m_sink->error() != QAudio::NoError) {
        delete m_sink;
        m_sink = nullptr;
        delete m_stream;
        m_stream = nullptr;
        return;
    }
    m_stream->setQueuedFrames([this, format] {
        return format.framesForBytes(m_sink->bufferSize() - m_sink->bytesFree());
    });
    m_open = true;
    // Started now, Qt Multimedia's and the sound server library's globals are destroyed
    // after anything registered from here on: the output is closed before them at exit.
    ExitStop::rearm();
    convertSounds();
}

void AudioOutput::markPlayed(quint64 id)
{
    {
        const QMutexLocker locker(&m_lock);
        m_pending.remove(id);
    }
    emit played(id);
}

bool AudioOutput::hasPlayed(quint64 id) const
{
    const QMutexLocker locker(&m_lock);
    return id <= m_lastId && !m_pending.contains(id);
}

bool AudioOutput::isOpen() const
{
    return m_open;
}
