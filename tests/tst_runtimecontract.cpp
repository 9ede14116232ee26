// What both runtimes promise when the program is asked to leave: the same
// cases run against the Qt runtime, with real modal dialogs, and against the
// scripted one that the game's tests use; both must give what the table says.
#include "app/qtruntime.h"
#include "records/gameoptionsform.h"
#include "records/highscoresform.h"
#include "scriptedruntime.h"
#include "whenmodal.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using Shown = ScriptedRuntime::Shown;

// What one runtime did with one case.
struct Outcome
{
    QString whileOpen;   // the answer of the dialog open when the request came
    QString later;       // the answer of the same call made once leaving
    bool laterOpened = false;
    QStringList order;   // "returned" and "exit", as they happened
    bool operator==(const Outcome &) const = default;
};

QString describe(const Outcome &o)
{
    return QStringLiteral("open: \"%1\", later: \"%2\"%3, order: %4")
        .arg(o.whileOpen, o.later, o.laterOpened ? QStringLiteral(" (opened)") : QString(),
             o.order.join(QLatin1Char(' ')));
}

// Opens the dialog or window of `call` and gives its answer as text.
QString open(GameRuntime &rt, const QString &call, Records &records, GameOptionsForm &options)
{
    static const QStringList answers = {"Ok", "Yes", "No", "Retry", "Leave"};
    if (call == QLatin1String("input"))
        return rt.inputBox(QStringLiteral("name?"), QStringLiteral("Please Enter Your Name"),
                           QStringLiteral("Zoduziradi"));
    if (call == QLatin1String("message"))
        return answers[int(rt.messageBox(QStringLiteral("!"), Runtime::Buttons::Ok, QStringLiteral("m")))];
    if (call == QLatin1String("question"))
        return answers[int(rt.messageBox(QStringLiteral("?"), Runtime::Buttons::YesNo, QStringLiteral("q")))];
    if (call == QLatin1String("warning"))
        return answers[int(rt.warningBox(QStringLiteral("!"), Runtime::Buttons::Ok, QStringLiteral("Spellart")))];
    if (call == QLatin1String("retry"))
        return answers[int(rt.warningBox(QStringLiteral("!"), Runtime::Buttons::RetryLeave, QStringLiteral("Spellart")))];
    if (call == QLatin1String("highscores"))
        rt.showHighScores(std::make_shared<HighScoresForm>(records));
    else if (call == QLatin1String("options"))
        rt.showGameOptions(options);
    else if (call == QLatin1String("howto"))
        rt.showHowTo();
    else if (call == QLatin1String("splash"))
        rt.showAboutSplash();
    return QString();
}


// The player's own answer, which leaving must override: Yes to a question,
// Retry to a failed save, `typed` in an input box.
QString playersAnswer(const Shown &s, bool type, const QString &typed)
{
    switch (s.kind) {
    case ScriptedRuntime::Kind::Input: return type ? typed : s.defaultText;
    case ScriptedRuntime::Kind::Warning: return QStringLiteral("Retry");
    default: return QStringLiteral("Yes");
    }
}

Outcome onQt(const QString &call, bool type, const QString &typed)
{
    Outcome o;
    QObject scope;
    QtRuntime rt;
    Records records;
    GameOptionsForm options(records, {});
    options.Show();
    whenModal([&](QWidget *w) {
        if (type)
            w->findChild<QLineEdit *>()->setText(typed);
        rt.leave([&] { o.order << QStringLiteral("exit"); });
    }, &scope);
    // Should anything block, this ends it and the case fails. Both bounds
    // are wide: a case that passes never waits for them, and a busy machine
    // must not reach them.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        o.order << QStringLiteral("blocked");
        if (QWidget *w = QApplication::activeModalWidget())
            w->hide();
    });
    guard.start(30000);
    o.whileOpen = open(rt, call, records, options);
    o.order << QStringLiteral("returned");
    if (!QTest::qWaitFor([&] { return o.order.contains(QLatin1String("exit")); }, 20000))
        o.order << QStringLiteral("no exit");
    guard.stop();

    bool opened = false;
    whenModal([&](QWidget *w) {
        opened = true;
        w->hide();
    }, &scope);
    o.later = open(rt, call, records, options);
    rt.leave([&] { o.order << QStringLiteral("second exit"); });
    QCoreApplication::processEvents();
    o.laterOpened = opened || QApplication::activeModalWidget();
    return o;
}

Outcome onScripted(const QString &call, bool type, const QString &typed)
{
    Outcome o;
    ScriptedRuntime rt;
    Records records;
    GameOptionsForm options(records, {});
    options.Show();
    rt.reply([&](const Shown &s) {
        rt.leave([&] { o.order << QStringLiteral("exit"); });
        return playersAnswer(s, type, typed);
    });
    rt.deliver([&] {
        o.whileOpen = open(rt, call, records, options);
        o.order << QStringLiteral("returned");
    });
    const qsizetype shownBefore = rt.shown.size();
    o.later = open(rt, call, records, options);
    rt.leave([&] { o.order << QStringLiteral("second exit"); });
    o.laterOpened = rt.shown.size() != shownBefore;
    return o;
}

} // namespace

class TestRuntimeContract : public QObject
{
    Q_OBJECT

private slots:
    void leavingWithADialogOpen_data();
    void leavingWithADialogOpen();
    void leavingWithNothingOpenExitsAtOnce();
    void nestedDialogsUnwindInnerFirst();
};

void TestRuntimeContract::leavingWithADialogOpen_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("type");    // type into an input box before the request
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("whileOpen");
    QTest::addColumn<QString>("later");

    QTest::newRow("message, OK") << "message" << false << "" << "Ok" << "Ok";
    QTest::newRow("question, Yes/No") << "question" << false << "" << "No" << "No";
    QTest::newRow("warning, OK") << "warning" << false << "" << "Ok" << "Ok";
    QTest::newRow("failed save, Retry/Leave") << "retry" << false << "" << "Leave" << "Leave";
    QTest::newRow("input box, untouched") << "input" << false << "" << "Zoduziradi" << "Zoduziradi";
    QTest::newRow("input box, a name typed") << "input" << true << "Dee" << "Dee" << "Zoduziradi";
    QTest::newRow("input box, emptied") << "input" << true << "" << "" << "Zoduziradi";
    QTest::newRow("High Scores window") << "highscores" << false << "" << "" << "";
    QTest::newRow("Game Options window") << "options" << false << "" << "" << "";
    QTest::newRow("How To window") << "howto" << false << "" << "" << "";
    QTest::newRow("studio splash") << "splash" << false << "" << "" << "";
}

// The dialog open at the request returns as the player would leave it, the
// exit runs once after it has returned, and the same call made later returns
// the same way at once without opening anything; a second request is ignored.
void TestRuntimeContract::leavingWithADialogOpen()
{
    QFETCH(QString, call);
    QFETCH(bool, type);
    QFETCH(QString, typed);
    QFETCH(QString, whileOpen);
    QFETCH(QString, later);

    const Outcome expected{whileOpen, later, false, {"returned", "exit"}};
    const Outcome qt = onQt(call, type, typed);
    const Outcome scripted = onScripted(call, type, typed);
    QVERIFY2(qt == expected, qPrintable(QStringLiteral("Qt runtime: ") + describe(qt)));
    QVERIFY2(scripted == expected, qPrintable(QStringLiteral("scripted runtime: ") + describe(scripted)));
}

void TestRuntimeContract::leavingWithNothingOpenExitsAtOnce()
{
    QStringList qtOrder, scriptedOrder;
    QtRuntime qt;
    qt.leave([&] { qtOrder << QStringLiteral("exit"); });
    qtOrder << QStringLiteral("returned");
    ScriptedRuntime scripted;
    scripted.leave([&] { scriptedOrder << QStringLiteral("exit"); });
    scriptedOrder << QStringLiteral("returned");
    const QStringList expected = {"exit", "returned"};
    QCOMPARE(qtOrder, expected);
    QCOMPARE(scriptedOrder, expected);
}

// A question over an input box that holds a typed name, the request inside
// the question: the question returns No first, then the input box its name,
// and only then the exit runs, once.
void TestRuntimeContract::nestedDialogsUnwindInnerFirst()
{
    const auto nested = [](GameRuntime &rt, QStringList &order) {
        const QString name = rt.inputBox(QStringLiteral("name?"), QStringLiteral("Please Enter Your Name"),
                                         QStringLiteral("Zoduziradi"));
        order << QStringLiteral("input: ") + name;
    };
    const auto question = [](GameRuntime &rt, QStringList &order) {
        const Runtime::Answer a = rt.messageBox(QStringLiteral("Delete word : CAT?"), Runtime::Buttons::YesNo,
                                                QStringLiteral("Delete Word?"));
        order << (a == Runtime::Answer::No ? QStringLiteral("question: No") : QStringLiteral("question: Yes"));
    };
    const QStringList expected = {"question: No", "input: Fay", "exit"};

    QStringList qtOrder;
    {
        QObject scope;
        QtRuntime rt;
        whenModal([&](QWidget *outer) {
            outer->findChild<QLineEdit *>()->setText(QStringLiteral("Fay"));
            whenModal([&](QWidget *) { rt.leave([&] { qtOrder << QStringLiteral("exit"); }); }, &scope);
            question(rt, qtOrder);
        }, &scope);
        nested(rt, qtOrder);
        QTRY_COMPARE(qtOrder, expected);
    }

    QStringList scriptedOrder;
    ScriptedRuntime rt;
    rt.reply([&](const Shown &) {
        question(rt, scriptedOrder);
        return QStringLiteral("Fay");
    });
    rt.reply([&](const Shown &) {
        rt.leave([&] { scriptedOrder << QStringLiteral("exit"); });
        return QStringLiteral("Yes");
    });
    rt.deliver([&] { nested(rt, scriptedOrder); });
    QCOMPARE(scriptedOrder, expected);
}

QTEST_MAIN(TestRuntimeContract)
#include "tst_runtimecontract.moc"
