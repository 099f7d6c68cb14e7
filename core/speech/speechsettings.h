// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The learner's choice of voice, speaking rate and volume, and of the help after a miss, kept
// in a file of its own beside the settings file: one "key=value" line each for engine, voice,
// rate, volume, copyword and hints.
struct SpeechSettings {
    static constexpr char FileName[] = "speech.txt";
    static constexpr double SlowStep = 0.5;

    QString engine;    // empty: the desktop's voice when it works, else flite
    QString voice;     // empty: the engine's own choice
    double rate = 0;   // -1 (slowest) to 1 (fastest), 0 normal
    double volume = 1; // 0 to 1
    // The shown word is typed once before the next ("Type the word once after it is shown").
    bool copyWord = true;
    // The letters right so far are shown after a wrong try ("Show letters already right").
    bool hints = false;

    bool operator==(const SpeechSettings &other) const;
    bool operator!=(const SpeechSettings &other) const { return !(*this == other); }

    // The rate of "Say It Slowly": clearly slower than rate, and never below the slowest.
    static double slowerRate(double rate);

    // Unknown keys and lines without "=" are ignored; a number that is not one keeps the
    // default, and one out of range is clamped to it. A choice is "1" or "0"; anything else
    // keeps the default.
    static SpeechSettings parse(const QStringList &lines);
    QStringList format() const;

    // The defaults when the file is missing or cannot be read.
    static SpeechSettings load(const QString &path);
    // Replaces the file atomically; false with error set when it could not.
    bool save(const QString &path, QString *error = nullptr) const;
};
