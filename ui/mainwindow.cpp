// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow.h"

#include "core/addresses.h"
#include "core/game/module1.h"
#include "core/io/preferences.h"
#include "core/game/answer.h"
#include "ui/aboutwindow.h"
#include "ui/helpwindow.h"
#include "ui/selftestwindow.h"
#include "core/services.h"
#include "core/io/textfile.h"
#include "ui/windowing.h"
#include "core/settings/settingsfile.h"
#include "ui/wordlistwindow.h"
#include "core/words/wordlist.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <iterator>

namespace {

QPointer<Window1> theWindow;

const QColor Black(0, 0, 0);
const QColor Red(255, 11, 8);
const QColor Blue(26, 10, 255);

WordList &wordList()
{
    return Maintenance::instance()->list();
}

} // namespace

Window1 *Window1::instance()
{
    if (!theWindow)
        theWindow = new Window1;
    return theWindow;
}

Window1 *Window1::existing()
{
    return theWindow;
}

Window1::Window1()
{
    theWindow = this;
    setWindowTitle(QStringLiteral("Vorbly"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    menuBar1 = new MenuBar(MenuTables::mainBar(), this);
    setMenuBar(menuBar1);
    createControls();
    AddMenuHandlers();
    Event_Open();
}

Window1::~Window1() = default;

void Window1::createControls()
{
    auto *content = new QWidget(this);
    content->setFixedSize(400, 234);
    setCentralWidget(content);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    auto button = [content](const QString &caption, QRect geometry, const QFont &font) {
        auto *b = new QPushButton(caption, content);
        b->setGeometry(geometry);
        b->setFont(font);
        b->setAutoDefault(false);
        // A click leaves the keyboard in the answer field, so the learner can type at once;
        // Tab still reaches every button.
        b->setFocusPolicy(Qt::TabFocus);
        return b;
    };
    const QFont buttonFont = arialFont(12, true);

    MyTry = new QLineEdit(content);
    MyTry->setObjectName(QStringLiteral("MyTry"));
    MyTry->setGeometry(20, 65, 360, 30);
    MyTry->setFont(arialFont(20, true));
    MyTry->setAlignment(Qt::AlignCenter);
    MyTry->setAccessibleName(QStringLiteral("Your spelling"));
    MyTry->installEventFilter(this);
    setTryColor(Black);

    GetNewWord = button(QStringLiteral("New Word"), {71, 22, 100, 20}, buttonFont);
    Enter = button(QStringLiteral("Enter"), {71, 115, 100, 20}, buttonFont);

    GroupBox1 = new QGroupBox(QStringLiteral("Level of Difficulty"), content);
    GroupBox1->setGeometry(24, 161, 352, 53);
    GroupBox1->setFont(buttonFont);
    auto radio = [this, &buttonFont](const QString &caption, int left, int width) {
        // The group box's origin is its own top left; the buttons' places are the window's.
        auto *r = new QRadioButton(caption, GroupBox1);
        r->setGeometry(left - 24, 185 - 161, width, 20);
        r->setFont(buttonFont);
        return r;
    };
    Easy = radio(QStringLiteral("Easy"), 36, 51);
    Medium = radio(QStringLiteral("Medium"), 93, 68);
    Hard = radio(QStringLiteral("Hard"), 168, 56);
    Hardest = radio(QStringLiteral("Hardest"), 225, 69);
    Mixed = radio(QStringLiteral("Mixed"), 301, 59);
    Easy->setChecked(true);

    SayAgain = button(QStringLiteral("Say It Again"), {229, 22, 100, 20}, buttonFont);
    ShowWord = button(QStringLiteral("Show Word"), {229, 115, 100, 20}, buttonFont);

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(3000);
    Timer2 = new QTimer(this);
    Timer2->setSingleShot(true);
    Timer2->setInterval(1000);

    QFont systemBold = font();
    systemBold.setBold(true);
    PushButton1 = button(QStringLiteral("Support Quillet"), {219, 145, 120, 20}, systemBold);

    // The five levels stay together in the chain: Tab walks through them between "Enter"
    // and "Say It Again".
    QWidget *const tabOrder[] = {MyTry,   GetNewWord, Enter,    Easy,     Medium,     Hard,
                                 Hardest, Mixed,      SayAgain, ShowWord, PushButton1};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // What a screen reader says on each control; a button's or a level's caption is its name.
    MyTry->setAccessibleDescription(QStringLiteral("Type the word you heard, then press Enter"));
    GetNewWord->setAccessibleDescription(QStringLiteral("Hear a new word to spell (Ctrl+N)"));
    Enter->setAccessibleDescription(QStringLiteral("Check your spelling"));
    GroupBox1->setAccessibleDescription(QStringLiteral("How long the new words are"));
    Easy->setAccessibleDescription(QStringLiteral("Words of up to three letters"));
    Medium->setAccessibleDescription(QStringLiteral("Words of four to six letters"));
    Hard->setAccessibleDescription(QStringLiteral("Words of seven to nine letters"));
    Hardest->setAccessibleDescription(QStringLiteral("Words of ten letters or more"));
    Mixed->setAccessibleDescription(QStringLiteral("Words of any length"));
    SayAgain->setAccessibleDescription(QStringLiteral("Hear the word again (Ctrl+A)"));
    ShowWord->setAccessibleDescription(QStringLiteral("Show the word for three seconds (Ctrl+S)"));
    PushButton1->setAccessibleDescription(
        QStringLiteral("Open Quillet's order page in your web browser"));

    connect(GetNewWord, &QPushButton::clicked, this, &Window1::GetNewWord_Action);
    connect(Enter, &QPushButton::clicked, this, &Window1::Enter_Action);
    connect(SayAgain, &QPushButton::clicked, this, &Window1::SayAgain_Action);
    connect(ShowWord, &QPushButton::clicked, this, &Window1::ShowWord_Action);
    connect(PushButton1, &QPushButton::clicked, this, &Window1::PushButton1_Action);
    connect(Timer1, &QTimer::timeout, this, &Window1::Timer1_Action);
    connect(Timer2, &QTimer::timeout, this, &Window1::Timer2_Action);
    connect(MyTry, &QLineEdit::textChanged, this, &Window1::MyTry_TextChange);
    auto onSelected = [this](QRadioButton *r, void (Window1::*handler)()) {
        connect(r, &QRadioButton::toggled, this, [this, handler](bool checked) {
            if (checked)
                (this->*handler)();
        });
    };
    onSelected(Easy, &Window1::Easy_Action);
    onSelected(Medium, &Window1::Medium_Action);
    onSelected(Hard, &Window1::Hard_Action);
    onSelected(Hardest, &Window1::Hardest_Action);
    onSelected(Mixed, &Window1::Mixed_Action);

    for (const char *name : {"ApplauseOn", "ApplauseOff"})
        Menus::setCheckable(QLatin1String(name), true);
}

void Window1::AddMenuHandlers()
{
    MenuHandlerTable &table = menuHandlers();
    auto add = [this, &table](const char *name, bool (Window1::*handler)()) {
        table.add(QLatin1String(name), [this, handler] { return (this->*handler)(); });
    };
    add("WordMaintenanceOpen", &Window1::_WordMaintenanceOpen_Action);
    add("HelpShow", &Window1::_HelpShow_Action);
    add("CheckforUpdateCheckNow", &Window1::_CheckforUpdateCheckNow_Action);
    add("ApplauseOn", &Window1::_ApplauseOn_Action);
    add("ApplauseOff", &Window1::_ApplauseOff_Action);
    add("ShortcutsNewWord", &Window1::_ShortcutsNewWord_Action);
    add("ShortcutsSayitAgain", &Window1::_ShortcutsSayitAgain_Action);
    add("ShortcutsShowWord", &Window1::_ShortcutsShowWord_Action);
    add("FilePrintHelp", &Window1::_FilePrintHelp_Action);
}

QString Window1::settingsPath()
{
    return Preferences::path(QLatin1String(SettingsFile::FileName));
}

// --- Opening and closing ----------------------------------------------------------------

void Window1::Event_Open()
{
    getPlist();
    move(Module1.Window1Left > 9 ? Module1.Window1Left : 10,
         Module1.Window1Top > 50 ? Module1.Window1Top : 50);
    CheckDictionaryData();
    MyTry->clear();
    m_default.set(GetNewWord);
}

void Window1::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (!m_closed) {
        m_closed = true;
        Event_Close();
    }
}

void Window1::Event_Close()
{
    savePlist();
    // Quitting closes the word list's window too, which saves the list.
    if (Maintenance *maintenance = Maintenance::existing())
        maintenance->close();
    QCoreApplication::exit(0);
}

void Window1::getPlist()
{
    const QString path = settingsPath();
    if (!QFileInfo::exists(path))
        TextFile::write(path, SettingsFile::defaults());

    TextFile::ReadResult read = TextFile::read(path, 1024 * 1024);
    // A settings file that cannot be read is as good as a new one.
    const SettingsFile::Values values = SettingsFile::parse(
        read.status == TextFile::Status::Ok ? read.lines : SettingsFile::defaults());
    if (values.level)
        selectLevel(*values.level);
    setApplause(values.applause);
    Module1.Window1Left = values.left;
    Module1.Window1Top = values.top;
}

void Window1::savePlist()
{
    const QStringList lines = SettingsFile::format(selectedLevel(), Module1.ApplauseFlag,
                                                   Module1.Window1Left, Module1.Window1Top);
    QString error;
    if (!TextFile::write(settingsPath(), lines, &error) && !m_settingsFailureShown) {
        m_settingsFailureShown = true;
        Services::messages().message(QStringLiteral("Your settings could not be saved to %1.  %2")
                                         .arg(QDir::toNativeSeparators(settingsPath()), error));
    }
}

// --- Levels -----------------------------------------------------------------------------

QRadioButton *Window1::levelButton(Level level) const
{
    switch (level) {
    case Level::Easy:
        return Easy;
    case Level::Medium:
        return Medium;
    case Level::Hard:
        return Hard;
    case Level::Hardest:
        return Hardest;
    case Level::Mixed:
        return Mixed;
    }
    return Easy;
}

Level Window1::selectedLevel() const
{
    for (Level level : Levels::all) {
        if (levelButton(level)->isChecked())
            return level;
    }
    return Level::Easy;
}

void Window1::selectLevel(Level level)
{
    levelButton(level)->setChecked(true);
}

void Window1::Easy_Action()
{
    levelChanged();
}
void Window1::Medium_Action()
{
    levelChanged();
}
void Window1::Hard_Action()
{
    levelChanged();
}
void Window1::Hardest_Action()
{
    levelChanged();
}
void Window1::Mixed_Action()
{
    levelChanged();
}

void Window1::levelChanged()
{
    CheckDictionaryData();
    MyTry->clear();
    m_default.set(GetNewWord);
}

void Window1::CheckDictionaryData()
{
    if (wordList().ListCount() == 0) {
        Services::messages().message(QStringLiteral(
            "There are no words in your Maintenance Dictionary.  Use the Maintenance window "
            "to load the default word list, add words or load a word file."));
        Maintenance *maintenance = Maintenance::instance();
        // Still parked off the screen where start-up put it: bring it where it is seen.
        if (maintenance->y() < 0)
            maintenance->move(485, 70);
        maintenance->show();
        maintenance->raise();
        return;
    }
    if (const auto letters = Levels::letterCount(selectedLevel())) {
        Module1.LetterCount = *letters;
        CountWords();
    }
}

void Window1::CountWords()
{
    for (;;) {
        if (probeFindsWords(wordList().words(), Module1.LetterCount, *Module1.R))
            return;
        const Level level = selectedLevel();
        if (level == Level::Easy || level == Level::Mixed)
            return;
        Services::messages().message(QStringLiteral(
            "Not enough words at this level of difficulty.  I will reduce difficulty."));
        // The lower level's handler checks it at once, nested in this call; then this
        // check probes again with the letter count now in force.
        selectLevel(Levels::lower(level));
    }
}

// --- Play -------------------------------------------------------------------------------

void Window1::keyPressEvent(QKeyEvent *event)
{
    if (!m_default.handleKey(event))
        QMainWindow::keyPressEvent(event);
}

bool Window1::eventFilter(QObject *watched, QEvent *event)
{
    // Cmd+A says the word again in this window, also while the answer field has the focus;
    // the field would otherwise take the key to select its text.
    if (watched == MyTry && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::SelectAll)) {
        event->ignore();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void Window1::setTryColor(const QColor &color)
{
    QPalette palette = MyTry->palette();
    palette.setColor(QPalette::Text, color);
    MyTry->setPalette(palette);
}

void Window1::GetNewWord_Action()
{
    MyTry->clear();
    m_default.set(GetNewWord);
    Module1.WrongAnswers = 0;

    WordList &list = wordList();
    if (list.ListCount() == 0) {
        CheckDictionaryData();
        return;
    }
    const int row = pickRow(list, selectedLevel(), *Module1.R);
    if (row < 0) {
        Services::messages().message(QStringLiteral(
            "There are no words of this level of difficulty in your word list.  Choose "
            "another level, or add words in the Maintenance window."));
        return;
    }
    Module1.M = row;
    SpeakWord();
}

void Window1::SpeakWord()
{
    const WordList &list = wordList();
    // After the list was shortened the row may be gone: the current word stays.
    if (Module1.M >= 0 && Module1.M < list.ListCount())
        Module1.NewWord = list.Cell(Module1.M, 0);
    Services::speech().say(Module1.NewWord);
}

void Window1::Enter_Action()
{
    const AnswerDecision decision =
        decideAnswer(MyTry->text(), Module1.NewWord, Module1.WrongAnswers, Module1.ApplauseFlag);
    Module1.WrongAnswers = decision.wrongAnswers;
    switch (decision.reaction) {
    case Reaction::Applause:
        Services::sound().playToEnd(SoundId::Applause);
        MyTry->clear();
        m_default.set(GetNewWord);
        break;
    case Reaction::ShowCorrect:
        setTryColor(Blue);
        MyTry->setText(QStringLiteral("Correct"));
        Timer2->start();
        break;
    case Reaction::Reveal:
        setTryColor(Red);
        ShowWord->click();
        break;
    case Reaction::TryAgain:
        Services::sound().playToEnd(SoundId::TryAgain);
        MyTry->clear();
        SayAgain->click();
        break;
    }
}

void Window1::SayAgain_Action()
{
    SpeakWord();
    MyTry->setFocus();
}

void Window1::ShowWord_Action()
{
    MyTry->setText(Module1.NewWord);
    Enter->setEnabled(false);
    Timer1->start();
}

void Window1::Timer1_Action()
{
    MyTry->clear();
    setTryColor(Black);
    Enter->setEnabled(true);
    MyTry->setFocus();
}

void Window1::Timer2_Action()
{
    MyTry->clear();
    setTryColor(Black);
    Enter->setEnabled(true);
    m_default.set(GetNewWord);
}

void Window1::MyTry_TextChange()
{
    m_default.set(Enter);
}

void Window1::PushButton1_Action()
{
    Services::desktop().openUrl(QUrl(QLatin1String(Addresses::OrderPage)));
}

// --- Menu handlers ----------------------------------------------------------------------

void Window1::setApplause(bool on)
{
    Module1.ApplauseFlag = on;
    Menus::setChecked(QStringLiteral("ApplauseOn"), on);
    Menus::setChecked(QStringLiteral("ApplauseOff"), !on);
}

bool Window1::_ShortcutsNewWord_Action()
{
    GetNewWord->click();
    return true;
}

bool Window1::_ShortcutsSayitAgain_Action()
{
    SayAgain->click();
    return true;
}

bool Window1::_ShortcutsShowWord_Action()
{
    ShowWord->click();
    return true;
}

bool Window1::_ApplauseOn_Action()
{
    setApplause(true);
    return false;
}

bool Window1::_ApplauseOff_Action()
{
    setApplause(false);
    return false;
}

bool Window1::_WordMaintenanceOpen_Action()
{
    Maintenance *maintenance = Maintenance::instance();
    maintenance->move(485, 70);
    bringToFront(maintenance);
    return false;
}

bool Window1::_HelpShow_Action()
{
    Help::showWindow();
    return false;
}

bool Window1::_CheckforUpdateCheckNow_Action()
{
    selfTest::showWindow();
    return false;
}

bool Window1::_FilePrintHelp_Action()
{
    return Help::printHelp();
}
