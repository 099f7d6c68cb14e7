// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audiooutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QEventLoop>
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

// Small, so that a sound queued is heard soon after; large enough that a busy machine does
// not starve the output between two of its periods.
constexpr int BufferMs = 30;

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

// What the sink pulls: the speech queue in turn, the sounds mixed over it, and silence when
// there is nothing to play, so that the output never stops and never has to start again.
class AudioStream final : public QIODevice {
public:
    using Played = std::function<void(quint64)>;

    AudioStream(const QAudioFormat &format, Played played)
        : m_format(format)
        , m_played(std::move(played))
    {}

    void setLatencyFrames(qint64 frames) { m_latencyFrames = frames; }

    void add(quint64 id, QList<float> samples, bool speech)
    {
        const QMutexLocker locker(&m_lock);
        (speech ? m_speech : m_sounds).append({id, std::move(samples), 0});
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        return m_format.bytesForDuration(BufferMs * 1000) + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char *data, qint64 maxlen) override
    {
        const int channels = m_format.channelCount();
        const qint64 frames = m_format.framesForBytes(maxlen);
        if (frames <= 0)
            return 0;
        m_mix.fill(0.0f, frames * channels);
        QList<quint64> done;
        {
            const QMutexLocker locker(&m_lock);
            qint64 at = 0;
            while (!m_speech.isEmpty() && at < frames) {
                Piece &piece = m_speech.first();
                at = mixInto(piece, at, frames, channels);
                if (piece.pos >= piece.samples.size()) {
                    m_endings.append({piece.id, m_position + at + m_latencyFrames});
                    m_speech.removeFirst();
                }
            }
            for (auto it = m_sounds.begin(); it != m_sounds.end();) {
                const qint64 end = mixInto(*it, 0, frames, channels);
                if (it->pos >= it->samples.size()) {
                    m_endings.append({it->id, m_position + end + m_latencyFrames});
                    it = m_sounds.erase(it);
                } else {
                    ++it;
                }
            }
            m_position += frames;
            for (auto it = m_endings.begin(); it != m_endings.end();) {
                if (it->at <= m_position) {
                    done.append(it->id);
                    it = m_endings.erase(it);
                } else {
                    ++it;
                }
            }
        }
        write(data, frames * channels);
        for (quint64 id : std::as_const(done))
            m_played(id);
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
        qint64 at; // the frame by which the output has played the piece's last one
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
    QMutex m_lock;
    QList<Piece> m_speech;
    QList<Piece> m_sounds;
    QList<Ending> m_endings;
    QList<float> m_mix;
    qint64 m_position = 0;
    qint64 m_latencyFrames = 0;
};

AudioOutput::AudioOutput()
    : m_context(new QObject)
{
    m_thread.setObjectName(QStringLiteral("audio"));
    m_context->moveToThread(&m_thread);
    m_thread.start();
}

AudioOutput::~AudioOutput()
{
    QMetaObject::invokeMethod(
        m_context,
        [this] {
            if (m_sink)
                m_sink->stop();
            delete m_sink;
            delete m_stream;
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    delete m_context;
}

void AudioOutput::warmUp()
{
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
    QMetaObject::invokeMethod(m_context, [this, pcm] {
        m_sounds.append({pcm, {}});
        convertSounds();
    });
    return m_soundCount++;
}

quint64 AudioOutput::playSpeech(const Pcm &pcm)
{
    const quint64 id = newId();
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
    m_stream->setLatencyFrames(format.framesForBytes(m_sink->bufferSize()));
    m_open = true;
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

bool AudioOutput::waitUntilPlayed(quint64 id, int timeoutMs)
{
    QEventLoop loop;
    connect(this, &AudioOutput::played, &loop, [&loop, id](quint64 playedId) {
        if (playedId == id)
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    // Checked after connecting: played() may have come in between.
    if (!hasPlayed(id))
        loop.exec();
    return hasPlayed(id);
}

bool AudioOutput::isOpen() const
{
    return m_open;
}
