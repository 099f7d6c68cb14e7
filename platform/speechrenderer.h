// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

// The longest text said, in characters: a word list's entry is far shorter, and a longer
// one (a damaged list) would keep an engine busy for minutes.
constexpr int MaxSpokenLength = 300;

// text cut to MaxSpokenLength, without splitting a character.
QString spokenText(const QString &text);

// Speech rendered to memory: signed 16-bit mono samples in native byte order.
struct RenderedSpeech {
    QByteArray samples;
    int sampleRate = 0;

    bool isEmpty() const { return samples.isEmpty(); }
};

// A speech engine that renders text to samples in this process, so that a word can be made
// ready before it is said. Used from one thread only.
class SpeechRenderer {
public:
    virtual ~SpeechRenderer() = default;

    // The engine's name as the speech settings keep it.
    virtual QString engine() const = 0;
    // The voices it has for a language ("en-US", "en-GB", "de", "fr", ...); none when it
    // cannot speak the language.
    virtual QStringList voices(const QString &language) const = 0;
    // Chooses the voice for what is rendered from now on (an empty voice: the engine's own
    // choice for the language). False when it has no such voice.
    virtual bool setVoice(const QString &language, const QString &voice) = 0;
    // Renders text (cut to MaxSpokenLength) at a rate from -1 (slowest) to 1 (fastest), 0
    // normal, starting with its first sound (trimLeadingSilence); empty on failure and once
    // stopped.
    virtual RenderedSpeech render(const QString &text, double rate) = 0;

    // A flag another thread raises to end a render early (as far as the engine allows) and
    // to render nothing more.
    void setStopFlag(std::shared_ptr<const std::atomic<bool>> flag) { m_stop = std::move(flag); }

protected:
    bool stopped() const { return m_stop && *m_stop; }
    const std::atomic<bool> *stopFlag() const { return m_stop.get(); }

private:
    std::shared_ptr<const std::atomic<bool>> m_stop;
};

// Engines start a word with a pause (flite's is 0.2 s): cut to a few milliseconds before the
// first sound, the word is heard that much sooner. False when there is no sound at all, and
// the samples are left as they are.
bool trimLeadingSilence(RenderedSpeech &speech);
