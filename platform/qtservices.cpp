// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtservices.h"

#include "platform/audiooutput.h"
#include "platform/espeakphonemes.h"
#include "platform/exitstop.h"
#include "platform/qtsound.h"
#include "platform/qtspeech.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <memory>

namespace {

// The window that has focus, or null when none of the program's windows has it; the dialogs below
// are then shown on their own rather than over a window.
QWidget *dialogParent()
{
    return QApplication::activeWindow();
}

// Title of the message and confirm boxes; askUpgrade takes its title from the caller.
QString messageTitle()
{
    return QStringLiteral("Vorbly");
}

class QtMessages final : public Messages {
public:
    void message(const QString &text) override
    {
        QMessageBox box(QMessageBox::NoIcon, messageTitle(), text, QMessageBox::Ok, dialogParent());
        box.setTextFormat(Qt::PlainText);
        // Blocks input to every window of the program, not only the parent, until exec() returns
        // from its own event loop.
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    }

    bool confirm(const QString &text) override
    {
        QMessageBox box(QMessageBox::Warning, messageTitle(), text,
                        QMessageBox::Ok | QMessageBox::Cancel, dialogParent());
        box.setTextFormat(Qt::PlainText);
        box.setWindowModality(Qt::ApplicationModal);
        // Cancel is both the default and the escape button, so Enter, Escape or closing the box
        // answer false; only clicking Ok confirms.
        box.setDefaultButton(QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        return box.exec() == QMessageBox::Ok;
    }

    UpgradeChoice askUpgrade(const QString &title, const QString &text,
                             const QString &explanation) override
    {
        // Not attached to a window: the offer is modal to the whole application.
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, nullptr);
        box.setTextFormat(Qt::PlainText);
        box.setWindowModality(Qt::ApplicationModal);
        // The explanation comes from the network: shown as plain text in a label of its
        // own, since the box's informative text would be read as rich text.
        if (!explanation.isEmpty()) {
            // A single space makes the box create its informative label, which is then found by
            // its object name and given the explanation as plain text; when no such label is
            // found, the explanation is not shown.
            box.setInformativeText(QStringLiteral(" "));
            if (auto *label =
                    box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"))) {
                label->setTextFormat(Qt::PlainText);
                label->setOpenExternalLinks(false);
                label->setTextInteractionFlags(Qt::TextSelectableByMouse);
                label->setText(explanation);
            }
        }
        QPushButton *download = box.addButton(QMessageBox::Ok);
        QPushButton *cancel = box.addButton(QMessageBox::Cancel);
        QPushButton *website = box.addButton(
            QCoreApplication::translate("QtMessages", "Go to Website"), QMessageBox::ActionRole);
        box.setDefaultButton(download);
        box.setEscapeButton(cancel);
        box.exec();
        // Escape or closing the box counts as the cancel button, so anything but the two other
        // buttons ends as Cancel.
        if (box.clickedButton() == download)
            return UpgradeChoice::Download;
        if (box.clickedButton() == website)
            return UpgradeChoice::GoToWebsite;
        return UpgradeChoice::Cancel;
    }

    void beep() override { QApplication::beep(); }
};

class QtFileDialogs final : public FileDialogs {
public:
    QString openFile(const QString &title, const QString &folder) override
    {
        // An empty string when the learner cancels.
        return QFileDialog::getOpenFileName(dialogParent(), title, folder);
    }

    QString saveFile(const QString &folder) override
    {
        // No caption is passed, so the platform's own title is used.
        return QFileDialog::getSaveFileName(dialogParent(), QString(), folder);
    }
};

class QtDesktop final : public Desktop {
public:
    void openUrl(const QUrl &url) override { QDesktopServices::openUrl(url); }
};

class QtPrintDialogs final : public PrintDialogs {
public:
    bool choosePrinter(QPrinter &printer) override
    {
        // The dialog writes the chosen printer's settings into printer itself; they are to be used
        // only when it was accepted.
        QPrintDialog dialog(&printer, dialogParent());
        return dialog.exec() == QDialog::Accepted;
    }
};

} // namespace

// Each service is made on first use.
template<typename Implementation, typename Interface>
Interface &QtServices::made(std::unique_ptr<Interface> &slot)
{
    // The first call makes the object, every later one returns the same; the slot keeps ownership
    // in QtServices.
    if (!slot)
        slot = std::make_unique<Implementation>();
    return *slot;
}

QtServices::QtServices()
{
    Services::setProvider(this);
    // The stop captures this, so the destructor removes it first.
    ExitStop::add(this, [this] { stopWorkers(); });
}

QtServices::~QtServices()
{
    // Removed before anything is torn down, so an exit() during destruction cannot call
    // stopWorkers() on a half-destroyed object.
    ExitStop::remove(this);
    Services::setProvider(nullptr);
    // The worker threads end before the application object goes away. A thread still
    // running (a sound server or speech-dispatcher that hangs) may yet touch the speech, the
    // sounds and the output: they are left to the process's end rather than freed under it.
    if (!stopWorkers()) {
        (void)m_speech.release();
        (void)m_sound.release();
        (void)m_audio.release();
        return;
    }
    // Speech and sounds hold a reference to the output, so they go before it.
    m_speech.reset();
    m_sound.reset();
    m_audio.reset();
}

bool QtServices::stopWorkers()
{
    // Speech first: it plays through the output.
    const bool speechEnded = !m_speech || m_speech->shutdown();
    // Runs even when the speech did not end, so the output is always asked to stop.
    const bool audioEnded = !m_audio || m_audio->shutdown();
    return speechEnded && audioEnded;
}

AudioOutput &QtServices::audio()
{
    // Made before speech and sounds, which both take it in their constructors: all of them share
    // this one output.
    if (!m_audio)
        m_audio = std::make_unique<AudioOutput>();
    return *m_audio;
}

Speech &QtServices::speech()
{
    // Creating the speech starts its two threads at once.
    if (!m_speech)
        m_speech = std::make_unique<QtSpeech>(audio());
    return *m_speech;
}
SoundPlayer &QtServices::sound()
{
    if (!m_sound)
        m_sound = std::make_unique<QtSoundPlayer>(audio());
    return *m_sound;
}
Messages &QtServices::messages()
{
    return made<QtMessages>(m_messages);
}
FileDialogs &QtServices::files()
{
    return made<QtFileDialogs>(m_files);
}
Desktop &QtServices::desktop()
{
    return made<QtDesktop>(m_desktop);
}
PrintDialogs &QtServices::printing()
{
    return made<QtPrintDialogs>(m_printing);
}

// Made on first use, like the dialogs, and kept until QtServices is destroyed.
PhonemeSource &QtServices::phonemes()
{
    return made<EspeakPhonemes>(m_phonemes);
}
