// SPDX-License-Identifier: GPL-3.0-or-later
// Every window in every language of the interface: no text is cut off, and the menus fit
// in one row.
#include "core/game/game.h"
#include "core/i18n/interfacelanguage.h"
#include "core/progress/progressrecord.h"
#include "fakeclasssource.h"
#include "fakes.h"
#include "ui/aboutwindow.h"
#include "ui/classwindow.h"
#include "ui/handoutdialog.h"
#include "ui/helpwindow.h"
#include "ui/learnersdialog.h"
#include "ui/mainwindow.h"
#include "ui/progresswindow.h"
#include "ui/schooldialog.h"
#include "ui/selftestwindow.h"
#include "ui/speechsettingsdialog.h"
#include "ui/updatewindow.h"
#include "ui/wordlistwindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

// The room a text takes, "&" showing as the mnemonic's underline.
QSize textSize(const QFontMetrics &metrics, const QString &text)
{
    // TextShowMnemonic measures "&Add" as "Add", so the "&" itself takes no room.
    return metrics.size(Qt::TextShowMnemonic, text);
}

// Whether a menu bar must show every menu in one row: the word-list window is narrower than
// its bar, whose last menus go behind the overflow button there.
enum class Bar { MustFit, MayOverflow };

// Why a control's text does not show whole, or empty when it does.
QString cutOffText(QWidget *control, QWidget *window, Bar barRule)
{
    const QString where = QLatin1String(control->metaObject()->className()) + u' ' +
                          control->objectName() + QLatin1String(": ");
    // The control's rectangle in window coordinates must lie wholly inside the window's rectangle.
    if (!window->rect().contains(QRect(control->mapTo(window, QPoint(0, 0)), control->size())))
        return where + QLatin1String("beyond the window's edge");

    const QFontMetrics metrics = control->fontMetrics();
    if (auto *label = qobject_cast<QLabel *>(control)) {
        if (label->text().isEmpty())
            return {};
        // The room for text is the contents rectangle shrunk by the label's margin on each of the
        // four sides.
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                          -label->margin(), -label->margin());
        // Wrapped or rich text cannot be measured as a single line, so the label's own
        // heightForWidth at its current width is compared with the height it has.
        if (label->wordWrap() || Qt::mightBeRichText(label->text())) {
            // Laid out as the label lays it out, at the width it has.
            if (label->heightForWidth(label->width()) > label->height())
                return where + label->text();
            return {};
        }
        const QSize needed = textSize(metrics, label->text());
        if (needed.width() > room.width() || needed.height() > room.height())
            return where + label->text();
        return {};
    }

    auto tooNarrow = [&](const QString &text, int width) {
        return textSize(metrics, text).width() > width ? where + text : QString();
    };
    // SE_PushButtonContents is the area inside the button's frame that the style leaves for text;
    // only its width is checked.
    if (auto *push = qobject_cast<QPushButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        const QRect contents =
            push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        return tooNarrow(push->text(), contents.width());
    }
    // The contents element is the area beside the check or radio indicator, so the indicator's
    // width is not counted as room.
    if (qobject_cast<QCheckBox *>(control) || qobject_cast<QRadioButton *>(control)) {
        auto *button = static_cast<QAbstractButton *>(control);
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QStyle::SubElement element = qobject_cast<QCheckBox *>(control)
                                               ? QStyle::SE_CheckBoxContents
                                               : QStyle::SE_RadioButtonContents;
        return tooNarrow(button->text(),
                         button->style()->subElementRect(element, &option, button).width());
    }
    // A group box title is checked only against the whole box's width.
    if (auto *group = qobject_cast<QGroupBox *>(control))
        return tooNarrow(group->title(), group->width());
    // Looks for the bar's overflow button by this object name; when it is visible, some menus do
    // not fit in one row.
    if (auto *bar = qobject_cast<QMenuBar *>(control); bar && barRule == Bar::MustFit) {
        // The overflow button shows when the menus do not fit in one row.
        auto *overflow = bar->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
        if (overflow && overflow->isVisible())
            return where + QLatin1String("menus in the overflow");
    }
    return {};
}

// Checks every descendant, not only direct children; isVisibleTo also counts controls in a window
// never shown, as long as they would show once it is.
QStringList cutOffTexts(QWidget *window, Bar barRule = Bar::MustFit)
{
    QStringList found;
    const auto children = window->findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (!child->isVisibleTo(window))
            continue;
        const QString cut = cutOffText(child, window, barRule);
        if (!cut.isEmpty())
            found.append(cut);
    }
    return found;
}

using Opener = std::function<QWidget *()>;

} // namespace

class tst_Languages : public QObject {
    Q_OBJECT

private slots:
    // Runs once for the whole class, so the game and record are shared by every data row of
    // noTextCutOff.
    void initTestCase();
    // Puts English back after each function and row, so the next one starts from a known language.
    void cleanup();
    // Checks the checker itself: it must stay silent on texts that fit and catch texts that do
    // not.
    void checkFindsTextsCutOff();
    void noTextCutOff_data();
    void noTextCutOff();

private:
    QTemporaryDir m_dir;
    Fakes m_fakes;
    ScriptedRandom m_random;
    std::unique_ptr<Game> m_game;
    std::unique_ptr<ProgressRecord> m_record;
    qint64 m_learner = 0;
    FakeClassSource m_classSource;
};

void tst_Languages::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_game = std::make_unique<Game>(m_random, m_dir.path());
    m_game->loadWordList();
    m_record = std::make_unique<ProgressRecord>(m_dir.filePath(QStringLiteral("progress.sqlite")));
    m_learner = m_record->addLearner(QStringLiteral("Ann")).value_or(0);
    QVERIFY(m_learner);
}

void tst_Languages::cleanup()
{
    InterfaceLanguage::install(QStringLiteral("en"));
}

void tst_Languages::checkFindsTextsCutOff()
{
    // A button, a label and a check box of fixed size that a longer text outgrows, and the
    // same in a layout, which grows with it.
    const QString longer = QStringLiteral("Eine viel längere Beschriftung");
    QWidget fixed;
    // The fixed window never grows: at 60 pixels wide, "OK", "Word:" and "On" fit, while the
    // longer text does not.
    fixed.setFixedSize(400, 200);
    auto *button = new QPushButton(QStringLiteral("OK"), &fixed);
    button->setGeometry(10, 10, 60, 24);
    auto *label = new QLabel(QStringLiteral("Word:"), &fixed);
    label->setGeometry(10, 40, 60, 20);
    auto *check = new QCheckBox(QStringLiteral("On"), &fixed);
    check->setGeometry(10, 70, 60, 20);
    QWidget grown;
    // In the layout, each control is sized to the long text, so no report is expected.
    auto *layout = new QVBoxLayout(&grown);
    for (QWidget *control : {static_cast<QWidget *>(new QPushButton(longer)),
                             static_cast<QWidget *>(new QLabel(longer)),
                             static_cast<QWidget *>(new QCheckBox(longer))})
        layout->addWidget(control);
    for (QWidget *window : {&fixed, &grown}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    QCOMPARE(cutOffTexts(&fixed), QStringList());
    QCOMPARE(cutOffTexts(&grown), QStringList());

    button->setText(longer);
    label->setText(longer);
    check->setText(longer);
    // One report each for the button, the label and the check box.
    QCOMPARE(cutOffTexts(&fixed).size(), 3);
}

void tst_Languages::noTextCutOff_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Opener>("open");
    QTest::addColumn<bool>("show"); // false: showing would start something real

    const QList<std::pair<const char *, Opener>> windows = {
        {"main", [this] { return new MainWindow(*m_game); }},
        {"word maintenance", [this] { return new WordListWindow(*m_game); }},
        {"help", [] { return new HelpWindow; }},
        {"about", [] { return new AboutWindow; }},
        {"self test", [] { return new SelfTestWindow; }},
        {"update", [] { return new UpdateWindow; }},
        {"preferences",
         [this] {
             return new SpeechSettingsDialog({}, m_dir.filePath(QStringLiteral("speech.txt")));
         }},
        {"progress",
         [this] { return new ProgressWindow(*m_record, m_learner, QStringLiteral("Ann")); }},
        {"learners", [this] { return new LearnersDialog(*m_record, m_learner); }},
        {"school", [this] { return new SchoolDialog(m_dir.path()); }},
        {"class", [this] { return new ClassWindow(m_classSource, {}); }},
        {"hand out",
         [] {
             return new HandOutDialog({{QStringLiteral("Week 51"), QString(), QString()}},
                                      {{12, QStringLiteral("3C")}}, 12, QDate(2026, 12, 16));
         }},
    };
    // One row for each pair of language and window: with 13 windows and N languages, 13N rows.
    for (const QString &language : InterfaceLanguage::codes()) {
        for (const auto &[name, open] : windows) {
            const bool show = qstrcmp(name, "update") != 0; // it would ask the network
            QTest::addRow("%s, %s", qPrintable(language), name) << language << open << show;
        }
    }
}

void tst_Languages::noTextCutOff()
{
    QFETCH(QString, language);
    QFETCH(Opener, open);
    QFETCH(bool, show);

    // The row fails here, before a window is built, unless install reports the very code asked
    // for.
    QCOMPARE(InterfaceLanguage::install(language), language);
    std::unique_ptr<QWidget> window(open());
    // The unique_ptr is the only owner, so the window must not also delete itself when closed.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    if (show) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    } else {
        // Gives the unshown window its size hint, so the geometry checks see real sizes.
        window->adjustSize();
    }
    // Only the word-list window may put menus in the overflow.
    const QStringList cut =
        cutOffTexts(window.get(),
                    qobject_cast<WordListWindow *>(window.get()) ? Bar::MayOverflow : Bar::MustFit);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
}

QTEST_MAIN(tst_Languages)
#include "tst_languages.moc"
