// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow.h"

#include "core/addresses.h"
#include "core/game/game.h"
#include "core/services.h"
#include "ui/attemptview.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>

#include <algorithm>

namespace {

const QColor Black(0, 0, 0);
const QColor Red(255, 11, 8);
const QColor Blue(26, 10, 255);

} // namespace

MainWindow::MainWindow(Game &game, QWidget *parent)
    : QMainWindow(parent)
    , m_game(game)
{
    setWindowTitle(QStringLiteral("Vorbly"));
    setPlainWindowFlags(this, WindowButton::Minimize | WindowButton::Close);
    m_menuBar = new MenuBar(MenuTables::mainBar(), this);
    setMenuBar(m_menuBar);
    createControls();
    createActions();

    showLevel(m_game.level());
    showApplause(m_game.applause());
    connect(&m_game, &Game::levelChanged, this, &MainWindow::showLevel);
    connect(&m_game, &Game::applauseChanged, this, &MainWindow::showApplause);
    connect(&m_game, &Game::reacted, this, &MainWindow::showReaction);
    connect(&m_game, &Game::wordShown, this, &MainWindow::showShownWord);
    connect(&m_game, &Game::copyingChanged, this, &MainWindow::showCopying);
    connect(&m_game, &Game::copyWanted, this, &MainWindow::askForCopy);
    connect(&m_game, &Game::hintChanged, this, &MainWindow::showHint);
    connect(&m_game, &Game::practisingChanged, this,
            [](bool on) { Menus::setChecked(Command::PracticeMissedWords, on); });
    resetAnswer();
}

MainWindow::~MainWindow() = default;

void MainWindow::createControls()
{
    // The controls keep their places on a board of 400 by 234 pixels, with a strip under it
    // for what is learned from a miss. The window is as wide as the menu bar needs to show
    // all its menus in one row, with the board in the middle.
    const QSize board(400, 306);
    auto *central = new QWidget(this);
    central->setFixedSize(std::max(board.width(), m_menuBar->fullWidth()), board.height());
    setCentralWidget(central);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    auto *content = new QWidget(central);
    content->setFixedSize(board);
    content->move((central->width() - board.width()) / 2, 0);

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

    m_answerField = new QLineEdit(content);
    m_answerField->setObjectName(QStringLiteral("MyTry"));
    m_answerField->setGeometry(20, 65, 360, 30);
    m_answerField->setFont(arialFont(20, true));
    m_answerField->setAlignment(Qt::AlignCenter);
    m_answerField->setAccessibleName(tr("Your spelling"));
    m_answerField->installEventFilter(this);
    setAnswerColor(Black);

    m_newWordButton = button(tr("New Word"), {71, 22, 100, 20}, buttonFont);
    m_enterButton = button(tr("Enter"), {71, 115, 100, 20}, buttonFont);

    m_levelBox = new QGroupBox(tr("Level of Difficulty"), content);
    m_levelBox->setGeometry(24, 161, 352, 53);
    m_levelBox->setFont(buttonFont);
    auto radio = [this, &buttonFont](const QString &caption, int left, int width) {
        // The group box's origin is its own top left; the buttons' places are the window's.
        auto *r = new QRadioButton(caption, m_levelBox);
        r->setGeometry(left - 24, 185 - 161, width, 20);
        r->setFont(buttonFont);
        return r;
    };
    const struct {
        Level level;
        int left;
        int width;
        const char *description;
    } levels[] = {
        {Level::Easy, 36, 51, QT_TR_NOOP("Words of up to three letters")},
        {Level::Medium, 93, 68, QT_TR_NOOP("Words of four to six letters")},
        {Level::Hard, 168, 56, QT_TR_NOOP("Words of seven to nine letters")},
        {Level::Hardest, 225, 69, QT_TR_NOOP("Words of ten letters or more")},
        {Level::Mixed, 301, 59, QT_TR_NOOP("Words of any length")},
    };
    for (const auto &level : levels) {
        QRadioButton *r = radio(Levels::displayName(level.level), level.left, level.width);
        r->setObjectName(Levels::name(level.level));
        r->setAccessibleDescription(tr(level.description));
        m_levelButtons[int(level.level)] = r;
    }

    m_sayAgainButton = button(tr("Say It Again"), {229, 22, 100, 20}, buttonFont);
    m_showWordButton = button(tr("Show Word"), {229, 115, 100, 20}, buttonFont);

    // The strip under the level box: the hint while trying, then the shown word with the
    // last attempt under it and the copy prompt.
    m_hintLabel = new QLabel(content);
    m_hintLabel->setGeometry(20, 222, 360, 30);
    m_hintLabel->setFont(arialFont(18, true));
    m_hintLabel->setAlignment(Qt::AlignCenter);
    m_hintLabel->setTextFormat(Qt::PlainText);
    m_hintLabel->setAccessibleDescription(tr("The letters you have right so far"));
    m_hintLabel->hide();
    m_attemptView = new AttemptView(content);
    m_attemptView->setGeometry(20, 220, 360, 58);
    m_attemptView->setFont(arialFont(18));
    m_attemptView->hide();
    m_copyPrompt = new QLabel(tr("Now type it once."), content);
    m_copyPrompt->setGeometry(20, 280, 360, 22);
    m_copyPrompt->setFont(buttonFont);
    m_copyPrompt->setAlignment(Qt::AlignCenter);
    m_copyPrompt->setAccessibleName(m_copyPrompt->text());
    m_copyPrompt->hide();

    m_shownWordTimer = new QTimer(this);
    m_shownWordTimer->setSingleShot(true);
    m_shownWordTimer->setInterval(3000);
    m_correctTimer = new QTimer(this);
    m_correctTimer->setSingleShot(true);
    m_correctTimer->setInterval(1000);

    QFont systemBold = font();
    systemBold.setBold(true);
    m_supportButton = button(tr("Support Quillet"), {219, 145, 120, 20}, systemBold);

    // The five levels stay together in the chain: Tab walks through them between "Enter"
    // and "Say It Again".
    QWidget *const tabOrder[] = {m_answerField,
                                 m_newWordButton,
                                 m_enterButton,
                                 levelButton(Level::Easy),
                                 levelButton(Level::Medium),
                                 levelButton(Level::Hard),
                                 levelButton(Level::Hardest),
                                 levelButton(Level::Mixed),
                                 m_sayAgainButton,
                                 m_showWordButton,
                                 m_supportButton};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // What a screen reader says on each control; a button's or a level's caption is its name.
    m_answerField->setAccessibleDescription(tr("Type the word you heard, then press Enter"));
    m_newWordButton->setAccessibleDescription(tr("Hear a new word to spell (Ctrl+N)"));
    m_enterButton->setAccessibleDescription(tr("Check your spelling"));
    m_levelBox->setAccessibleDescription(tr("How long the new words are"));
    m_sayAgainButton->setAccessibleDescription(tr("Hear the word again (Ctrl+A)"));
    m_showWordButton->setAccessibleDescription(tr("Show the word for three seconds (Ctrl+S)"));
    m_supportButton->setAccessibleDescription(tr("Open Quillet's order page in your web browser"));

    m_newWordButton->setObjectName(QStringLiteral("GetNewWord"));
    m_enterButton->setObjectName(QStringLiteral("Enter"));
    m_sayAgainButton->setObjectName(QStringLiteral("SayAgain"));
    m_showWordButton->setObjectName(QStringLiteral("ShowWord"));
    m_supportButton->setObjectName(QStringLiteral("PushButton1"));

    connect(m_newWordButton, &QPushButton::clicked, this, &MainWindow::newWord);
    connect(m_enterButton, &QPushButton::clicked, this, &MainWindow::enter);
    connect(m_sayAgainButton, &QPushButton::clicked, this, &MainWindow::sayAgain);
    connect(m_showWordButton, &QPushButton::clicked, this, &MainWindow::showWord);
    connect(m_supportButton, &QPushButton::clicked, this,
            [] { Services::desktop().openUrl(QUrl(QLatin1String(Addresses::OrderPage))); });
    connect(m_shownWordTimer, &QTimer::timeout, this, &MainWindow::endShownWord);
    connect(m_correctTimer, &QTimer::timeout, this, &MainWindow::endCorrect);
    // The first keystroke of an answer makes "Enter" the button that Return presses.
    connect(m_answerField, &QLineEdit::textChanged, this, [this] { m_default.set(m_enterButton); });
    for (Level level : Levels::all) {
        connect(levelButton(level), &QRadioButton::toggled, this, [this, level](bool checked) {
            // A level the game selected itself is shown here already.
            if (checked && level != m_game.level())
                m_game.selectLevel(level);
        });
    }
    fitCaptions(central, content);
}

void MainWindow::fitCaptions(QWidget *central, QWidget *content)
{
    // The English captions fit the places above; in another language a caption takes the
    // room it needs. The levels stay in one row, in order: when they need more than the
    // group box has, the box and the board grow, and the other controls move to the middle.
    constexpr int LevelGap = 6;
    // How much wider the button must be to show its caption whole.
    auto shortBy = [](QAbstractButton *button, QStyle::SubElement contents) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const int room = button->style()->subElementRect(contents, &option, button).width();
        return std::max(0, button->fontMetrics().size(Qt::TextShowMnemonic, option.text).width() -
                               room);
    };
    // The room the box keeps after its last level.
    const int levelsMargin =
        m_levelBox->width() - 1 - m_levelButtons[std::size(Levels::all) - 1]->geometry().right();
    int right = -1;
    for (QRadioButton *level : m_levelButtons) {
        QRect place = level->geometry();
        if (right >= 0)
            place.moveLeft(std::max(place.left(), right + LevelGap));
        place.setWidth(place.width() + shortBy(level, QStyle::SE_RadioButtonContents));
        level->setGeometry(place);
        right = place.right();
    }
    const int boxMargin = content->width() - m_levelBox->geometry().right() - 1;
    const int boxWidth = std::max(m_levelBox->width(), right + 1 + levelsMargin);
    const int grown = std::max(0, boxWidth + 2 * boxMargin - content->width());
    if (grown > 0) {
        for (QWidget *control : content->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (control != m_levelBox)
                control->move(control->x() + grown / 2, control->y());
        }
        m_levelBox->resize(boxWidth, m_levelBox->height());
        content->setFixedSize(content->width() + grown, content->height());
        central->setFixedSize(std::max(central->width(), content->width()), central->height());
        content->move((central->width() - content->width()) / 2, 0);
    }

    // A button keeps its middle and widens to its caption.
    for (QPushButton *button : content->findChildren<QPushButton *>()) {
        const int needed = button->width() + shortBy(button, QStyle::SE_PushButtonContents);
        if (needed == button->width())
            continue;
        QRect place = button->geometry();
        const int middle = place.center().x();
        place.setWidth(needed);
        place.moveLeft(std::clamp(middle - needed / 2, 0, content->width() - needed));
        button->setGeometry(place);
    }
}

void MainWindow::createActions()
{
    MenuBar *bar = m_menuBar;
    connect(bar->use(Command::ShowMaintenance), &QAction::triggered, this,
            &MainWindow::wordListRequested);
    connect(bar->use(Command::ShowHelp), &QAction::triggered, this, &MainWindow::helpRequested);
    connect(bar->use(Command::CheckNow), &QAction::triggered, this,
            &MainWindow::updateCheckRequested);
    connect(bar->use(Command::PrintHelp), &QAction::triggered, this,
            &MainWindow::printHelpRequested);
    connect(bar->use(Command::Preferences), &QAction::triggered, this,
            &MainWindow::speechSettingsRequested);
    connect(bar->use(Command::ApplauseOn), &QAction::triggered, this,
            [this] { m_game.setApplause(true); });
    connect(bar->use(Command::ApplauseOff), &QAction::triggered, this,
            [this] { m_game.setApplause(false); });
    connect(bar->use(Command::NewWord), &QAction::triggered, this, &MainWindow::newWord);
    connect(bar->use(Command::SayItAgain), &QAction::triggered, this, &MainWindow::sayAgain);
    connect(bar->use(Command::SayItSlowly), &QAction::triggered, this, [this] {
        m_game.sayAgainSlowly();
        m_answerField->setFocus();
    });
    connect(bar->use(Command::SayItInASentence), &QAction::triggered, this, [this] {
        m_game.sayInSentence();
        m_answerField->setFocus();
    });
    connect(bar->use(Command::ShowWord), &QAction::triggered, this, &MainWindow::showWord);
    connect(bar->use(Command::PracticeMissedWords), &QAction::triggered, this,
            [this] { m_game.setPractising(!m_game.practising()); });
}

void MainWindow::moveToSavedPosition()
{
    const QPoint saved = m_game.windowPosition();
    move(saved.x() > 9 ? saved.x() : 10, saved.y() > 50 ? saved.y() : 50);
}

void MainWindow::resetAnswer()
{
    m_answerField->clear();
    m_default.set(m_newWordButton);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (!m_closed) {
        m_closed = true;
        emit closed();
    }
}

// --- What the game shows ----------------------------------------------------------------

QRadioButton *MainWindow::levelButton(Level level) const
{
    return m_levelButtons[int(level)];
}

void MainWindow::showLevel(Level level)
{
    levelButton(level)->setChecked(true);
    resetAnswer();
}

void MainWindow::showApplause(bool on)
{
    Menus::setChecked(Command::ApplauseOn, on);
    Menus::setChecked(Command::ApplauseOff, !on);
}

void MainWindow::setAnswerColor(const QColor &color)
{
    QPalette palette = m_answerField->palette();
    palette.setColor(QPalette::Text, color);
    m_answerField->setPalette(palette);
}

// --- Play -------------------------------------------------------------------------------

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    if (!m_default.handleKey(event))
        QMainWindow::keyPressEvent(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Cmd+A says the word again in this window, also while the answer field has the focus;
    // the field would otherwise take the key to select its text.
    if (watched == m_answerField && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::SelectAll)) {
        event->ignore();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::newWord()
{
    // While the copy is waited for, the game asks for it instead: what is typed stays.
    if (!m_game.copying()) {
        resetAnswer();
        m_attemptView->clearAttempt();
        m_attemptView->hide();
    }
    m_game.newWord();
}

void MainWindow::enter()
{
    // The reaction comes with Game::reacted, once the answer's sound has ended; the field
    // keeps the answer meanwhile.
    m_game.answer(m_answerField->text());
}

void MainWindow::showReaction(Reaction reaction)
{
    switch (reaction) {
    case Reaction::Applause:
        resetAnswer();
        break;
    case Reaction::ShowCorrect:
        setAnswerColor(Blue);
        m_answerField->setText(tr("Correct"));
        m_correctTimer->start();
        break;
    case Reaction::Reveal:
        // The game has shown the word already; without the copy step it stands in the field.
        if (!m_game.copying())
            setAnswerColor(Red);
        break;
    case Reaction::TryAgain:
        m_answerField->clear();
        sayAgain();
        break;
    case Reaction::SoundsAlike:
        // The word has been said in a sentence; the learner tries again.
        m_answerField->clear();
        m_answerField->setFocus();
        break;
    }
}

void MainWindow::sayAgain()
{
    m_game.sayAgain();
    m_answerField->setFocus();
}

void MainWindow::showWord()
{
    m_game.revealWord();
}

void MainWindow::showShownWord(const QString &word, const QString &lastAttempt)
{
    m_attemptView->showAttempt(word, lastAttempt);
    m_attemptView->show();
    if (m_game.copyStep())
        return;
    m_answerField->setText(word);
    m_enterButton->setEnabled(false);
    m_shownWordTimer->start();
}

void MainWindow::showCopying(bool on)
{
    m_copyPrompt->setVisible(on);
    m_answerField->setPlaceholderText(on ? m_copyPrompt->text() : QString());
    if (!on) {
        resetAnswer();
        return;
    }
    m_shownWordTimer->stop();
    m_answerField->clear();
    setAnswerColor(Black);
    m_enterButton->setEnabled(true);
    m_default.set(m_enterButton);
    m_answerField->setFocus();
}

void MainWindow::askForCopy()
{
    m_answerField->setFocus();
    m_answerField->selectAll();
    Services::messages().beep();
}

void MainWindow::showHint(const QString &hint)
{
    m_hintLabel->setText(hint);
    m_hintLabel->setAccessibleName(hint);
    m_hintLabel->setVisible(!hint.isEmpty());
}

void MainWindow::endShownWord()
{
    m_answerField->clear();
    setAnswerColor(Black);
    m_enterButton->setEnabled(true);
    m_answerField->setFocus();
}

void MainWindow::endCorrect()
{
    m_answerField->clear();
    setAnswerColor(Black);
    m_enterButton->setEnabled(true);
    m_default.set(m_newWordButton);
}
