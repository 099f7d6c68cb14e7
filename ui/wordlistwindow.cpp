// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/wordlistwindow.h"

#include "core/game/game.h"
#include "core/school/handedlist.h"
#include "core/services.h"
#include "core/words/builtinsets.h"
#include "core/words/listindex.h"
#include "core/words/wordlist.h"
#include "core/words/wordlists.h"
#include "ui/menus.h"
#include "ui/wordview.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

#include <limits>

namespace {

// The start folder for the open and save dialogs. Qt gives an empty string when the platform has
// no documents location.
QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

// The prompts are set before any control exists that could call them. After the controls are
// built, the window follows the word model and the list index so that the count and both choosers
// stay current.
WordListWindow::WordListWindow(Game &game, QWidget *parent)
    : QWidget(parent)
    , m_game(game)
{
    setObjectName(QStringLiteral("Maintenance"));
    // Closing deletes the window, so each opening builds a new one and its controls.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Word Maintenance"));
    setPlainWindowFlags(this, WindowButton::Close);
    // ok is false only on cancel. An accepted empty name still comes back as a value, and the
    // callers judge it.
    askName = [this](const QString &title, const QString &text) -> std::optional<QString> {
        bool ok = false;
        const QString name =
            QInputDialog::getText(this, title, tr("Name:"), QLineEdit::Normal, text, &ok);
        return ok ? std::optional<QString>(name) : std::nullopt;
    };
    askLanguage = [this](const QString &current) -> std::optional<QString> {
        // codes and names are filled in the same order, so a name's position gives its code.
        QStringList codes;
        QStringList names;
        for (const BuiltInSets::Language &language : BuiltInSets::languages()) {
            codes.append(language.code);
            names.append(BuiltInSets::displayName(language));
        }
        bool ok = false;
        const QString name =
            QInputDialog::getItem(this, tr("New Word List"), tr("Language:"), names,
                                  int(std::max<qsizetype>(0, codes.indexOf(current))), false, &ok);
        if (!ok)
            return std::nullopt;
        // The chosen display name is mapped back to its code by position. getItem is not editable
        // here, so the name is one of names.
        return codes.value(names.indexOf(name));
    };
    createControls();

    const WordList &words = m_game.words();
    // A reset, an insertion or a removal in the word model can change the count, and each of them
    // refreshes the label.
    connect(&words, &QAbstractItemModel::modelReset, this, &WordListWindow::showCount);
    connect(&words, &QAbstractItemModel::rowsInserted, this, &WordListWindow::showCount);
    connect(&words, &QAbstractItemModel::rowsRemoved, this, &WordListWindow::showCount);
    connect(&m_game.wordLists(), &WordLists::listsChanged, this, &WordListWindow::showLists);
    // Filled once here, since the signals report only later changes.
    showCount();
    showLists();
}

WordListWindow::~WordListWindow() = default;

void WordListWindow::createControls()
{
    // The application's menu bar sits above the content, as in the main window, so that
    // Quit and the Edit commands work while this window is in front.
    auto *layout = new QVBoxLayout(this);
    // No margins and no spacing, so the menu bar and the panels sit edge to edge as in the main
    // window.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // SetFixedSize gives the window exactly the size its contents ask for (the list panel above
    // the 300×413 content area), and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_menuBar = new MenuBar(MenuTables::mainBar(), this);
    layout->setMenuBar(m_menuBar);
    // Tab goes through the controls as they stand on the screen, top to bottom and left to
    // right. The list controls above the word list are made first, so that they lead the
    // window's focus chain; setTabOrder orders the rest.
    layout->addWidget(createListControls());
    auto *content = new QWidget(this);
    // The content area places its children by absolute geometry with no layout, so its fixed size
    // is what the outer layout measures.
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
        // Auto-default is off, so only the button that m_default chooses ever carries the default
        // flag.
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
    // The count's bold font starts from the window's own font, not from Arial like the other
    // captions.
    QFont systemBold = font();
    systemBold.setBold(true);

    m_listView = new WordView(content);
    named(m_listView, "Wordwell", {18, 16, 262, 171}, plain);
    m_listView->setModel(&m_game.words());
    m_listView->setAccessibleName(tr("Word list"));

    m_countCaption = new QLabel(tr("Number of words:"), content);
    named(m_countCaption, "StaticText1", {55, 196, 122, 20}, bold);
    m_countLabel = new QLabel(content);
    named(m_countLabel, "NumWords", {189, 196, 65, 20}, systemBold);

    m_deleteButton = button("DeleteWord", tr("Delete Selected Word"), {62, 262, 176, 20}, bold);
    m_addButton = button("AddWord", tr("Add Word"), {196, 226, 85, 20}, bold);

    m_newWordField = new QLineEdit(content);
    named(m_newWordField, "NewWord", {18, 226, 166, 22}, plain);
    // Lifts QLineEdit's default cap of 32767 characters, so the field never cuts a typed or pasted
    // word short.
    m_newWordField->setMaxLength(std::numeric_limits<int>::max());
    // Predictive text and automatic capitals are off, so an input method passes the word on as
    // typed.
    m_newWordField->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    m_newWordField->setAccessibleName(tr("New word"));

    m_builtInSetButton = button("Default", tr("Use Default Word Set"), {62, 318, 176, 20}, bold);

    m_upperSeparator = separator("Separator1", {22, 295, 251, 10});
    m_keepLongWordsButton = button("EditTable", tr("Edit"), {351, 262, 49, 20}, plain);
    m_keepLongWordsButton->hide();
    m_lowerSeparator = separator("Separator2", {24, 351, 251, 10});

    m_loadButton = button("LoadFile", tr("Load File"), {23, 373, 81, 20}, bold);
    m_saveButton = button("SaveFile", tr("Save File"), {196, 373, 81, 20}, bold);
    m_clearButton = button("ClearTable", tr("Clear Table"), {109, 373, 81, 20}, bold);

    // The order follows the geometry: Add (y 226) comes before Delete (y 262), and Clear (x 109)
    // sits between Load (x 23) and Save (x 196).
    setTabOrder(m_listView, m_newWordField);
    setTabOrder(m_newWordField, m_addButton);
    setTabOrder(m_addButton, m_deleteButton);
    setTabOrder(m_deleteButton, m_builtInSetButton);
    setTabOrder(m_builtInSetButton, m_loadButton);
    setTabOrder(m_loadButton, m_clearButton);
    setTabOrder(m_clearButton, m_saveButton);

    // Clicking a word makes "Delete Selected Word" the button that Return presses, typing
    // one makes it "Add Word".
    connect(m_listView, &QAbstractItemView::pressed, this,
            [this] { m_default.set(m_deleteButton); });
    // textChanged also fires on changes made in code. The clear in addWord therefore makes Add
    // Word the default before addWord may drop it.
    connect(m_newWordField, &QLineEdit::textChanged, this, [this] { m_default.set(m_addButton); });
    connect(m_deleteButton, &QPushButton::clicked, this, &WordListWindow::deleteWord);
    connect(m_addButton, &QPushButton::clicked, this, &WordListWindow::addWord);
    // The default-set and long-words commands go straight to WordLists with no confirmation. The
    // window sees their results through the model's and the index's signals.
    connect(m_builtInSetButton, &QPushButton::clicked, &m_game.wordLists(),
            &WordLists::useBuiltInWords);
    connect(m_keepLongWordsButton, &QPushButton::clicked, &m_game.wordLists(),
            &WordLists::keepLongWords);
    connect(m_loadButton, &QPushButton::clicked, this, &WordListWindow::loadFile);
    connect(m_saveButton, &QPushButton::clicked, this, &WordListWindow::saveFile);
    connect(m_clearButton, &QPushButton::clicked, this, &WordListWindow::clearList);
}

QWidget *WordListWindow::createListControls()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Lists"));
    // The same 300-pixel width as the content area below, so the fixed-size window has a single
    // width.
    panel->setFixedWidth(300);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(18, 12, 20, 4);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);

    const QFont plain = arialFont(12, false);
    const QFont bold = arialFont(12, true);
    auto label = [panel, &bold](const QString &caption, QWidget *buddy) {
        auto *l = new QLabel(caption, panel);
        l->setFont(bold);
        l->setBuddy(buddy);
        return l;
    };
    auto button = [panel, &bold](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, panel);
        b->setObjectName(QLatin1String(name));
        b->setFont(bold);
        b->setAutoDefault(false);
        return b;
    };

    m_listChooser = new QComboBox(panel);
    m_listChooser->setObjectName(QStringLiteral("WordLists"));
    m_listChooser->setFont(plain);
    m_listChooser->setAccessibleName(tr("Word list in use"));
    m_languageChooser = new QComboBox(panel);
    m_languageChooser->setObjectName(QStringLiteral("Language"));
    m_languageChooser->setFont(plain);
    m_languageChooser->setAccessibleName(tr("Language of the word list"));
    // Each item keeps its language's code as item data. showLists and chooseLanguage go by that
    // code, not by the shown name.
    for (const BuiltInSets::Language &language : BuiltInSets::languages())
        m_languageChooser->addItem(BuiltInSets::displayName(language), language.code);

    m_newListButton = button("NewList", tr("New List..."));
    m_renameListButton = button("RenameList", tr("Rename List..."));
    m_deleteListButton = button("DeleteList", tr("Delete List"));
    m_importListButton = button("ImportList", tr("Import List..."));

    grid->addWidget(label(tr("Word list:"), m_listChooser), 0, 0);
    grid->addWidget(m_listChooser, 0, 1, 1, 2);
    grid->addWidget(label(tr("Language:"), m_languageChooser), 1, 0);
    grid->addWidget(m_languageChooser, 1, 1, 1, 2);
    auto *buttons = new QGridLayout;
    buttons->setSpacing(6);
    buttons->addWidget(m_newListButton, 0, 0);
    buttons->addWidget(m_renameListButton, 0, 1);
    buttons->addWidget(m_deleteListButton, 1, 0);
    buttons->addWidget(m_importListButton, 1, 1);
    grid->addLayout(buttons, 2, 0, 1, 3);
    // Only column 2 takes spare width. The choosers span columns 1 and 2, so they widen while the
    // labels stay narrow.
    grid->setColumnStretch(2, 1);

    setTabOrder(m_listChooser, m_languageChooser);
    setTabOrder(m_languageChooser, m_newListButton);
    setTabOrder(m_newListButton, m_renameListButton);
    setTabOrder(m_renameListButton, m_deleteListButton);
    setTabOrder(m_deleteListButton, m_importListButton);

    // activated fires only on the user's choice, not on setCurrentIndex, so showLists setting the
    // row does not call back into these slots.
    connect(m_listChooser, &QComboBox::activated, this, &WordListWindow::chooseList);
    connect(m_languageChooser, &QComboBox::activated, this, &WordListWindow::chooseLanguage);
    connect(m_newListButton, &QPushButton::clicked, this, &WordListWindow::newList);
    connect(m_renameListButton, &QPushButton::clicked, this, &WordListWindow::renameList);
    connect(m_deleteListButton, &QPushButton::clicked, this, &WordListWindow::deleteList);
    connect(m_importListButton, &QPushButton::clicked, this, &WordListWindow::importList);
    return panel;
}

void WordListWindow::showLists()
{
    // Both choosers are rebuilt or repositioned below, and the blockers keep those changes from
    // emitting any signal until the function returns.
    const QSignalBlocker blockLists(m_listChooser);
    const QSignalBlocker blockLanguages(m_languageChooser);
    const WordLists &lists = m_game.wordLists();
    m_listChooser->clear();
    for (const ListIndex::Entry &list : lists.lists())
        m_listChooser->addItem(list.name);
    // The teacher's lists follow the learner's own, named as theirs.
    for (const HandedList &list : lists.handedLists())
        m_listChooser->addItem(HandedLists::shownName(list));
    // A negative value means one of the learner's own lists is in use. Otherwise it is the index
    // among the handed lists.
    const int handed = lists.handedInUse();
    // Handed lists follow the own lists in the chooser. With 3 own lists and handed list 1 in use,
    // the row is 3 + 1 = 4.
    m_listChooser->setCurrentIndex(handed >= 0 ? int(lists.lists().size()) + handed
                                               : lists.currentList());
    // findData gives -1 when the game's language has no entry, which leaves the chooser showing no
    // item.
    m_languageChooser->setCurrentIndex(m_languageChooser->findData(m_game.language()));

    // A list handed out is the teacher's: the learner may play it, save it to a file of their
    // own or leave it for another list, not change it.
    const bool own = handed < 0;
    for (QWidget *edit : std::initializer_list<QWidget *>{
             m_newWordField, m_addButton, m_deleteButton, m_builtInSetButton, m_keepLongWordsButton,
             m_loadButton, m_clearButton, m_languageChooser, m_renameListButton})
        edit->setEnabled(own);
    // The first list is the dictionary file, which stays.
    m_deleteListButton->setEnabled(own && lists.currentList() > 0);
}

// Reverses showLists' numbering. With 3 own lists, row 4 becomes handed list 4 − 3 = 1, and rows 0
// to 2 are own lists.
void WordListWindow::chooseList(int index)
{
    WordLists &lists = m_game.wordLists();
    const int own = int(lists.lists().size());
    if (index < own)
        lists.chooseList(index);
    else
        lists.chooseHandedList(index - own);
    // A list the game did not take (or that left messages first) is shown as it stands.
    showLists();
}

void WordListWindow::chooseLanguage(int index)
{
    // The item data holds the language code, not the name shown.
    m_game.wordLists().setListLanguage(m_languageChooser->itemData(index).toString());
    showLists();
}

// A cancel at either prompt, a name that tidies to nothing, or a name WordLists refuses ends the
// command with no list added.
void WordListWindow::newList()
{
    const std::optional<QString> name = askName(tr("New Word List"), QString());
    if (!name || ListIndex::tidyName(*name).isEmpty())
        return;
    // A taken name is told before the language is asked for.
    if (!m_game.wordLists().acceptName(ListIndex::tidyName(*name)))
        return;
    // The language prompt starts at the game's current language.
    const std::optional<QString> language = askLanguage(m_game.language());
    if (!language)
        return;
    m_game.wordLists().addList(*name, *language);
}

void WordListWindow::renameList()
{
    // The prompt starts with the list's present name. Whatever the user accepts goes to WordLists,
    // which judges it.
    const int index = m_game.wordLists().currentList();
    const std::optional<QString> name =
        askName(tr("Rename Word List"), m_game.wordLists().lists().at(index).name);
    if (name)
        m_game.wordLists().renameList(index, *name);
}

void WordListWindow::deleteList()
{
    const int index = m_game.wordLists().currentList();
    // Index 0, the dictionary, and a negative index are refused here as well as by the disabled
    // button.
    if (index <= 0)
        return;
    const QString text = tr("The word list \"%1\" and its words will be deleted.")
                             .arg(m_game.wordLists().lists().at(index).name);
    // Nothing is deleted unless the user confirms.
    if (Services::messages().confirm(text))
        m_game.wordLists().deleteList(index);
}

void WordListWindow::importList()
{
    // An empty path is taken as no file chosen, and nothing is imported.
    const QString path = Services::files().openFile(tr("Select a Text file"), documentsFolder());
    if (!path.isEmpty())
        m_game.wordLists().importList(path);
}

QString WordListWindow::formatCount(int count)
{
    // A fixed US English locale groups thousands with commas whatever the user's locale, so
    // 1234567 shows as "1,234,567".
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(count);
}

void WordListWindow::showCount()
{
    m_countLabel->setText(formatCount(m_game.words().count()));
}

void WordListWindow::closeEvent(QCloseEvent *event)
{
    // The close is always accepted. m_closing makes finishEditing run on the first close event
    // only.
    event->accept();
    if (m_closing)
        return;
    m_closing = true;
    m_game.finishEditing();
}

void WordListWindow::keyPressEvent(QKeyEvent *event)
{
    // Return and Enter go to m_default. Any other key, or Return with a modifier, takes QWidget's
    // usual path.
    if (!m_default.handleKey(event))
        QWidget::keyPressEvent(event);
}

void WordListWindow::addWord()
{
    const bool added = m_game.wordLists().addWord(m_newWordField->text());
    // Emptying the field makes "Add Word" the default again; an added word leaves none.
    m_newWordField->clear();
    if (added)
        m_default.drop(m_addButton);
}

void WordListWindow::deleteWord()
{
    // Only the first selected row is removed.
    const QModelIndexList selected = m_listView->selectionModel()->selectedRows();
    // With nothing selected, the default button stays as it is.
    if (selected.isEmpty())
        return;
    m_game.wordLists().removeWord(selected.first().row());
    // The removed row was the selection; no other word becomes selected in its place.
    m_listView->clearSelection();
    m_default.drop(m_deleteButton);
}

void WordListWindow::clearList()
{
    // The field gets the focus whether or not the user confirmed.
    if (Services::messages().confirm(tr("Last chance - I'm going to clear the table!")))
        m_game.wordLists().clearWords();
    m_newWordField->setFocus();
}

void WordListWindow::loadFile()
{
    m_game.wordLists().importWords(
        Services::files().openFile(tr("Select a Text file"), documentsFolder()));
    m_listView->viewport()->update();
}

void WordListWindow::saveFile()
{
    // An empty path is taken as cancelled, and nothing is written.
    const QString path = Services::files().saveFile(documentsFolder());
    if (!path.isEmpty())
        m_game.wordLists().exportWords(path);
}
