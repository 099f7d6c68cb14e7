// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Scripted stand-ins for the platform's services: they record what the program asked for
// and answer dialogs from a script.

#include "core/services.h"
#include "scriptedrandom.h"

#include <QList>
#include <QPointer>
#include <QPrinter>
#include <QQueue>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <utility>

struct FakeSpeech final : Speech {
    QStringList spoken;
    // The rate of each word said with one of its own, in the order they were said.
    struct RatedWord {
        QString text;
        double rate;
    };
    QList<RatedWord> spokenWithRate;
    QList<VoiceChoice> available; // what findVoices() answers
    int voiceQueries = 0;
    // While set, the voices are not given until giveVoices().
    bool holdVoices = false;
    struct VoiceQuery {
        QPointer<QObject> receiver;
        VoicesFound found;
    };
    QList<VoiceQuery> voiceQueriesWaiting;
    QList<SpeechSettings> applied;

    void say(const QString &text) override { spoken.append(text); }
    void sayWithRate(const QString &text, double rate) override
    {
        spokenWithRate.append({text, rate});
    }
    void findVoices(QObject *receiver, VoicesFound found) override
    {
        ++voiceQueries;
        if (holdVoices)
            voiceQueriesWaiting.append({receiver, std::move(found)});
        else
            found(available, true);
    }
    // Answers the queries waiting with the voices available now.
    void giveVoices(bool complete)
    {
        const QList<VoiceQuery> queries =
            complete ? std::exchange(voiceQueriesWaiting, {}) : voiceQueriesWaiting;
        for (const VoiceQuery &query : queries) {
            if (query.receiver)
                query.found(available, complete);
        }
    }
    void applySettings(const SpeechSettings &settings) override { applied.append(settings); }
};

struct FakeSound final : SoundPlayer {
    QList<SoundId> played;
    // Runs while the sound "plays", before it ends.
    std::function<void(SoundId)> whilePlaying;
    // While set, a sound plays until end(); otherwise it ends before play() returns.
    bool holding = false;
    QList<std::function<void()>> playing;

    void play(SoundId sound, QObject *receiver, std::function<void()> ended) override
    {
        played.append(sound);
        if (whilePlaying)
            whilePlaying(sound);
        auto end = [guard = QPointer<QObject>(receiver), ended = std::move(ended)] {
            if (guard)
                ended();
        };
        if (holding)
            playing.append(std::move(end));
        else
            end();
    }
    // Ends every sound that plays.
    void end()
    {
        const QList<std::function<void()>> ending = std::exchange(playing, {});
        for (const auto &ended : ending)
            ended();
    }
};

struct FakeMessages final : Messages {
    QStringList shown;
    QQueue<bool> confirmAnswers; // default answer when empty: Cancel
    QStringList confirmations;
    QQueue<UpgradeChoice> upgradeAnswers; // default when empty: Cancel
    struct Offer {
        QString title, text, explanation;
    };
    QList<Offer> offers;
    int beeps = 0;
    std::function<void(const QString &)> onMessage;

    void message(const QString &text) override
    {
        shown.append(text);
        if (onMessage)
            onMessage(text);
    }
    bool confirm(const QString &text) override
    {
        confirmations.append(text);
        return confirmAnswers.isEmpty() ? false : confirmAnswers.dequeue();
    }
    UpgradeChoice askUpgrade(const QString &title, const QString &text,
                             const QString &explanation) override
    {
        offers.append({title, text, explanation});
        return upgradeAnswers.isEmpty() ? UpgradeChoice::Cancel : upgradeAnswers.dequeue();
    }
    void beep() override { ++beeps; }
};

struct FakeFileDialogs final : FileDialogs {
    QQueue<QString> answers; // an empty text, or none left, is Cancel
    QStringList openTitles;
    QStringList folders;
    QString openFile(const QString &title, const QString &folder) override
    {
        openTitles.append(title);
        folders.append(folder);
        return answers.isEmpty() ? QString() : answers.dequeue();
    }
    QString saveFile(const QString &folder) override
    {
        folders.append(folder);
        return answers.isEmpty() ? QString() : answers.dequeue();
    }
};

struct FakeDesktop final : Desktop {
    QList<QUrl> opened;
    void openUrl(const QUrl &url) override { opened.append(url); }
};

struct FakePrintDialogs final : PrintDialogs {
    bool accept = true;
    QString outputFile; // when set, the job is printed to this PDF file
    int asked = 0;
    bool choosePrinter(QPrinter &printer) override
    {
        ++asked;
        if (accept && !outputFile.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(outputFile);
        }
        return accept;
    }
};

// Installs every fake for the lifetime of the object.
struct Fakes {
    FakeSpeech speech;
    FakeSound sound;
    FakeMessages messages;
    FakeFileDialogs files;
    FakeDesktop desktop;
    FakePrintDialogs printing;

    Fakes()
    {
        Services::install(&speech);
        Services::install(&sound);
        Services::install(&messages);
        Services::install(&files);
        Services::install(&desktop);
        Services::install(&printing);
    }
    ~Fakes()
    {
        Services::install(static_cast<Speech *>(nullptr));
        Services::install(static_cast<SoundPlayer *>(nullptr));
        Services::install(static_cast<Messages *>(nullptr));
        Services::install(static_cast<FileDialogs *>(nullptr));
        Services::install(static_cast<Desktop *>(nullptr));
        Services::install(static_cast<PrintDialogs *>(nullptr));
    }
    Q_DISABLE_COPY_MOVE(Fakes)
};
