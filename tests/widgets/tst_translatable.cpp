// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a window or a message shows goes through the translator: a translator that
// brackets whatever it is asked for finds any text that does not.
#include "app/app.h"
#include "core/game/game.h"
#include "core/i18n/interfacelanguage.h"
#include "core/update/feed.h"
#include "core/words/wordlists.h"
#include "fakeclasssource.h"
#include "fakes.h"
#include "ui/classwindow.h"
#include "ui/handoutdialog.h"
#include "ui/schooldialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Marks put around each translated text; a shown text lacking both marks was never translated.
const QString Open = QStringLiteral("\u27e6");
const QString Close = QStringLiteral("\u27e7");

// Brackets every text it is asked to translate, so a text shown without the brackets was
// never asked for.
class MarkingTranslator final : public QTranslator {
public:
    // Reports itself non-empty although it loads no file.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(context)
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        const QString text = QString::fromUtf8(sourceText);
        // An empty source text stays empty, so an empty caption never turns into a bare pair of
        // marks.
        return text.isEmpty() ? text : Open + text + Close;
    }
};

bool isMarked(const QString &text)
{
    return text.startsWith(Open) && text.endsWith(Close);
}

// Texts that are data, not captions: no letters at all (counts, versions, percentages), or
// one of the names the learner or the program itself chose.
bool needsMarking(const QString &text, const QStringList &data)
{
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    return text.contains(letter) && !data.contains(text);
}

struct Finding {
    QString where;
    QString text;
};

struct Findings {
    int marked = 0;
    QList<Finding> unmarked;
};

// Records a text as marked, or as unmarked together with a label built from the owner's class
// name, its object name and the kind of text.
void checkText(Findings &found, const QObject *owner, const char *what, const QString &text,
               const QStringList &data)
{
    if (!needsMarking(text, data))
        return;
    if (isMarked(text)) {
        ++found.marked;
    } else {
        found.unmarked.append({QStringLiteral("%1 \"%2\" %3")
                                   .arg(QLatin1String(owner->metaObject()->className()),
                                        owner->objectName(), QLatin1String(what)),
                               text});
    }
}

// The texts the user can read or hear from a window, its controls and its commands.
Findings shownTexts(QWidget *window, const QStringList &data)
{
    Findings found;
    // findChildren searches all descendants. The window itself is prepended so that its own title
    // and actions are checked too.
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : std::as_const(widgets)) {
        // Titles are read only from windows, because a child widget's title is never shown.
        if (w->isWindow())
            checkText(found, w, "window title", w->windowTitle(), data);
        checkText(found, w, "accessible name", w->accessibleName(), data);
        checkText(found, w, "accessible description", w->accessibleDescription(), data);
        checkText(found, w, "tooltip", w->toolTip(), data);
        if (auto *label = qobject_cast<QLabel *>(w))
            checkText(found, w, "text", label->text(), data);
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            checkText(found, w, "text", button->text(), data);
        if (auto *box = qobject_cast<QGroupBox *>(w))
            checkText(found, w, "title", box->title(), data);
        if (auto *menu = qobject_cast<QMenu *>(w))
            checkText(found, w, "title", menu->title(), data);
        if (auto *field = qobject_cast<QLineEdit *>(w))
            checkText(found, w, "placeholder", field->placeholderText(), data);
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                checkText(found, w, "item", combo->itemText(i), data);
        }
        if (auto *table = qobject_cast<QTableWidget *>(w)) {
            for (int i = 0; i < table->columnCount(); ++i) {
                if (const QTableWidgetItem *header = table->horizontalHeaderItem(i))
                    checkText(found, w, "column", header->text(), data);
            }
        }
        // Actions are checked on every widget, menus included; separators carry no text, and the
        // action itself is reported as the owner.
        for (const QAction *action : w->actions()) {
            if (!action->isSeparator())
                checkText(found, action, "action", action->text(), data);
        }
    }
    return found;
}

// Lists one finding per line, so the failure message shows every untranslated text together.
QString describe(const QList<Finding> &found)
{
    QStringList lines;
    for (const Finding &f : found)
        lines.append(f.where + QLatin1String(": ") + f.text);
    return lines.join(u'\n');
}

using OpenWindow = std::function<QWidget *(App &)>;
using Provoke = std::function<void(App &, Fakes &)>;

} // namespace

// Registering the function types lets them be QTest data columns.
Q_DECLARE_METATYPE(OpenWindow)
Q_DECLARE_METATYPE(Provoke)

class tst_Translatable : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void everyShownTextIsTranslated_data();
    void everyShownTextIsTranslated();
    void everyMessageIsTranslated_data();
    void everyMessageIsTranslated();
    void translationsAreBuiltIn_data();
    void translationsAreBuiltIn();

private:
    QStringList dataTexts() const;

    MarkingTranslator m_translator;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Fakes> m_fakes;
    std::unique_ptr<App> m_app;
};

void tst_Translatable::initTestCase()
{
    // The translator stays installed for the whole test case; init creates each App after this
    // point, so every caption is built while it is active.
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
}

void tst_Translatable::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_translator);
}

void tst_Translatable::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_fakes = std::make_unique<Fakes>();
    m_app = std::make_unique<App>(std::make_unique<ScriptedRandom>(), m_dir->path());
    m_app->start();
}

void tst_Translatable::cleanup()
{
    m_app.reset();
    // Flushing deferred deletions destroys windows closed or scheduled for deletion with the App
    // before the fakes they use are reset.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_fakes.reset();
    m_dir.reset();
}

QStringList tst_Translatable::dataTexts() const
{
    // Names, not captions: the program's name, the learner's, the word lists' and the native names
    // of the interface languages.
    QStringList data{QStringLiteral("Vorbly"), m_app->learnerName()};
    for (const ListIndex::Entry &list : m_app->game().wordLists().lists())
        data.append(list.name);
    // Each language offered for the interface is named in its own words.
    for (const QString &code : InterfaceLanguage::codes())
        data.append(InterfaceLanguage::nativeName(code));
    return data;
}

void tst_Translatable::everyShownTextIsTranslated_data()
{
    QTest::addColumn<OpenWindow>("open");

    QTest::newRow("main") << OpenWindow([](App &app) -> QWidget * { return app.mainWindow(); });
    QTest::newRow("word maintenance")
        << OpenWindow([](App &app) -> QWidget * { return app.showWordList(); });
    QTest::newRow("help") << OpenWindow([](App &app) -> QWidget * { return app.showHelp(); });
    QTest::newRow("about") << OpenWindow([](App &app) -> QWidget * { return app.showAbout(); });
    QTest::newRow("self test") << OpenWindow(
        [](App &app) -> QWidget * { return app.showSelfTest(); });
    QTest::newRow("preferences") << OpenWindow(
        [](App &app) -> QWidget * { return app.showSpeechSettings(); });
    // With the figures the record's worker sends: "No words yet" and the like.
    QTest::newRow("progress") << OpenWindow([](App &app) -> QWidget * {
        ProgressWindow *window = app.showProgress();
        const QList<QLabel *> labels = window->findChildren<QLabel *>();
        // The label's accessible name is itself marked, so "contains" still finds "Today" inside
        // the marks.
        const auto today = std::find_if(labels.begin(), labels.end(), [](const QLabel *label) {
            return label->accessibleName().contains(QLatin1String("Today"));
        });
        // The row returns null, which fails the QVERIFY, when the label is missing or never
        // receives the worker's figures.
        if (today == labels.end() ||
            !QTest::qWaitFor([label = *today] { return !label->text().isEmpty(); }))
            return nullptr;
        return window;
    });
    QTest::newRow("learners") << OpenWindow([](App &app) -> QWidget * {
        auto *dialog = new LearnersDialog(app.progress(), app.learner(), app.mainWindow());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        return dialog;
    });
    QTest::newRow("school") << OpenWindow([](App &app) -> QWidget * {
        auto *dialog = new SchoolDialog(
            QFileInfo(app.game().wordLists().dictionaryPath()).absolutePath(), app.mainWindow());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        return dialog;
    });
    // A teacher's, with the figures of a class; the classes' names are numbers, data.
    QTest::newRow("class") << OpenWindow([](App &app) -> QWidget * {
        // The fake stays reachable through `fake` after ownership moves to the app. Each answer is
        // emitted for the request the window made last, and the row returns null when an expected
        // request is missing.
        auto source = std::make_unique<FakeClassSource>();
        FakeClassSource *fake = source.get();
        app.setClassSource(std::move(source));
        emit fake->roleRead(fake->last(), true, QString());
        ClassWindow *window = app.showClass();
        if (!window || fake->classRequests.isEmpty())
            return nullptr;
        emit fake->classesRead(fake->classRequests.last(),
                               {{12, QStringLiteral("12")}, {13, QStringLiteral("13")}}, QString());
        if (fake->figureRequests.isEmpty())
            return nullptr;
        ClassQueries::ClassFigures figures;
        figures.classId = fake->figureRequests.last().classId;
        figures.learners = {{QStringLiteral("ann"), QStringLiteral("Ann Able"), 4, 3,
                             QDateTime::currentDateTimeUtc()}};
        figures.missed = {{QStringLiteral("friend"), 3, {QStringLiteral("frend")}}};
        emit fake->figuresRead(fake->figureRequests.last().request, figures);
        return window;
    });
    QTest::newRow("hand out") << OpenWindow([](App &app) -> QWidget * {
        const WordLists &lists = app.game().wordLists();
        auto *dialog = new HandOutDialog(
            {{lists.lists().at(0).name, lists.dictionaryPath(), lists.language()}},
            {{12, QStringLiteral("12")}}, 12, QDate::currentDate(), app.mainWindow());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        return dialog;
    });
    // Not shown: showing it starts the check over the network.
    QTest::newRow("update") << OpenWindow([](App &app) -> QWidget * {
        auto *window = new UpdateWindow(app.mainWindow());
        window->setAttribute(Qt::WA_DeleteOnClose);
        return window;
    });
}

void tst_Translatable::everyShownTextIsTranslated()
{
    QFETCH(OpenWindow, open);
    // The window comes back already built and, in most rows, shown; the texts are read without any
    // further events.
    QWidget *window = open(*m_app);
    QVERIFY(window);
    const Findings found = shownTexts(window, dataTexts());
    QVERIFY2(found.unmarked.isEmpty(),
             qPrintable(QLatin1String("Not translated:\n") + describe(found.unmarked)));
    // The walk reached the window's captions: its title at least is one.
    QVERIFY(found.marked > 0);
}

void tst_Translatable::everyMessageIsTranslated_data()
{
    QTest::addColumn<Provoke>("provoke");

    QTest::newRow("game: empty list") << Provoke([](App &app, Fakes &fakes) {
        WordListWindow *words = app.showWordList();
        // The clear is confirmed with a queued true, leaving the list empty before a new word is
        // asked for.
        fakes.messages.confirmAnswers.enqueue(true);
        QTest::mouseClick(words->clearButton(), Qt::LeftButton);
        QTest::mouseClick(app.mainWindow()->newWordButton(), Qt::LeftButton);
    });
    QTest::newRow("word lists: short word") << Provoke([](App &app, Fakes &) {
        WordListWindow *words = app.showWordList();
        // A two-letter word is typed and added.
        QTest::keyClicks(words->newWordField(), QStringLiteral("ab"));
        QTest::mouseClick(words->addButton(), Qt::LeftButton);
    });
    QTest::newRow("text file: missing") << Provoke([](App &app, Fakes &fakes) {
        WordListWindow *words = app.showWordList();
        // The file dialog answers with a path that does not exist.
        fakes.files.answers.enqueue(QStringLiteral("/nonexistent/vorbly/missing.txt"));
        QTest::mouseClick(words->loadButton(), Qt::LeftButton);
    });
    QTest::newRow("update offer") << Provoke([](App &, Fakes &fakes) {
        // The texts built by Feed go straight to the fake messages, so the texts themselves are
        // checked without any network.
        fakes.messages.message(Feed::offerTitle());
        fakes.messages.message(
            Feed::offerMessage(QStringLiteral("2.0"), QStringLiteral("1.5"), true));
        fakes.messages.message(
            Feed::offerMessage(QStringLiteral("2.0"), QStringLiteral("1.5"), false));
        fakes.messages.message(Feed::communicationError(404));
    });
}

void tst_Translatable::everyMessageIsTranslated()
{
    QFETCH(Provoke, provoke);
    provoke(*m_app, *m_fakes);
    // Confirmations and other messages are checked together. At least one is required, so a row
    // that provokes nothing fails.
    const QStringList told = m_fakes->messages.confirmations + m_fakes->messages.shown;
    QVERIFY(!told.isEmpty());
    for (const QString &text : told)
        QVERIFY2(isMarked(text), qPrintable(QLatin1String("Not translated: ") + text));
}

void tst_Translatable::translationsAreBuiltIn_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("newWord");

    QTest::newRow("German") << "de"
                            << "Neues Wort";
    QTest::newRow("French") << "fr"
                            << "Nouveau mot";
    QTest::newRow("Spanish") << "es"
                             << "Nueva palabra";
    QTest::newRow("Italian") << "it"
                             << "Nuova parola";
    QTest::newRow("Portuguese") << "pt"
                                << "Nova palavra";
    QTest::newRow("Dutch") << "nl"
                           << "Nieuw woord";
}

void tst_Translatable::translationsAreBuiltIn()
{
    QFETCH(QString, language);
    QFETCH(QString, newWord);
    QTranslator translator;
    // Each translation is loaded from the built-in resources into a separate translator, apart
    // from the marking one installed for the test case.
    QVERIFY(translator.load(QStringLiteral(":/i18n/vorbly_%1.qm").arg(language)));
    // The lookup uses the MainWindow context and the English source "New Word".
    QCOMPARE(translator.translate("MainWindow", "New Word"), newWord);
}

QTEST_MAIN(tst_Translatable)
#include "tst_translatable.moc"
