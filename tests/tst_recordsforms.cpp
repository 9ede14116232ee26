// The rules of the High Scores and Game Options windows, without widgets: the
// rows shown at activation, one selected row across four lists, and options
// that store each choice at once.
#include "records/gameoptionsform.h"
#include "records/highscoresform.h"

#include <QTest>

// Checks the two window models as plain objects: a test fills a Records, builds a form on it,
// calls the form's handlers directly and reads its public state, with no event loop involved. The
// High Scores form starts with built-in rows and takes over the records when it is activated. The
// Game Options form also writes: its first showing and each click on an option change the same
// Records object, which the test reads back straight away. Records and the three-string rank are
// declared as metatypes so that data rows can carry them.
Q_DECLARE_METATYPE(Records)

namespace {

using Rank = std::array<QString, 3>;

// The name row of a rank that nobody holds. Comparisons do not trim, so the 25 leading spaces
// count.
const QString Nobody = QString(25, QLatin1Char(' ')) + QStringLiteral("<>");

QStringList column(const HighScoresForm::ListBox &list)
{
    return list.rows;
}

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template, which has to
// be done at global scope.
Q_DECLARE_METATYPE(Rank)

class TestRecordsForms : public QObject
{
    Q_OBJECT

private slots:
    void designTimeRows();
    void activate_data();
    void activate();
    void oneSelectedRowAcrossTheLists_data();
    void oneSelectedRowAcrossTheLists();
    void formLoad_data();
    void formLoad();
    void clickStoresAtOnce_data();
    void clickStoresAtOnce();
    void namedHandlersClickTheirButton_data();
    void namedHandlersClickTheirButton();
    void loadsOnFirstShowingOnly();
    void startNewGameHidesAndRunsNewGame();
};

void TestRecordsForms::designTimeRows()
{
    // The form is never activated here, so these are the rows it has from construction.
    const Records records;
    const HighScoresForm form(records);
    QCOMPARE(column(form.lst_rank),
             (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    // Scores run against the ranks: rank r shows 11 - r, so rank 7 shows 4.
    QCOMPARE(column(form.lst_Score),
             (QStringList{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    QCOMPARE(column(form.lst_Date), QStringList(10, QStringLiteral("00-00-0000")));
    QCOMPARE(form.lst_Name.rows.size(), 10);
    QCOMPARE(form.lst_Name.rows[0], QString(20, QLatin1Char(' ')) + QStringLiteral("Spellart"));
    QCOMPARE(form.lst_Name.rows[1], QString(25, QLatin1Char(' ')) + QStringLiteral("By"));
    // This row only has to be non-blank; its wording is left open.
    QVERIFY(form.lst_Name.rows[2].trimmed().size() > 0);
    QCOMPARE(form.lst_Name.rows[3], QString(13, QLatin1Char(' ')) + QStringLiteral("An ESK Production"));
    // Rows 4 to 9, which are ranks 5 to 10, all hold the same placeholder.
    QCOMPARE(form.lst_Name.rows.mid(4), QStringList(6, Nobody));
    QCOMPARE(form.lbl_LongWord, QStringLiteral("<Empty>"));
    QCOMPARE(form.lbl_Winner, QStringLiteral(" By : No-one"));
    // An index of -1 means that no row is selected.
    for (const auto *list : {&form.lst_rank, &form.lst_Name, &form.lst_Score, &form.lst_Date})
        QCOMPARE(list->ListIndex, -1);
}

void TestRecordsForms::activate_data()
{
    QTest::addColumn<Records>("records");
    // Ranks count from 1; the test subtracts 1 to reach the row.
    QTest::addColumn<int>("rank");
    QTest::addColumn<Rank>("shown"); // name, score and date rows of that rank
    QTest::addColumn<QString>("winner");
    QTest::addColumn<QString>("longWord");

    const Records empty;
    // Rows and labels differ here: an empty rank keeps its built-in row, but both labels are
    // overwritten, so "<Empty>" becomes an empty string and " By : No-one" becomes "By : ".
    QTest::newRow("no records: design-time rows, empty labels")
        << empty << 1 << Rank{QString(20, QLatin1Char(' ')) + QStringLiteral("Spellart"), "10", "00-00-0000"}
        << QStringLiteral("By : ") << QString();

    Records full;
    full.LongestWord = QStringLiteral("PLAYGROUND");
    full.RecordHolder = QStringLiteral("Ann");
    // The score is text, and its leading space must survive into the list.
    full.HighScores[0] = {"Ann", " 88", "03-14-1997"};
    QTest::newRow("a full rank") << full << 1 << Rank{"Ann", " 88", "03-14-1997"} << QStringLiteral("By : Ann")
                                 << QStringLiteral("PLAYGROUND");

    // One filled field is enough to replace the whole row. With field 1, rank 5 has only a score,
    // so it shows an empty name, "x" and an empty date, not a mixture with the built-in row.
    for (int field = 0; field < 3; ++field) {
        Records partial;
        partial.HighScores[4][field] = QStringLiteral("x");
        Rank shown;
        shown[field] = QStringLiteral("x");
        QTest::newRow(qPrintable(QStringLiteral("rank 5 with only field %1").arg(field + 1)))
            << partial << 5 << shown << QStringLiteral("By : ") << QString();
    }

    Records afterRound;
    // Only the score is set, in all ten ranks, so the names and dates shown are empty strings and
    // the built-in names disappear.
    for (auto &rank : afterRound.HighScores)
        rank[Records::ScoreText] = QStringLiteral(" 0");
    QTest::newRow("after the first round: the credits are gone")
        << afterRound << 3 << Rank{QString(), " 0", QString()} << QStringLiteral("By : ") << QString();

    // Only rank 1 is filled in these records, so rank 7 keeps its placeholder name and its
    // built-in score of 4.
    Records untouched = full;
    QTest::newRow("a rank without entries keeps its design-time row")
        << untouched << 7 << Rank{Nobody, "4", "00-00-0000"} << QStringLiteral("By : Ann") << QStringLiteral("PLAYGROUND");
}

void TestRecordsForms::activate()
{
    QFETCH(Records, records);
    QFETCH(int, rank);
    QFETCH(Rank, shown);
    QFETCH(QString, winner);
    QFETCH(QString, longWord);

    HighScoresForm form(records);
    form.Form_Activate();
    QCOMPARE(form.lst_Name.rows[rank - 1], shown[0]);
    QCOMPARE(form.lst_Score.rows[rank - 1], shown[1]);
    QCOMPARE(form.lst_Date.rows[rank - 1], shown[2]);
    // The rank column shows its number whether or not the records replaced the rest of the row.
    QCOMPARE(form.lst_rank.rows[rank - 1], QString::number(rank));
    QCOMPARE(form.lbl_Winner, winner);
    QCOMPARE(form.lbl_LongWord, longWord);
}

void TestRecordsForms::oneSelectedRowAcrossTheLists_data()
{
    QTest::addColumn<int>("list"); // 0 rank, 1 name, 2 score, 3 date
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("row");

    QTest::newRow("rank, first row") << 0 << -1 << 0;
    QTest::newRow("name, row 4") << 1 << -1 << 3;
    QTest::newRow("score, last row") << 2 << 2 << 9;
    QTest::newRow("date, row 6 after row 2") << 3 << 1 << 5;
    // Clearing the selection in one list has to clear it in the other three as well.
    QTest::newRow("name, no row") << 1 << 4 << -1;
}

void TestRecordsForms::oneSelectedRowAcrossTheLists()
{
    QFETCH(int, list);
    QFETCH(int, before);
    QFETCH(int, row);

    const Records records;
    HighScoresForm form(records);
    // The order must match both the list column and the cases of the switch below.
    HighScoresForm::ListBox *lists[] = {&form.lst_rank, &form.lst_Name, &form.lst_Score, &form.lst_Date};
    if (before >= 0) {
        // The earlier selection goes through a handler too, so all four lists start from the same
        // row.
        form.lst_rank.ListIndex = before;
        form.lst_rank_Click();
    }
    // Set before the handler is called: handlers take no argument, so the row has to come from the
    // list itself.
    lists[list]->ListIndex = row;
    switch (list) {
    case 0: form.lst_rank_Click(); break;
    case 1: form.lst_Name_Click(); break;
    case 2: form.lst_Score_Click(); break;
    default: form.lst_Date_Click(); break;
    }
    // For the row "date, row 6 after row 2", every index goes from 1 to 5.
    for (const auto *l : lists)
        QCOMPARE(l->ListIndex, row);
}

void TestRecordsForms::formLoad_data()
{
    QTest::addColumn<float>("minutes");
    QTest::addColumn<bool>("closeLinks");
    QTest::addColumn<bool>("multiLetters");
    QTest::addColumn<float>("storedMinutes");

    QTest::newRow("0 minutes (an empty file): 3 Minutes") << 0.0f << false << false << 3.0f;
    QTest::newRow("3 minutes, Close Link, Single") << 3.0f << true << false << 3.0f;
    QTest::newRow("5 minutes, Far Link, Mutli") << 5.0f << false << true << 5.0f;
    QTest::newRow("2.5 minutes: 3 Minutes") << 2.5f << true << true << 3.0f;
    // Nothing is rounded to the nearest choice: 4.9 becomes 3, and in these rows only 5 itself
    // selects 5 Minutes.
    QTest::newRow("4.9 minutes: 3 Minutes") << 4.9f << false << false << 3.0f;
}

void TestRecordsForms::formLoad()
{
    QFETCH(float, minutes);
    QFETCH(bool, closeLinks);
    QFETCH(bool, multiLetters);
    QFETCH(float, storedMinutes);

    Records records;
    records.GameMinutes = minutes;
    records.CloseLinks = closeLinks;
    records.MultiLetters = multiLetters;
    GameOptionsForm form(records, {});
    // Loading happens within Show(), so the results can be checked at once.
    form.Show();

    QVERIFY(form.loaded);
    QVERIFY(form.visible);
    // The choice is also written back: a record of 0 or 2.5 minutes holds 3 after loading.
    QCOMPARE(records.GameMinutes, storedMinutes);
    QCOMPARE(form.isSelected(GameOptionsForm::Opt_5Min), storedMinutes == 5);
    QCOMPARE(form.isSelected(GameOptionsForm::opt_3Min), storedMinutes == 3);
    QCOMPARE(form.isSelected(GameOptionsForm::Opt_CloseLink), closeLinks);
    QCOMPARE(form.isSelected(GameOptionsForm::Opt_FarLink), !closeLinks);
    QCOMPARE(form.isSelected(GameOptionsForm::Opt_MultiOn), multiLetters);
    QCOMPARE(form.isSelected(GameOptionsForm::Opt_MultiOff), !multiLetters);
    // Loading must leave these two settings as they were; only the minutes may be changed.
    QCOMPARE(records.CloseLinks, closeLinks);
    QCOMPARE(records.MultiLetters, multiLetters);
}

void TestRecordsForms::clickStoresAtOnce_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<float>("minutes");
    QTest::addColumn<bool>("closeLinks");
    QTest::addColumn<bool>("multiLetters");

    // From 3 minutes, Close Link, Single.
    QTest::newRow("3 Minutes") << int(GameOptionsForm::opt_3Min) << 3.0f << true << false;
    QTest::newRow("5 Minutes") << int(GameOptionsForm::Opt_5Min) << 5.0f << true << false;
    // This is already the chosen option, and clicking it again must not toggle the setting.
    QTest::newRow("Close Link") << int(GameOptionsForm::Opt_CloseLink) << 3.0f << true << false;
    QTest::newRow("Far Link") << int(GameOptionsForm::Opt_FarLink) << 3.0f << false << false;
    QTest::newRow("Single") << int(GameOptionsForm::Opt_MultiOff) << 3.0f << true << false;
    QTest::newRow("Mutli") << int(GameOptionsForm::Opt_MultiOn) << 3.0f << true << true;
}

void TestRecordsForms::clickStoresAtOnce()
{
    QFETCH(int, button);
    QFETCH(float, minutes);
    QFETCH(bool, closeLinks);
    QFETCH(bool, multiLetters);

    // MultiLetters keeps its default, which the rows take to be false.
    Records records;
    records.GameMinutes = 3;
    records.CloseLinks = true;
    int newGames = 0;
    GameOptionsForm form(records, [&] { ++newGames; });
    form.Show();
    const auto b = GameOptionsForm::Button(button);
    form.click(b);

    QCOMPARE(records.GameMinutes, minutes);
    QCOMPARE(records.CloseLinks, closeLinks);
    QCOMPARE(records.MultiLetters, multiLetters);
    QVERIFY(form.isSelected(b));
    // Flipping the lowest bit gives the other button of a pair: 2 becomes 3 and 3 becomes 2. This
    // holds only while each pair in the enum starts at an even number.
    QVERIFY(!form.isSelected(GameOptionsForm::Button(button ^ 1)));
    // Choosing an option neither starts a game nor hides the window; that is left to the start
    // button.
    QCOMPARE(newGames, 0);
    QVERIFY(form.visible);
}

using Handler = void (GameOptionsForm::*)();
Q_DECLARE_METATYPE(Handler)

void TestRecordsForms::namedHandlersClickTheirButton_data()
{
    QTest::addColumn<Handler>("handler");
    QTest::addColumn<int>("button");
    QTest::newRow("opt_3Min_Click") << &GameOptionsForm::opt_3Min_Click << int(GameOptionsForm::opt_3Min);
    QTest::newRow("Opt_5Min_Click") << &GameOptionsForm::Opt_5Min_Click << int(GameOptionsForm::Opt_5Min);
    QTest::newRow("Opt_CloseLink_Click") << &GameOptionsForm::Opt_CloseLink_Click << int(GameOptionsForm::Opt_CloseLink);
    QTest::newRow("Opt_FarLink_Click") << &GameOptionsForm::Opt_FarLink_Click << int(GameOptionsForm::Opt_FarLink);
    QTest::newRow("Opt_MultiOn_Click") << &GameOptionsForm::Opt_MultiOn_Click << int(GameOptionsForm::Opt_MultiOn);
    QTest::newRow("Opt_MultiOff_Click") << &GameOptionsForm::Opt_MultiOff_Click << int(GameOptionsForm::Opt_MultiOff);
}

// Each handler does what the click of its own button does, from both values
// of its setting: the one rule, under the button's name.
void TestRecordsForms::namedHandlersClickTheirButton()
{
    QFETCH(Handler, handler);
    QFETCH(int, button);
    // The two starting states are opposites, 3 minutes with close links and single letters, then 5
    // with far links and multiple letters. Each button is therefore clicked once while chosen and
    // once while not.
    for (const bool flipped : {false, true}) {
        Records start;
        start.GameMinutes = flipped ? 5 : 3;
        start.CloseLinks = !flipped;
        start.MultiLetters = flipped;
        // Separate copies, so what one form writes cannot reach the other.
        Records viaHandler = start, viaClick = start;
        GameOptionsForm named(viaHandler, {}), clicked(viaClick, {});
        named.Show();
        clicked.Show();
        (named.*handler)();
        clicked.click(GameOptionsForm::Button(button));
        // Whole records are compared, so a handler that also changed some other setting would show
        // up.
        QVERIFY(viaHandler == viaClick);
        for (int b = 0; b < GameOptionsForm::ButtonCount; ++b)
            QCOMPARE(named.isSelected(GameOptionsForm::Button(b)), clicked.isSelected(GameOptionsForm::Button(b)));
        QVERIFY(named.isSelected(GameOptionsForm::Button(button)));
    }
}

void TestRecordsForms::loadsOnFirstShowingOnly()
{
    Records records;
    records.GameMinutes = 5;
    GameOptionsForm form(records, {});
    form.Show();
    form.click(GameOptionsForm::opt_3Min);
    // This form was given an empty callback, so the handler has to cope with having no new game to
    // run.
    form.cmd_StartNewGame_Click();
    // A value that the window did not write must not reselect anything.
    records.GameMinutes = 5;
    // The selection stands at 3 while the record says 5, so a second load would show itself by
    // selecting 5 Minutes.
    form.Show();
    QVERIFY(form.isSelected(GameOptionsForm::opt_3Min));
    QVERIFY(!form.isSelected(GameOptionsForm::Opt_5Min));
    // Nor does showing write anything: storing the selected 3 Minutes again would have replaced
    // the 5.
    QCOMPARE(records.GameMinutes, 5.0f);
}

void TestRecordsForms::startNewGameHidesAndRunsNewGame()
{
    Records records;
    // Starts as true, so the last check fails unless the callback runs and finds the window
    // hidden.
    bool visibleDuringNewGame = true;
    int newGames = 0;
    // The callback is built before the form exists, so it reaches the form through this pointer,
    // which must be set before the button is clicked.
    GameOptionsForm *self = nullptr;
    GameOptionsForm form(records, [&] {
        ++newGames;
        visibleDuringNewGame = self->visible;
    });
    self = &form;
    form.Show();
    form.cmd_StartNewGame_Click();
    QCOMPARE(newGames, 1);
    QVERIFY(!form.visible);
    // The window is hidden first and the new game runs second, so the game never starts with the
    // options still showing.
    QVERIFY(!visibleDuringNewGame);
}

// Creates only a QCoreApplication, so the tests need no display; the forms under test use no
// widgets.
QTEST_GUILESS_MAIN(TestRecordsForms)
#include "tst_recordsforms.moc"
