// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtsound.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QtEndian>

QtSoundPlayer::QtSoundPlayer() = default;

QtSoundPlayer::~QtSoundPlayer()
{
    for (const Loaded &sound : std::as_const(m_sounds))
        delete sound.effect;
}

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

QtSoundPlayer::Loaded &QtSoundPlayer::load(SoundId sound)
{
    auto found = m_sounds.find(sound);
    if (found != m_sounds.end())
        return *found;

    // The entry is made before the attempt, so a failed load is not repeated.
    Loaded &loaded = m_sounds[sound];
    const QString path = resourcePath(sound);
    loaded.durationMs = durationMs(path);
    if (loaded.durationMs > 0) {
        loaded.effect = new QSoundEffect;
        loaded.effect->setSource(QUrl(QLatin1String("qrc") + path));
    }
    return loaded;
}

void QtSoundPlayer::playToEnd(SoundId sound)
{
    // Without an output device QSoundEffect reports "playing" for ever.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    Loaded &loaded = load(sound);
    QSoundEffect *effect = loaded.effect;
    if (!effect || effect->status() == QSoundEffect::Error)
        return;

    QEventLoop loop;
    auto finishedOrFailed = [effect, &loop] {
        const bool loading = effect->status() == QSoundEffect::Loading;
        if (effect->status() == QSoundEffect::Error || (!loading && !effect->isPlaying()))
            loop.quit();
    };
    QObject::connect(effect, &QSoundEffect::playingChanged, &loop, finishedOrFailed);
    QObject::connect(effect, &QSoundEffect::statusChanged, &loop, finishedOrFailed);
    // However the sound server behaves, the wait ends: the sound's length plus a margin
    // for loading it and for the output's latency.
    QTimer::singleShot(loaded.durationMs + 1500, &loop, &QEventLoop::quit);
    effect->play();
    loop.exec();
}
