// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The outside services the program drives, one small interface each. The application hands
// the Qt implementations (platform/) to Services::setProvider(); tests install scripted fakes
// with Services::install().

#include "core/speech/phonemesource.h"
#include "core/speech/speechsettings.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <functional>

class QObject;
class QPrinter;

// A voice that speaks on this machine, as SpeechSettings names it.
struct VoiceChoice {
    QString engine;
    QString voice;

    bool operator==(const VoiceChoice &other) const
    {
        return engine == other.engine && voice == other.voice;
    }
};

class Speech {
public:
    virtual ~Speech() = default;
    // Speaks text after anything still being spoken; returns at once.
    virtual void say(const QString &text) = 0;
    // As say(), at that rate (-1 to 1) instead of the chosen one.
    virtual void sayWithRate(const QString &text, double rate) = 0;
    // Gets the engine ready in the background, so that the first word comes at once.
    virtual void warmUp() {}
    // A hint: text is likely to be said next, so it may be made ready ahead of time.
    virtual void prepare(const QString &text) { Q_UNUSED(text) }
    // The language of the words from now on ("en-US", "en-GB", "de", "fr", ...): the voice
    // follows it.
    virtual void setLanguage(const QString &language) { Q_UNUSED(language) }
    // Answers with the voices that speak here, engine by engine, and returns at once: finding
    // them may take seconds (engines start), or never end (a speech server that does not
    // answer). found is called on this thread with the voices known so far, again as more
    // are found, the last time with complete true; never once receiver is gone.
    using VoicesFound = std::function<void(const QList<VoiceChoice> &voices, bool complete)>;
    virtual void findVoices(QObject *receiver, VoicesFound found) = 0;
    // The learner's choice for the words from now on; starts no engine that is not running.
    virtual void applySettings(const SpeechSettings &settings) = 0;
};

enum class SoundId { TryAgain, Applause };

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Plays the sound once and returns at once. ended is called on this thread when the
    // sound has been heard, or after its length and a margin when the sound server does not
    // tell (one that is gone never does); never once receiver is gone.
    virtual void play(SoundId sound, QObject *receiver, std::function<void()> ended) = 0;
    // Gets the sounds ready ahead of time, so that the first one does not wait for it.
    virtual void warmUp() {}
};

enum class UpgradeChoice { Download, Cancel, GoToWebsite };

class Messages {
public:
    virtual ~Messages() = default;
    // A modal message box with one OK button.
    virtual void message(const QString &text) = 0;
    // The clear-table alert: OK and Cancel, Cancel the default. True for OK.
    virtual bool confirm(const QString &text) = 0;
    // The upgrade offer: a question with the download, cancel and "Go to Website" buttons.
    virtual UpgradeChoice askUpgrade(const QString &title, const QString &text,
                                     const QString &explanation) = 0;
    virtual void beep() = 0;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Each returns the chosen path, or an empty text when the user cancels.
    virtual QString openFile(const QString &title, const QString &folder) = 0;
    virtual QString saveFile(const QString &folder) = 0;
};

class Desktop {
public:
    virtual ~Desktop() = default;
    virtual void openUrl(const QUrl &url) = 0;
};

class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;
    // Lets the user set up the print job; false when the user cancels.
    virtual bool choosePrinter(QPrinter &printer) = 0;
};

// Makes the services on first use, so that start-up pays only for those it needs.
class ServiceProvider {
public:
    virtual ~ServiceProvider() = default;
    virtual Speech &speech() = 0;
    virtual SoundPlayer &sound() = 0;
    virtual Messages &messages() = 0;
    virtual FileDialogs &files() = 0;
    virtual Desktop &desktop() = 0;
    virtual PrintDialogs &printing() = 0;
    // No phonemes at all unless the provider has an engine for them.
    virtual PhonemeSource &phonemes();
};

namespace Services {

Speech &speech();
SoundPlayer &sound();
Messages &messages();
FileDialogs &files();
Desktop &desktop();
PrintDialogs &printing();
// Without a provider (a test that installs none) the phonemes are never known.
PhonemeSource &phonemes();

// The provider of every service a test has not replaced; nullptr removes it. The caller
// keeps ownership.
void setProvider(ServiceProvider *provider);

// Installs a fake in place of the provider's service; nullptr goes back to the provider.
// The caller keeps ownership.
void install(Speech *fake);
void install(SoundPlayer *fake);
void install(Messages *fake);
void install(FileDialogs *fake);
void install(Desktop *fake);
void install(PrintDialogs *fake);
void install(PhonemeSource *fake);

} // namespace Services
