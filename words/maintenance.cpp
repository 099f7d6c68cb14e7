// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/maintenance.h"

#include "app/module1.h"
#include "app/preferences.h"
#include "game/window1.h"
#include "platform/services.h"
#include "platform/textfile.h"
#include "words/defaultwords.h"
#include "words/wordlist.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListView>
#include <QPointer>

namespace {
// A QPointer turns null once the window is deleted, which happens on close, so instance() then
// builds a new window.
QPointer<Maintenance> theWindow;
}

Maintenance *Maintenance::instance()
{
    if (!theWindow)
        theWindow = new Maintenance;
    return theWindow;
}

// Unlike instance(), this never creates the window; it returns null when none exists.
Maintenance *Maintenance::existing()
{
    return theWindow;
}

Maintenance::Maintenance()
    : m_words(new WordList(this))
{
    // The window is registered before Event_Open runs, so existing() already returns it while the
    // list loads.
    theWindow = this;
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Word Maintenance"));
    setFixedSize(300, 413);
    Wordwell = new QListView(this);
    Wordwell->setGeometry(18, 16, 262, 171);
    Wordwell->setUniformItemSizes(true);
    Wordwell->setModel(m_words);
    NumWords = new QLabel(this);
    NumWords->setGeometry(189, 196, 65, 20);
    Event_Open();
}

Maintenance::~Maintenance() = default;

QString Maintenance::dictionaryPath()
{
    return Preferences::path(QStringLiteral("vorblydictionary.txt"));
}

void Maintenance::Event_Open()
{
    m_words->DeleteAllRows();
    getPlistDictionary();
    showCount();
}

void Maintenance::showCount()
{
    // The count is shared through Module1 and shown with English grouping, for example 12345 as
    // "12,345".
    Module1.NoWords = m_words->ListCount();
    NumWords->setText(QLocale(QLocale::English).toString(Module1.NoWords));
}

void Maintenance::Default_Action()
{
    m_words->setWords(defaultWordSet());
    showCount();
}

void Maintenance::getPlistDictionary()
{
    const TextFile::ReadResult read = TextFile::read(dictionaryPath());
    // Only a missing file brings in the default set. Any other status takes the lines up to the
    // first empty one.
    if (read.status == TextFile::Status::Missing) {
        Default_Action();
        return;
    }
    m_words->setWords(TextFile::linesBeforeFirstEmpty(read.lines));
}

bool Maintenance::savePlistDictionary()
{
    return TextFile::write(dictionaryPath(), m_words->words());
}

void Maintenance::closeEvent(QCloseEvent *event)
{
    event->accept();
    // The flag makes Event_Close run only once, even if closeEvent arrives again.
    if (!m_closed) {
        m_closed = true;
        Event_Close();
    }
}

void Maintenance::Event_Close()
{
    // An empty list is replaced by the defaults before the main window checks it and before it is
    // saved.
    if (m_words->ListCount() == 0) {
        Platform::messages().message(QStringLiteral(
            "Because you have no words in your list, the Default Dictionary will be used."));
        Default_Action();
    }
    if (Window1 *main = Window1::existing())
        main->CheckDictionaryData();
    savePlistDictionary();
}
