// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/wordlistwindow.h"

#include "core/game/module1.h"
#include "core/io/preferences.h"
#include "ui/mainwindow.h"
#include "ui/menus.h"
#include "core/services.h"
#include "ui/windowing.h"
#include "core/words/defaultwords.h"
#include "core/words/wordfiles.h"
#include "core/words/wordlist.h"
#include "ui/wordview.h"

#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

QPointer<Maintenance> theWindow;

// A list that a close could not write to the dictionary file. The next instance starts
// from it rather than from the older file, so a failed save loses nothing during the run.
struct UnsavedList {
    QString path;
    QStringList words;
    bool keepDictionaryFile = false;
};
std::optional<UnsavedList> unsavedList;

// Failures already reported in this run: each is told once, not after every added word.
QSet<QString> &reportedFailures()
{
    static QSet<QString> reported;
    return reported;
}

} // namespace

Maintenance *Maintenance::instance()
{
    if (!theWindow || theWindow->m_closed)
        theWindow = new Maintenance;
    return theWindow;
}

Maintenance *Maintenance::existing()
{
    return theWindow;
}

Maintenance::Maintenance()
    : m_words(new WordList(this))
    , m_defaults(new WordList(this))
{
    theWindow = this;
    setObjectName(QStringLiteral("Maintenance"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Word Maintenance"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    createControls();
    Event_Open();
}

Maintenance::~Maintenance() = default;

void Maintenance::createControls()
{
    // The application's menu bar sits above the content, as in the main window, so that
    // Quit and the Edit commands work while this window is in front.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    menuBar1 = new MenuBar(MenuTables::mainBar(), this);
    layout->setMenuBar(menuBar1);
    auto *content = new QWidget(this);
    content->setFixedSize(300, 413);
    layout->addWidget(content);

    const QFont plain = arialFont(12, false);
    const QFont bold = arialFont(12, true);
    auto named = [](QWidget *widget, const char *name, QRect geometry, const QFont &font) {
        widget->setObjectName(QLatin1String(name));
        widget->setGeometry(geometry);
        widget->setFont(font);
    };
    auto button = [content, &named](const char *name, const QString &caption, QRect geometry,
                                    const QFont &font) {
        auto *b = new QPushButton(caption, content);
        named(b, name, geometry, font);
        b->setAutoDefault(false);
        return b;
    };
    auto separator = [content](const char *name, QRect geometry) {
        auto *line = new QFrame(content);
        line->setObjectName(QLatin1String(name));
        line->setGeometry(geometry);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    };
    QFont systemBold = font();
    systemBold.setBold(true);

    Wordwell = new WordView(content);
    named(Wordwell, "Wordwell", {18, 16, 262, 171}, plain);
    Wordwell->setModel(m_words);
    Wordwell->setAccessibleName(QStringLiteral("Word list"));

    StaticText1 = new QLabel(QStringLiteral("Number of words:"), content);
    named(StaticText1, "StaticText1", {55, 196, 122, 20}, bold);
    NumWords = new QLabel(content);
    named(NumWords, "NumWords", {189, 196, 65, 20}, systemBold);

    DeleteWord =
        button("DeleteWord", QStringLiteral("Delete Selected Word"), {62, 262, 176, 20}, bold);
    AddWord = button("AddWord", QStringLiteral("Add Word"), {196, 226, 85, 20}, bold);

    NewWord = new QLineEdit(content);
    named(NewWord, "NewWord", {18, 226, 166, 22}, plain);
    NewWord->setMaxLength(std::numeric_limits<int>::max());
    NewWord->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    NewWord->setAccessibleName(QStringLiteral("New word"));

    Count = new QLabel(content);
    named(Count, "Count", {330, 319, 70, 20}, font());
    Count->hide();

    Default = button("Default", QStringLiteral("Use Default Word Set"), {62, 318, 176, 20}, bold);

    // Holds the default set only as a source for resets; it is never laid out or shown. A
    // hidden QListView does nothing with its rows, where a table would size 60,000 of them.
    Wordwell2 = new QListView(content);
    named(Wordwell2, "Wordwell2", {350, 16, 262, 171}, plain);
    Wordwell2->hide();
    m_defaults->setWords(defaultWordSet());
    Wordwell2->setModel(m_defaults);

    Separator1 = separator("Separator1", {22, 295, 251, 10});
    EditTable = button("EditTable", QStringLiteral("Edit"), {351, 262, 49, 20}, plain);
    EditTable->hide();
    Separator2 = separator("Separator2", {24, 351, 251, 10});

    LoadFile = button("LoadFile", QStringLiteral("Load File"), {23, 373, 81, 20}, bold);
    SaveFile = button("SaveFile", QStringLiteral("Save File"), {196, 373, 81, 20}, bold);
    ClearTable = button("ClearTable", QStringLiteral("Clear Table"), {109, 373, 81, 20}, bold);

    setTabOrder(Wordwell, DeleteWord);
    setTabOrder(DeleteWord, AddWord);
    setTabOrder(AddWord, NewWord);
    setTabOrder(NewWord, Default);
    setTabOrder(Default, LoadFile);
    setTabOrder(LoadFile, SaveFile);
    setTabOrder(SaveFile, ClearTable);

    connect(Wordwell, &QAbstractItemView::pressed, this, &Maintenance::Wordwell_CellClick);
    connect(DeleteWord, &QPushButton::clicked, this, &Maintenance::DeleteWord_Action);
    connect(AddWord, &QPushButton::clicked, this, &Maintenance::AddWord_Action);
    connect(NewWord, &QLineEdit::textChanged, this, &Maintenance::NewWord_TextChange);
    connect(Default, &QPushButton::clicked, this, &Maintenance::Default_Action);
    connect(EditTable, &QPushButton::clicked, this, &Maintenance::EditTable_Action);
    connect(LoadFile, &QPushButton::clicked, this, &Maintenance::LoadFile_Action);
    connect(SaveFile, &QPushButton::clicked, this, &Maintenance::SaveFile_Action);
    connect(ClearTable, &QPushButton::clicked, this, &Maintenance::ClearTable_Action);
}

QString Maintenance::dictionaryPath()
{
    return Preferences::path(QLatin1String(WordFiles::DictionaryFileName));
}

QString Maintenance::documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString Maintenance::formatCount(int count)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(count);
}

// --- Opening and closing ----------------------------------------------------------------

void Maintenance::Event_Open()
{
    m_words->DeleteAllRows();
    if (unsavedList && unsavedList->path == dictionaryPath()) {
        m_words->setWords(unsavedList->words);
        m_keepDictionaryFile = unsavedList->keepDictionaryFile;
        unsavedList.reset();
    } else {
        getPlistDictionary();
    }
    showCount();
}

void Maintenance::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (m_closing)
        return;
    m_closing = true;
    Event_Close();
    m_closed = true;
}

void Maintenance::Event_Close()
{
    if (m_words->ListCount() == 0) {
        Services::messages().message(QStringLiteral(
            "Because you have no words in your list, the Default Dictionary will be used."));
        useDefaultWords();
    }
    CheckForEasyWords();
    if (Window1 *main = Window1::existing())
        main->CheckDictionaryData();
    if (savePlistDictionary())
        unsavedList.reset();
    else
        unsavedList = UnsavedList{dictionaryPath(), m_words->words(), m_keepDictionaryFile};
}

// --- The dictionary file ----------------------------------------------------------------

void Maintenance::getPlistDictionary()
{
    WordFiles::Loaded loaded = WordFiles::readDictionary(dictionaryPath());
    if (loaded.status == TextFile::Status::Missing) {
        useDefaultWords();
        return;
    }
    if (!loaded.ok()) {
        // Writing the list over a file we could not read would lose the user's words.
        m_keepDictionaryFile = true;
        reportUnreadableDictionary(loaded.error);
        useDefaultWords();
        return;
    }
    m_words->appendWords(std::move(loaded.words));
}

bool Maintenance::savePlistDictionary()
{
    if (m_keepDictionaryFile)
        return false;
    const QString path = dictionaryPath();
    QString error;
    if (WordFiles::write(path, m_words->words(), &error))
        return true;
    reportFailedSave(path, error);
    return false;
}

void Maintenance::listChangedByUser()
{
    // The user has made this list their own: from now on it may replace the file that
    // could not be read.
    m_keepDictionaryFile = false;
}

void Maintenance::reportUnreadableDictionary(const QString &error)
{
    const QString path = dictionaryPath();
    if (!reportedFailures().contains(QLatin1String("read\n") + path)) {
        reportedFailures().insert(QLatin1String("read\n") + path);
        Services::messages().message(
            QStringLiteral("Your word list could not be read from %1.  %2  The default word "
                           "set is used for now, and the file is kept as it is until you "
                           "change the word list.")
                .arg(QDir::toNativeSeparators(path), error));
    }
}

void Maintenance::reportFailedSave(const QString &path, const QString &error)
{
    const QString key = QLatin1String("write\n") + path + u'\n' + error;
    if (reportedFailures().contains(key))
        return;
    reportedFailures().insert(key);
    Services::messages().message(QStringLiteral("Your word list could not be saved to %1.  %2")
                                     .arg(QDir::toNativeSeparators(path), error));
}

// --- Word files -------------------------------------------------------------------------

void Maintenance::getNewFileData()
{
    const QString path =
        Services::files().openFile(QStringLiteral("Select a Text file"), documentsFolder());
    int removed = 0;
    if (path.isEmpty()) {
        removed = m_words->removeRowsIf(WordFiles::isShortWord);
    } else {
        WordFiles::Loaded loaded = WordFiles::importWordFile(path);
        if (!loaded.ok()) {
            // The list is replaced only by a file that was read.
            Services::messages().message(
                QStringLiteral("The file %1 could not be loaded.  %2  Your word list has not "
                               "been changed.")
                    .arg(QDir::toNativeSeparators(path), loaded.error));
            return;
        }
        m_words->setWords(std::move(loaded.words));
        removed = loaded.removed;
        listChangedByUser();
    }
    if (removed > 0) {
        listChangedByUser();
        Services::messages().message(
            QStringLiteral("Words shorter than three letters have been removed."));
    }
}

bool Maintenance::saveFileData()
{
    const QString path = Services::files().saveFile(documentsFolder());
    if (path.isEmpty())
        return false;
    QString error;
    if (WordFiles::write(path, m_words->words(), &error))
        return true;
    Services::messages().message(QStringLiteral("Your word list could not be saved to %1.  %2")
                                     .arg(QDir::toNativeSeparators(path), error));
    return false;
}

// --- Whole-list operations --------------------------------------------------------------

void Maintenance::useDefaultWords()
{
    m_words->setWords(m_defaults->words());
    showCount();
}

void Maintenance::Default_Action()
{
    useDefaultWords();
    listChangedByUser();
}

void Maintenance::ClearTable_Action()
{
    if (Services::messages().confirm(
            QStringLiteral("Last chance - I'm going to clear the table!"))) {
        m_words->DeleteAllRows();
        NumWords->setText(QStringLiteral("0"));
        update();
        listChangedByUser();
    }
    NewWord->setFocus();
}

void Maintenance::CheckForEasyWords()
{
    const QStringList &words = m_words->words();
    Module1.EasyWordCount = qint32(std::count_if(words.cbegin(), words.cend(),
                                                 [](const QString &w) { return w.size() == 3; }));
    // Without a main window the level is the one every run starts with.
    const Window1 *main = Window1::existing();
    const Level level = main ? main->selectedLevel() : Level::Easy;
    if (Module1.EasyWordCount == 0 && level == Level::Easy) {
        Services::messages().message(
            QStringLiteral("No three letter words found.  Some will be added."));
        addEasyWords();
    }
}

void Maintenance::addEasyWords()
{
    for (const char *word : {"cat", "hat", "mom", "dad", "one", "two"})
        m_words->AddRow(QLatin1String(word));
    m_words->Sort();
    savePlistDictionary();
}

void Maintenance::EditTable_Action()
{
    if (m_words->removeRowsIf([](const QString &word) { return word.size() < 7; }) > 0)
        listChangedByUser();
    showCount();
}

// --- Handlers ---------------------------------------------------------------------------

void Maintenance::showCount()
{
    Module1.NoWords = m_words->ListCount();
    NumWords->setText(formatCount(Module1.NoWords));
}

void Maintenance::keyPressEvent(QKeyEvent *event)
{
    if (!m_default.handleKey(event))
        QWidget::keyPressEvent(event);
}

void Maintenance::Wordwell_CellClick()
{
    m_default.set(DeleteWord);
}

void Maintenance::NewWord_TextChange()
{
    m_default.set(AddWord);
}

void Maintenance::AddWord_Action()
{
    const QString word = NewWord->text();
    if (WordFiles::isShortWord(word)) {
        Services::messages().message(QStringLiteral("Words must have at least three letters."));
        NewWord->clear();
        return;
    }
    // A pasted line break would split the word in the file, and an empty line there would
    // end the list when it is read back.
    if (word.contains(u'\n') || word.contains(u'\r')) {
        Services::messages().message(QStringLiteral("Words cannot contain line breaks."));
        NewWord->clear();
        return;
    }
    m_words->AddRow(word);
    showCount();
    NewWord->clear();
    m_default.drop(AddWord);
    m_words->SortedColumn = 0;
    m_words->setColumnSortDirection(0, 1);
    m_words->Sort();
    listChangedByUser();
    savePlistDictionary();
}

void Maintenance::DeleteWord_Action()
{
    const QModelIndexList selected = Wordwell->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    m_words->RemoveRow(selected.first().row());
    // The removed row was the selection; no other word becomes selected in its place.
    Wordwell->clearSelection();
    m_words->SortedColumn = 0;
    m_words->setColumnSortDirection(0, 1);
    m_words->Sort();
    showCount();
    m_default.drop(DeleteWord);
    listChangedByUser();
}

void Maintenance::LoadFile_Action()
{
    getNewFileData();
    Count->clear();
    showCount();
    Wordwell->viewport()->update();
}

void Maintenance::SaveFile_Action()
{
    saveFileData();
}
