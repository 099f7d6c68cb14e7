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
// going to the sink's latency). A 30 ms buffer fed in Qt's 20 ms steps runs dry between two
// feeds once a low-latency client (speech-dispatcher) brings the sink's latency down to a
// few milliseconds, and a word plays in 20 ms pieces. Kept full while something plays, a
// word stays whole through a late feed on a busy machine.
constexpr int BufferMs = 200;
// How often the buffer is topped up while something plays.
constexpr int FeedMs = 10;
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

// Mixes what plays, on the output's thread: the speech queue in turn and the sounds over it,
// then silence until the last piece has been heard; nothing once all has been heard.
class AudioStream final {
public:
    using Played = std::function<void(quint64)>;

    AudioStream(const QAudioFormat &format, Played played)
        : m_format(format)
        , m_played(std::move(played))
    {}

    void add(quint64 id, QList<float> samples, bool speech)
    {
        (speech ? m_speech : m_sounds).append({id, std::move(samples), 0});
    }

    // True while there is anything to write or to be heard.
    bool busy() const { return !m_speech.isEmpty() || !m_sounds.isEmpty() || !m_endings.isEmpty(); }

    // Every piece whose last frame the sound server has taken has been heard, give or take
    // the sink's own few milliseconds: queued is what was written and not yet taken.
    void reportHeard(qint64 queued)
    {
        const qint64 taken = m_position - queued;
        for (auto it = m_endings.begin(); it != m_endings.end();) {
            if (it->at <= taken) {
                m_played(it->id);
                it = m_endings.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Mixes the next frames into data, in the output's format.
    void render(char *data, qint64 frames)
    {
        const int channels = m_format.channelCount();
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
    }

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
    QList<Piece> m_speech;
    QList<Piece> m_sounds;
    QList<Ending> m_endings;
    QList<float> m_mix;
    qint64 m_position = 0; // frames written
};

// On the output's thread: writes what the buffer takes while something plays, and reports
// what has been heard. Nothing is written when all has been heard: the stream runs dry and
// rests, and the next piece, written at once, starts it again without waiting behind silence.
void AudioOutput::feed()
{
    if (!m_device)
        return;
    const QAudioFormat format = m_sink->format();
    const qint64 free = m_sink->bytesFree();
    m_stream->reportHeard(format.framesForBytes(m_sink->bufferSize() - free));
    if (!m_stream->busy()) {
        m_feedTimer->stop();
        return;
    }
    // Silence after the last piece fills the buffer too: the sound server starts a stream
    // that ran dry only once a good part of its buffer is queued.
    const qint64 frames = format.framesForBytes(free);
    if (frames > 0) {
        m_buffer.resize(format.bytesForFrames(frames));
        m_stream->render(m_buffer.data(), frames);
        m_device->write(m_buffer.constData(), m_buffer.size());
    }
    if (!m_feedTimer->isActive())
        m_feedTimer->start();
}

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

bool AudioOutput::shutdown()
{
    if (m_shutDown.exchange(true))
        return m_ended;
    // The sink is closed on its own thread, which then ends; the sound server may hang, so
    // the wait is bounded, and a thread that does not end is left to the process's end.
    QMetaObject::invokeMethod(m_context, [this] {
        delete m_feedTimer;
        m_feedTimer = nullptr;
        if (m_sink)
            m_sink->stop();
        m_device = nullptr;
        delete m_sink;
        m_sink = nullptr;
        delete m_stream;
        m_stream = nullptr;
        const QMutexLocker locker(&m_lock);
        m_closed = true;
        QThread::currentThread()->quit();
    });
    if (!m_thread->wait(ShutdownWaitMs)) {
        qWarning("The audio output did not close within %lu ms", ShutdownWaitMs);
        return false;
    }
    {
        // The thread's last touch of this object comes before its end here, in a way that
        // thread checkers see too (QThread::wait's own is hidden in Qt).
        const QMutexLocker locker(&m_lock);
        Q_ASSERT(m_closed);
    }
    delete m_context;
    delete m_thread;
    m_ended = true;
    return true;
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
        feed();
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
        feed();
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

    m_sink = new QAudioSink(device, format);
    m_sink->setBufferSize(format.bytesForDuration(BufferMs * 1000));
    // Written to, not pulled from: a piece is written the moment it comes, instead of at
    // the sink's next 20 ms feed behind the silence that kept the sink going.
    m_device = m_sink->start();
    if (!m_device || m_sink->error() != QAudio::NoError) {
        m_device = nullptr;
        delete m_sink;
        m_sink = nullptr;
        return;
    }
    m_stream = new AudioStream(format, [this](quint64 id) { markPlayed(id); });
    m_feedTimer = new QTimer(m_context);
    m_feedTimer->setTimerType(Qt::PreciseTimer);
    m_feedTimer->setInterval(FeedMs);
    QObject::connect(m_feedTimer, &QTimer::timeout, m_context, [this] { feed(); });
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
