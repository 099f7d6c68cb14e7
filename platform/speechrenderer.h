// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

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
    // Renders text at a rate from -1 (slowest) to 1 (fastest), 0 normal, starting with its
    // first sound (trimLeadingSilence); empty on failure.
    virtual RenderedSpeech render(const QString &text, double rate) = 0;
};

// Engines start a word with a pause (flite's is 0.2 s): cut to a few milliseconds before the
// first sound, the word is heard that much sooner. False when there is no sound at all, and
// the samples are left as they are.
bool trimLeadingSilence(RenderedSpeech &speech);
