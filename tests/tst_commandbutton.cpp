// The key rule of every command button, in every window that has one: Return
// and the keypad's Enter press the focused button, as the space bar does;
// with another modifier they are another key and press nothing; and no button
// takes on a default button's look for it. A button greyed without a state
// change acts and looks as a disabled one.
#include "accessibleevents.h"
#include "info/aboutbox.h"
#include "info/moreinfowindow.h"
#include "mainwindowfixture.h"
#include "platform/commandbutton.h"
#include "records/gameoptionsform.h"
#include "records/gameoptionswindow.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class TestCommandButton : public MainWindowFixture
{
    Q_OBJECT

private slots:
    void cleanup();
    void keysPressTheFocusedButton_data();
    void keysPressTheFocusedButton();
    void unavailableActsAsDisabled();
    void overlappingButtonsShowWhatTheyDraw();
};

void TestCommandButton::cleanup()
{
    closeWindow();
}

void TestCommandButton::keysPressTheFocusedButton_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("pressed");

    const QList<QPair<const char *, const char *>> buttons = {
        {"about", "cmd_MoreInfo"}, {"about", "cmd_close"}, {"options", "cmd_StartNewGame"},
        {"main", "cmd_Letter(7)"}, {"main", "cmd_clear"},  {"main", "cmd_enter"},
    };
    for (const auto &[window, button] : buttons) {
        QTest::addRow("%s, space", button) << window << button << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
        QTest::addRow("%s, Return", button) << window << button << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        QTest::addRow("%s, keypad Enter", button)
            << window << button << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        // A dialog's default button answers Return with any modifier, as Qt
        // has it: Start New Game is left out here.
        if (qstrcmp(window, "options") != 0)
            QTest::addRow("%s, Shift+Return", button)
                << window << button << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false;
    }
}

void TestCommandButton::keysPressTheFocusedButton()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, pressed);

    Records records;
    int newGames = 0;
    std::unique_ptr<GameOptionsForm> options;
    std::unique_ptr<QWidget> dialog;
    QWidget *top = nullptr;
    if (window == QLatin1String("about")) {
        dialog = std::make_unique<AboutBox>(nullptr, [](MemoryStatus &status) {
            status.dwMemoryLoad = 10;
            status.dwTotalPhys = 1 << 20;
        });
    } else if (window == QLatin1String("options")) {
        options = std::make_unique<GameOptionsForm>(records, [&] { ++newGames; });
        options->Show();
        dialog = std::make_unique<GameOptionsWindow>(*options);
    } else {
        QVERIFY(openWindow());
        f->game->mnu_NewGame_Click();
        f->alphabetBoard();
        // A word under way for Clear, a whole one for Enter Word.
        if (button == QLatin1String("cmd_clear"))
            f->click(7);
        else if (button == QLatin1String("cmd_enter"))
            for (int c : {0, 1, 2})
                f->click(c);
        render();
        top = this->window.get();
    }
    if (dialog) {
        top = dialog.get();
        top->show();
        QVERIFY(QTest::qWaitForWindowExposed(top));
    }

    auto *target = top->findChild<QPushButton *>(button);
    QVERIFY(target);
    target->setFocus(Qt::TabFocusReason);
    QVERIFY(target->hasFocus());
    QSignalSpy clicks(target, &QAbstractButton::clicked);
    bool moreInfoOpened = false;
    QTimer::singleShot(0, top, [&moreInfoOpened] {
        if (auto *modal = qobject_cast<MoreInfoWindow *>(QApplication::activeModalWidget())) {
            moreInfoOpened = true;
            modal->close();
        }
    });
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCoreApplication::processEvents();

    QCOMPARE(clicks.size(), pressed ? 1 : 0);
    // And the click did its work in its window.
    if (button == QLatin1String("cmd_MoreInfo")) {
        QCOMPARE(moreInfoOpened, pressed);
        QVERIFY(top->isVisible());
    } else if (button == QLatin1String("cmd_close")) {
        QCOMPARE(top->isVisible(), !pressed);
    } else if (button == QLatin1String("cmd_StartNewGame")) {
        QCOMPARE(newGames, pressed ? 1 : 0);
        QCOMPARE(top->isVisible(), !pressed);
    } else if (button == QLatin1String("cmd_Letter(7)")) {
        QCOMPARE(f->game->txt_word, pressed ? QStringLiteral("H") : QString());
        // The letter's press hands the focus back to Enter Word.
        if (pressed)
            QTRY_VERIFY(child<QPushButton>("cmd_enter")->hasFocus());
    } else if (button == QLatin1String("cmd_clear")) {
        QCOMPARE(f->game->txt_word, pressed ? QString() : QStringLiteral("H"));
        QCOMPARE(f->game->LastLetter, pressed ? -1.0f : 7.0f);
    } else {
        QCOMPARE(f->game->lst_words.items, pressed ? QStringList{"ABC"} : QStringList());
    }
    if (f)
        QCOMPARE(f->rt.beeps, 0);
    // Start New Game is the options window's default button by design; no
    // other button becomes one.
    for (const QPushButton *b : top->findChildren<QPushButton *>()) {
        if (b->objectName() != QLatin1String("cmd_StartNewGame"))
            QVERIFY2(!b->isDefault() && !b->autoDefault(), qPrintable(b->objectName()));
    }
}

// Greyed without a state change sent: drawn as a disabled button, deaf to
// clicks, keys and Tab, read as disabled by a screen reader, and the focus
// leaves it as it leaves a button disabled.
void TestCommandButton::unavailableActsAsDisabled()
{
    QWidget window;
    auto *before = new QPushButton(QStringLiteral("Before"), &window);
    auto *greyed = new CommandButton(QStringLiteral("G"), &window);
    auto *disabled = new CommandButton(QStringLiteral("G"), &window);
    auto *after = new QPushButton(QStringLiteral("After"), &window);
    greyed->setDescriber([] { return QStringLiteral("Used"); });
    before->setGeometry(0, 0, 40, 30);
    greyed->setGeometry(40, 0, 40, 30);
    disabled->setGeometry(80, 0, 40, 30);
    after->setGeometry(120, 0, 40, 30);
    disabled->setEnabled(false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(greyed, &QAbstractButton::clicked);
    greyed->setFocus(Qt::TabFocusReason);
    QVERIFY(greyed->hasFocus());

    AccessibleEvents sent;
    greyed->setAvailable(false);
    QCoreApplication::processEvents();
    QCOMPARE(sent.count(QAccessible::StateChanged), 0);
    QVERIFY(!greyed->isAvailable());
    QVERIFY(!greyed->hasFocus());
    QVERIFY(QAccessible::queryAccessibleInterface(greyed)->state().disabled);
    QCOMPARE(greyed->grab().toImage(), disabled->grab().toImage());

    QTest::mouseClick(greyed, Qt::LeftButton);
    before->setFocus(Qt::TabFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), after);
    greyed->setFocus();
    QTest::keyClick(greyed, Qt::Key_Space);
    QCOMPARE(clicked.count(), 0);

    greyed->setAvailable(true);
    QCOMPARE(sent.count(QAccessible::StateChanged), 0);
    QVERIFY(!QAccessible::queryAccessibleInterface(greyed)->state().disabled);
    before->setFocus(Qt::TabFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), greyed);
    QTest::mouseClick(greyed, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

// Buttons laid edge over edge, as the letter cells are, repaint the strips
// they share when one of them is hovered, pressed and let go: what the window
// shows after each step is what a fresh drawing of the whole window shows,
// greyed button and focus frame included.
void TestCommandButton::overlappingButtonsShowWhatTheyDraw()
{
    QWidget window;
    window.setFixedSize(3 * 56 + 1, 2 * 48 + 1);
    QList<CommandButton *> cells;
    for (int i = 0; i < 6; ++i) {
        auto *cell = new CommandButton(QString(QChar(u'A' + i)), &window);
        cell->setGeometry(56 * (i % 3), 48 * (i / 3), 57, 49);
        cells << cell;
    }
    cells[1]->setAvailable(false);
    cells[5]->setFocus(Qt::TabFocusReason);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The offscreen platform grabs a window from what was painted into it.
    const auto shown = [&window] {
        QCoreApplication::processEvents();
        return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const auto drawn = [&window] { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    QCOMPARE(shown(), drawn());
    for (CommandButton *cell : std::as_const(cells)) {
        const QPoint centre = cell->rect().center();
        QTest::mouseMove(cell, centre);
        QCOMPARE(shown(), drawn());
        QTest::mousePress(cell, Qt::LeftButton, {}, centre);
        QCOMPARE(shown(), drawn());
        QTest::mouseRelease(cell, Qt::LeftButton, {}, centre);
        QCOMPARE(shown(), drawn());
    }
    QTest::mouseMove(&window, QPoint(window.width() - 1, window.height() - 1));
    QCOMPARE(shown(), drawn());
}

QTEST_MAIN(TestCommandButton)
#include "tst_commandbutton.moc"
