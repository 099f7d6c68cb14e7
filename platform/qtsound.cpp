// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtsound.h"

#include <QFile>
#include <QTimer>
#include <QtEndian>

#include <memory>
#include <utility>

namespace {

// How long past a sound's length the game waits for the output to say it has been heard.
constexpr int EndMarginMs = 1500;

} // namespace

QtSoundPlayer::QtSoundPlayer(AudioOutput &output)
    : m_output(output)
{}

QtSoundPlayer::~QtSoundPlayer() = default;

QString QtSoundPlayer::resourcePath(SoundId sound)
{
    return sound == SoundId::TryAgain ? QStringLiteral(":/sounds/TryAgain.wav")
                                      : QStringLiteral(":/sounds/APPLAUSE LOOP.wav");
}

int QtSoundPlayer::durationMs(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return 0;
    quint32 byteRate = 0;
    // Walk the chunks: "fmt " gives the byte rate, "data" the length of the samples.
    while (!file.atEnd()) {
        const QByteArray header = file.read(8);
        if (header.size() < 8)
            break;
        const quint32 size = qFromLittleEndian<quint32>(header.constData() + 4);
        if (header.startsWith("fmt ")) {
            const QByteArray fmt = file.read(qMin<quint32>(size, 16));
            if (fmt.size() < 12)
                return 0;
            byteRate = qFromLittleEndian<quint32>(fmt.constData() + 8);
            file.seek(file.pos() - fmt.size() + size + (size & 1));
        } else if (header.startsWith("data")) {
            return byteRate ? int(quint64(size) * 1000 / byteRate) : 0;
        } else {
            file.seek(file.pos() + size + (size & 1));
        }
    }
    return 0;
}

Pcm QtSoundPlayer::decode(const QString &path)
{
    QFile file(path);
    // The two sounds are a few hundred kilobytes; anything far larger is not one of them.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024 * 1024)
        return {};
    const QByteArray wav = file.readAll();
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return {};
    Pcm pcm;
    bool pcm16 = false;
    qsizetype at = 12;
    while (at + 8 <= wav.size()) {
        const quint32 size = qFromLittleEndian<quint32>(wav.constData() + at + 4);
        const qsizetype body = at + 8;
        if (quint64(body) + size > quint64(wav.size()))
            break;
        if (wav.mid(at, 4) == "fmt " && size >= 16) {
            const char *fmt = wav.constData() + body;
            pcm16 =
                qFromLittleEndian<quint16>(fmt) == 1 && qFromLittleEndian<quint16>(fmt + 14) == 16;
            pcm.channels = qFromLittleEndian<quint16>(fmt + 2);
            pcm.sampleRate = int(qFromLittleEndian<quint32>(fmt + 4));
        } else if (wav.mid(at, 4) == "data") {
            if (!pcm16 || pcm.channels < 1 || pcm.channels > 8)
                return {};
            QByteArray samples(size / 2 * 2, Qt::Uninitialized);
            for (qsizetype i = 0; i < samples.size(); i += 2)
                qToUnaligned(qFromLittleEndian<qint16>(wav.constData() + body + i),
                             samples.data() + i);
            pcm.samples = samples;
            return pcm;
        }
        at = body + size + (size & 1);
    }
    return {};
}

QtSoundPlayer::Loaded QtSoundPlayer::load(SoundId sound)
{
    auto found = m_sounds.find(sound);
    if (found == m_sounds.end()) {
        // Decoded once; one that failed is not tried again.
        Loaded loaded;
        const Pcm pcm = decode(resourcePath(sound));
        if (!pcm.isEmpty()) {
            loaded.number = m_output.addSound(pcm);
            loaded.durationMs = pcm.durationMs();
        }
        found = m_sounds.insert(sound, loaded);
    }
    return *found;
}

void QtSoundPlayer::warmUp()
{
    load(SoundId::TryAgain);
    load(SoundId::Applause);
}

void QtSoundPlayer::play(SoundId sound, QObject *receiver, std::function<void()> ended)
{
    // Lives on the receiver's thread and goes with it: nothing is called for a receiver
    // that is gone. It ends at the first of the output's word and the bound.
    auto *waiting = new QObject(receiver);
    auto finish = [waiting, done = std::make_shared<bool>(false), ended = std::move(ended)] {
        if (std::exchange(*done, true))
            return;
        waiting->deleteLater();
        ended();
    };
    const Loaded loaded = load(sound);
    if (loaded.number < 0) {
        QTimer::singleShot(0, waiting, finish);
        return;
    }
    const quint64 id = m_output.playSound(loaded.number);
    QObject::connect(&m_output, &AudioOutput::played, waiting, [id, finish](quint64 playedId) {
        if (playedId == id)
            finish();
    });
    // However the sound server behaves, the sound ends: after its length plus a margin for
    // the output's latency.
    QTimer::singleShot(loaded.durationMs + EndMarginMs, waiting, finish);
    // Checked after connecting: played() may have come in between.
    if (m_output.hasPlayed(id))
        QTimer::singleShot(0, waiting, finish);
}
