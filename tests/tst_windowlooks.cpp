// How every window looks whatever the desktop: each caption whole and clear
// of the others with the fonts installed (the suite also runs with DejaVu
// only), after a theme has replaced the application's fonts, and every text
// readable on light and dark palettes; the suite runs in each shipped language
// too, with the access keys of each menu and window unique in it.
#include "app/composition.h"
#include "core/mainwindow.h"
#include "gamefixture.h"
#include "inlanguage.h"
#include "info/aboutbox.h"
#include "info/howtowindow.h"
#include "info/moreinfowindow.h"
#include "platform/classicfonts.h"
#include "platform/commandbutton.h"
#include "records/gameoptionsform.h"
#include "records/gameoptionswindow.h"
#include "records/highscoresform.h"
#include "records/highscoreswindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

#include <cmath>
#include <memory>

namespace {

// Everything one window needs to live.
struct WindowUnderTest
{
    // Members are destroyed in reverse order, so the window, declared last, goes first, while the
    // game, records and forms it was built on still exist. Keep it last.
    std::unique_ptr<GameFixture> game;
    Records records;
    std::unique_ptr<GameOptionsForm> options;
    std::shared_ptr<HighScoresForm> scores;
    std::unique_ptr<QWidget> window;
};

std::unique_ptr<WindowUnderTest> makeWindow(const QString &name)
{
    auto w = std::make_unique<WindowUnderTest>();
    if (name == QLatin1String("main")) {
        w->game = std::make_unique<GameFixture>();
        std::unique_ptr<MainWindow> composed = composeMainWindow(*w->game->game);
        MainWindow *main = composed.get();
        w->window = std::move(composed);
        w->game->game->Form_Initialize();
        // Texts in the word box and the list, to be seen.
        w->game->game->txt_word = QStringLiteral("QUIZ");
        w->game->game->lst_words.items = {QStringLiteral("WORDS")};
        main->render();
    } else if (name == QLatin1String("options")) {
        w->options = std::make_unique<GameOptionsForm>(w->records, [] {});
        w->options->Show();
        w->window = std::make_unique<GameOptionsWindow>(*w->options);
    } else if (name == QLatin1String("scores")) {
        w->scores = std::make_shared<HighScoresForm>(w->records);
        w->window = std::make_unique<HighScoresWindow>(w->scores);
    } else if (name == QLatin1String("about")) {
        // The widest figure a machine of up to 95 GiB shows.
        w->window = std::make_unique<AboutBox>(nullptr, [](MemoryStatus &status) {
            status.dwMemoryLoad = 100;
            status.dwTotalPhys = quint64(99'999'999) * 1024;
        });
    } else if (name == QLatin1String("howto")) {
        w->window = std::make_unique<HowToWindow>();
    } else if (name == QLatin1String("moreinfo")) {
        w->window = std::make_unique<MoreInfoWindow>();
    }
    return w;
}

// The ampersand that marks a button's shortcut key is not drawn, so it must not be measured
// either. Kinds of widget not handled here give an empty string, which the callers take as having
// no caption.
QString captionOf(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return QString(button->text()).remove(QLatin1Char('&'));
    if (const auto *box = qobject_cast<const QGroupBox *>(w))
        return box->title();
    return {};
}

// Where a button's style puts its caption.
QRect buttonTextRoom(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = captionOf(button);
    // A radio button's contents begin beside its circle, while a push button's lie inside its
    // frame, so each needs its own element to give the room that is really left for text.
    const QStyle::SubElement room = qobject_cast<const QRadioButton *>(button) ? QStyle::SE_RadioButtonContents
                                                                                : QStyle::SE_PushButtonContents;
    return button->style()->subElementRect(room, &option, button);
}

// The rectangle a caption's text takes, in the window's coordinates.
QRect textRect(const QWidget *w, const QWidget *window)
{
    const QFontMetrics fm = w->fontMetrics();
    const QString text = captionOf(w);
    QRect local = w->rect();
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        // The alignment places the text inside the label as it is drawn, so the result covers the
        // text and not the whole label. Text too large for the label gives a rectangle that
        // reaches beyond it, which is how checkCaptions notices it running into a neighbour.
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        local = fm.boundingRect(label->contentsRect(), flags, text);
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
        const Qt::Alignment align = qobject_cast<const QRadioButton *>(w) ? Qt::AlignLeft | Qt::AlignVCenter
                                                                          : Qt::AlignCenter;
        local = w->style()->itemTextRect(fm, buttonTextRoom(button), align, true, text);
    }
    return QRect(w->mapTo(window, local.topLeft()), local.size());
}

// Why the caption does not show whole, or nothing when it does.
QString cutCaption(const QWidget *w)
{
    // Fractional metrics, so that a caption too wide by part of a pixel is not rounded into
    // fitting.
    const QFontMetricsF fm(w->font());
    const QString text = captionOf(w);
    if (text.isEmpty())
        return {};
    // The family comes from QFontInfo, which tells the font really used and not the one asked for,
    // so that a failure shows which substitute was too wide.
    const QString why = QStringLiteral("%1 \"%2\" in %3 pt %4: ")
                            .arg(w->objectName(), text)
                            .arg(w->font().pointSizeF())
                            .arg(QFontInfo(w->font()).family());
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            const QRectF used = fm.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, text);
            // One leading, the gap between lines, is taken off the height first, so a label short
            // by no more than that spacing still counts as whole.
            if (used.width() > room.width() || used.height() - fm.leading() > room.height())
                return why + QStringLiteral("wraps to %1 x %2 in %3 x %4")
                                 .arg(used.width()).arg(used.height()).arg(room.width()).arg(room.height());
            return {};
        }
        // The height is that of the font, ascent and descent together, and not of the letters in
        // this caption, so a label must have room for descenders even where its text has none.
        if (fm.horizontalAdvance(text) > room.width() || fm.height() > room.height())
            return why + QStringLiteral("%1 wide in %2").arg(fm.horizontalAdvance(text)).arg(room.width());
        return {};
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
        const QRect room = buttonTextRoom(button);
        if (fm.horizontalAdvance(text) > room.width() || fm.height() > room.height())
            return why + QStringLiteral("%1 wide in %2").arg(fm.horizontalAdvance(text)).arg(room.width());
        return {};
    }
    if (const auto *box = qobject_cast<const QGroupBox *>(w)) {
        // The frame's smallest size holds its title.
        if (box->minimumSizeHint().width() > box->width())
            return why + QStringLiteral("needs %1 of %2").arg(box->minimumSizeHint().width()).arg(box->width());
    }
    return {};
}

// Walks up from b's parent, so a widget is not its own ancestor, and stops at a widget without a
// parent.
bool isAncestor(const QWidget *a, const QWidget *b)
{
    for (const QWidget *p = b->parentWidget(); p; p = p->parentWidget())
        if (p == a)
            return true;
    return false;
}

// Every caption whole, and no label's text over another control or its text.
void checkCaptions(const QWidget *window)
{
    const QList<QWidget *> all = window->findChildren<QWidget *>();
    int checked = 0;
    for (const QWidget *w : all) {
        // isVisibleTo asks whether the widget would show when the window does, which leaves out
        // controls hidden on purpose.
        if (!w->isVisibleTo(window) || captionOf(w).isEmpty())
            continue;
        ++checked;
        const QString cut = cutCaption(w);
        // A failed check returns from this helper only: the test is marked as failed, but its
        // caller goes on.
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
        if (!qobject_cast<const QLabel *>(w))
            continue;
        const QRect text = textRect(w, window);
        for (const QWidget *other : all) {
            // Only siblings are compared. A label lies over its own container by design, and a
            // separate window has no fixed place relative to this one.
            if (other == w || !other->isVisibleTo(window) || other->isWindow() || isAncestor(other, w)
                || isAncestor(w, other) || other->parentWidget() != w->parentWidget())
                continue;
            // Two labels may overlap at their empty margins without harm, so a label with a
            // caption counts by its text alone. Any other control, or a label without text, counts
            // with its whole rectangle.
            const bool textOnly = qobject_cast<const QLabel *>(other) && !captionOf(other).isEmpty();
            const QRect occupied = textOnly ? textRect(other, window)
                                            : QRect(other->mapTo(window, QPoint(0, 0)), other->size());
            QVERIFY2(!text.intersects(occupied),
                     qPrintable(QStringLiteral("%1 over %2").arg(w->objectName(), other->objectName())));
        }
    }
    // Without this, a window that shows no caption at all would pass unchecked.
    QVERIFY(checked > 0);
}

// Each hand-broken line stays one line; where nothing scrolls, all show.
void checkTextBoxLines(const QWidget *window)
{
    const QList<QPlainTextEdit *> boxes = window->findChildren<QPlainTextEdit *>();
    // A mismatch returns here, before first() could be called on an empty list.
    QCOMPARE(boxes.size(), 1);
    const QPlainTextEdit *box = boxes.first();
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next()) {
        // Lays out the block too, where it lies out of sight.
        box->document()->documentLayout()->blockBoundingRect(b);
        // A block is the text between two line breaks, so more than one layout line means that the
        // box was too narrow and wrapped it.
        QVERIFY2(b.layout()->lineCount() == 1,
                 qPrintable(QStringLiteral("wraps in %1 pt %2: %3")
                                .arg(box->font().pointSizeF())
                                .arg(QFontInfo(box->font()).family(), b.text())));
    }
    // With the scroll bar switched off, text below the edge could not be reached. A maximum of 0
    // means that there is nothing to scroll to.
    if (box->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        QCOMPARE(box->verticalScrollBar()->maximum(), 0);
}

// Relative luminance from 0 for black to 1 for white; the three weights add up to 1. Each channel
// is first turned from its sRGB value into linear light: 128 of 255 becomes about 0.216, not 0.5.
// Alpha is ignored.
double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// The order of the two colours does not matter. The result runs from 1 for equal colours to 1.05 /
// 0.05 = 21 for white on black, and the 0.05 also keeps black from causing a division by zero.
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The most common colour of an area.
QRgb commonColour(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    const QRect r = area.intersected(image.rect());
    // Alpha is forced to opaque, so pixels that differ only in it are counted as one colour. An
    // area outside the image leaves the table empty, and the result is then 0.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    QRgb common = 0;
    int most = -1;
    // On a tie the colour met first stays, and QHash promises no order, so the result is only
    // definite where one colour clearly prevails.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            common = it.key();
        }
    return common;
}

// The contrast to a background of the pixel in an area that stands out from
// it most.
double contrastTo(const QImage &image, const QRect &area, QRgb background)
{
    // 1 is the contrast of a colour with itself. An area that is empty or outside the image
    // therefore gives 1 and fails the limits of both palette tests.
    double best = 1;
    const QRect r = area.intersected(image.rect());
    // The best pixel counts, not the average: smoothed edges of letters blend into the background,
    // and only the core of a stroke has the text's full colour.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            best = std::max(best, contrast(background, image.pixel(x, y) | 0xFF000000u));
    return best;
}

// The contrast of the text drawn in an area: the background is its most
// common colour, the text the pixel that stands out from it most.
double renderedContrast(const QImage &image, const QRect &area)
{
    return contrastTo(image, area, commonColour(image, area));
}

QRect inWindow(const QWidget *w, const QRect &local, const QWidget *window)
{
    return QRect(w->mapTo(window, local.topLeft()), local.size());
}

// The areas where the window shows text, by name, in its coordinates.
QList<QPair<QString, QRect>> textAreas(const QWidget *window)
{
    QList<QPair<QString, QRect>> areas;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        const auto *command = qobject_cast<const CommandButton *>(w);
        if (!w->isVisibleTo(window) || !w->isEnabled() || (command && !command->isAvailable()))
            continue;
        const QFontMetrics fm = w->fontMetrics();
        if (qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w)) {
            if (!captionOf(w).trimmed().isEmpty())
                areas.append({w->objectName(), textRect(w, window)});
        } else if (const auto *edit = qobject_cast<const QLineEdit *>(w)) {
            const QRect local = w->style()->itemTextRect(fm, edit->contentsRect().adjusted(3, 2, -3, -2),
                                                         Qt::AlignLeft | Qt::AlignVCenter, true, edit->text());
            areas.append({w->objectName(), QRect(w->mapTo(window, local.topLeft()), local.size())});
        } else if (const auto *list = qobject_cast<const QListWidget *>(w)) {
            if (list->count() == 0)
                continue;
            const QRect row = list->visualItemRect(list->item(0));
            areas.append({w->objectName(), QRect(list->viewport()->mapTo(window, row.topLeft()), row.size())});
        } else if (const auto *box = qobject_cast<const QPlainTextEdit *>(w)) {
            const QRect line = box->cursorRect(QTextCursor(box->document()->begin()));
            const int width = fm.horizontalAdvance(box->document()->begin().text());
            areas.append({w->objectName(),
                          QRect(box->viewport()->mapTo(window, line.topLeft()), QSize(width, line.height()))});
        }
    }
    return areas;
}

QPalette schemePalette(const QStringList &colours)
{
    // In the order of the roles, as colour scheme files list them.
    QPalette p;
    // The position in the list is the number of the role: entry 0 is WindowText, 9 is Base and 10
    // is Window. Leaving out an entry would shift every role after it.
    for (int role = 0; role < colours.size(); ++role)
        p.setColor(QPalette::ColorRole(role), QColor(colours.at(role)));
    return p;
}

// The colours of greyed text, in every colour group's disabled state.
void setDisabledText(QPalette &p, const char *colour)
{
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(colour));
}

QPalette darkerPalette()
{
    // qt6ct's "darker" scheme.
    QPalette p = schemePalette({"#ffffff", "#424245", "#979797", "#5e5c5b", "#302f2e", "#4a4947", "#ffffff",
                                "#ffffff", "#ffffff", "#3d3d3d", "#222020", "#e7e4e0", "#12608a", "#f9f9f9",
                                "#0986d3", "#a70b06", "#5c5b5a", "#ffffff", "#3f3f36", "#ffffff", "#80ffffff"});
    // This must come after schemePalette, whose setColor without a group writes the disabled
    // colours as well.
    setDisabledText(p, "#808080");
    return p;
}

QPalette adwaitaDarkPalette()
{
    // What the GTK platform theme reads from Adwaita-dark.
    QPalette p = darkerPalette();
    // Roles not listed here keep the colours of the darker scheme. The loop overwrites the
    // disabled group too, so the greyed text has to be set again after it. Its colour follows from
    // the window's 0x35 and the text's 0xee, whose mean of 145.5 gives 0x91.
    for (auto [role, colour] : {std::pair{QPalette::Window, "#353535"}, {QPalette::WindowText, "#eeeeec"},
                                {QPalette::Base, "#2d2d2d"}, {QPalette::AlternateBase, "#323232"},
                                {QPalette::Text, "#ffffff"}, {QPalette::Button, "#373737"},
                                {QPalette::ButtonText, "#eeeeec"}, {QPalette::Highlight, "#15539e"}})
        p.setColor(role, QColor(colour));
    // Insensitive text: the text and the window colour mixed half and half.
    setDisabledText(p, "#919190");
    return p;
}

// These names select the branches of makeWindow and also serve as the names of the test rows.
const QStringList windowNames = {"main", "options", "scores", "about", "howto", "moreinfo"};

const QList<QPair<const char *, QPalette>> &palettes()
{
    // Built on the first call and not at start-up, because the style can only be asked for once
    // the application object exists.
    static const QList<QPair<const char *, QPalette>> all = {
        {"light", QApplication::style()->standardPalette()},
        {"qt6ct darker", darkerPalette()},
        {"Adwaita-dark", adwaitaDarkPalette()},
    };
    return all;
}

// The kinds of control a platform theme gives fonts of their own.
const char *const themedKinds[] = {"QPushButton", "QRadioButton", "QLabel", "QGroupBox", "QAbstractItemView",
                                   "QLineEdit", "QPlainTextEdit", "QMenuBar", "QMenu"};

// The access key of each caption, and the captions that share one.
QString sharedAccessKeys(const QStringList &captions)
{
    QHash<QChar, QString> holder;
    QStringList shared;
    for (const QString &caption : captions) {
        const int amp = QString(caption).replace(QLatin1String("&&"), QLatin1String("__")).indexOf(QLatin1Char('&'));
        if (amp < 0 || amp + 1 >= caption.size())
            continue;
        const QChar key = caption.at(amp + 1).toLower();
        if (holder.contains(key))
            shared << holder.value(key) + QLatin1Char('/') + caption;
        holder.insert(key, caption);
    }
    return shared.join(QLatin1String(", "));
}

} // namespace

class TestWindowLooks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void captionsShowWhole_data();
    void captionsShowWhole();
    void textsReadableOnEveryPalette_data();
    void textsReadableOnEveryPalette();
    void controlsStandOutOnEveryPalette_data();
    void controlsStandOutOnEveryPalette();
    void fontsStayWhenAThemeReplacesThem_data();
    void fontsStayWhenAThemeReplacesThem();
    void designFontsNameTheFamilyTheyGet_data();
    void designFontsNameTheFamilyTheyGet();
    void installedFamilyChosenFirst_data();
    void installedFamilyChosenFirst();
    void unshapedTextsDrawAsShaped();
    void fittingKeepsTheStyleStrategy();
    void accessKeysUnique_data();
    void accessKeysUnique();

private:
    std::unique_ptr<InLanguage> m_language;
    QFont m_appFont;
    QPalette m_appPalette;
    // Tells cleanup that the fonts were replaced, so the other rows are spared resetting them.
    bool m_themed = false;
};

void TestWindowLooks::initTestCase()
{
    if (const QString language = InLanguage::fromEnvironment(); !language.isEmpty()) {
        m_language = std::make_unique<InLanguage>(language);
        QVERIFY(m_language->ok());
    }
    m_appFont = QApplication::font();
    m_appPalette = QApplication::palette();
    // The run with a set of fonts of its own names the one it must get.
    const QString expected = qEnvironmentVariable("SPELLART_EXPECTED_SANS");
    if (!expected.isEmpty())
        QCOMPARE(QFontInfo(ClassicFonts::sansSerif()).family(), expected);
    qInfo("sans-serif: %s", qPrintable(QFontInfo(ClassicFonts::sansSerif()).family()));
}

// Runs after every row, also after a failed one, when the row's window is already destroyed.
void TestWindowLooks::cleanup()
{
    QApplication::setPalette(m_appPalette);
    if (m_themed) {
        QApplication::setFont(m_appFont);
        for (const char *kind : themedKinds)
            QApplication::setFont(m_appFont, kind);
        m_themed = false;
    }
}

void TestWindowLooks::captionsShowWhole_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : windowNames)
        QTest::newRow(qPrintable(name)) << name;
}

void TestWindowLooks::captionsShowWhole()
{
    QFETCH(QString, name);
    const auto w = makeWindow(name);
    w->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->window.get()));
    // The two text windows are judged by the lines of their one text box, the others by their
    // captions; each helper fails on a window that has nothing of its kind.
    if (name == QLatin1String("howto") || name == QLatin1String("moreinfo"))
        checkTextBoxLines(w->window.get());
    else
        checkCaptions(w->window.get());
}

void TestWindowLooks::textsReadableOnEveryPalette_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPalette>("palette");
    // Six windows on three palettes make 18 rows.
    for (const auto &[paletteName, palette] : palettes())
        for (const QString &name : windowNames)
            QTest::addRow("%s, %s", qPrintable(name), paletteName) << name << palette;
}

void TestWindowLooks::textsReadableOnEveryPalette()
{
    QFETCH(QString, name);
    QFETCH(QPalette, palette);
    const auto w = makeWindow(name);
    w->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->window.get()));
    // As a theme does it: after the windows exist.
    QApplication::setPalette(palette);
    // Lets the windows handle the palette change before the picture is taken; otherwise it could
    // still show the old colours.
    QCoreApplication::processEvents();
    // The text areas are in the window's coordinates and are used directly as pixel positions,
    // which fits at a device pixel ratio of 1.
    const QImage shot = w->window->grab().toImage();
    const QList<QPair<QString, QRect>> areas = textAreas(w->window.get());
    QVERIFY(!areas.isEmpty());
    QStringList figures;
    double lowest = 100;
    for (const auto &[control, area] : areas) {
        const double ratio = renderedContrast(shot, area);
        lowest = std::min(lowest, ratio);
        figures << QStringLiteral("%1 %2").arg(control).arg(ratio, 0, 'f', 2);
        // The first text below 4.5:1 ends the row, so the summary with all figures is logged only
        // when every text has passed.
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2:1").arg(control).arg(ratio, 0, 'f', 2)));
    }
    qInfo("lowest %.2f:1; %s", lowest, qPrintable(figures.join(QStringLiteral(", "))));
}

void TestWindowLooks::controlsStandOutOnEveryPalette_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPalette>("palette");
    for (const auto &[paletteName, palette] : palettes()) {
        QTest::addRow("option circles, %s", paletteName) << "options" << palette;
        QTest::addRow("used cells, %s", paletteName) << "main" << palette;
    }
}

// What shows a control at all, 3:1 against what it stands on: the circle of
// an option not chosen against the window, the letter of a used cell against
// the cell.
void TestWindowLooks::controlsStandOutOnEveryPalette()
{
    QFETCH(QString, name);
    QFETCH(QPalette, palette);
    const auto w = makeWindow(name);
    QWidget *window = w->window.get();
    if (w->game) {
        // Five cells used by the word, as under Single.
        for (int i = 0; i < 5; ++i)
            w->game->game->cmd_Letter[i].Enabled = false;
        static_cast<MainWindow *>(window)->render();
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
    const QImage shot = window->grab().toImage();
    QStringList figures;
    if (w->options) {
        for (const QRadioButton *button : window->findChildren<QRadioButton *>()) {
            if (button->isChecked())
                continue;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect circle = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
            const QRgb background = commonColour(shot, inWindow(button, button->rect(), window));
            figures << QStringLiteral("%1 %2").arg(button->objectName())
                           .arg(contrastTo(shot, inWindow(button, circle, window), background), 0, 'f', 2);
        }
    } else {
        for (const QPushButton *cell : window->findChildren<QPushButton *>()) {
            const auto *command = qobject_cast<const CommandButton *>(cell);
            if ((command ? command->isAvailable() : cell->isEnabled())
                || !cell->objectName().startsWith(QLatin1String("cmd_Letter")))
                continue;
            figures << QStringLiteral("%1 %2").arg(cell->objectName())
                           .arg(renderedContrast(shot, textRect(cell, window)), 0, 'f', 2);
        }
    }
    QCOMPARE(figures.size(), w->options ? 3 : 5);
    qInfo("%s", qPrintable(figures.join(QStringLiteral(", "))));
    for (const QString &figure : figures)
        QVERIFY2(figure.section(QLatin1Char(' '), -1).toDouble() >= 3.0, qPrintable(figure));
}

void TestWindowLooks::fontsStayWhenAThemeReplacesThem_data()
{
    captionsShowWhole_data();
}

void TestWindowLooks::fontsStayWhenAThemeReplacesThem()
{
    QFETCH(QString, name);
    const auto w = makeWindow(name);
    w->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w->window.get()));
    // A theme's font, larger than the designs', for the application and for
    // each kind of control, as a platform theme sets them after start-up.
    const QFont theme(QStringLiteral("DejaVu Serif"), 12);
    // Set before the first font changes, so that cleanup restores the fonts even when a check
    // further down ends the test early.
    m_themed = true;
    QApplication::setFont(theme);
    for (const char *kind : themedKinds)
        QApplication::setFont(theme, kind);
    QCoreApplication::processEvents();
    if (name == QLatin1String("howto") || name == QLatin1String("moreinfo"))
        checkTextBoxLines(w->window.get());
    else
        checkCaptions(w->window.get());
    // The main window's menu bar keeps the height the window was sized for.
    if (auto *main = qobject_cast<QMainWindow *>(w->window.get())) {
        // The designed area has to keep its exact size. Had the menu bar taken the larger font and
        // grown, its height and the 256 below it would no longer add up to the window's height.
        QCOMPARE(main->centralWidget()->size(), QSize(511, 256));
        QCOMPARE(main->menuBar()->height() + 256, main->height());
        // Its menus are written in the menu bar's font.
        const QFontInfo bar(main->menuBar()->font());
        QList<const QMenu *> menus;
        for (const QAction *action : main->menuBar()->actions())
            menus << action->menu();
        QCOMPARE(menus.size(), 3);
        for (const QMenu *menu : menus) {
            // QFontInfo compares the fonts really drawn with. Two fonts with different requests
            // may still resolve to the same one, and that is what counts here.
            const QFontInfo font(menu->font());
            QVERIFY2(font.family() == bar.family() && font.pixelSize() == bar.pixelSize(),
                     qPrintable(QStringLiteral("%1: %2 %3 px, the bar %4 %5 px")
                                    .arg(menu->objectName(), font.family()).arg(font.pixelSize())
                                    .arg(bar.family()).arg(bar.pixelSize())));
        }
    }
}

// Each design font names one family, the one the font matching gives it: a
// font whose first family is missing is matched by sorting every font on the
// system, for each size and weight, at start-up.
void TestWindowLooks::designFontsNameTheFamilyTheyGet_data()
{
    QTest::addColumn<QFont>("font");
    QTest::newRow("sans-serif") << ClassicFonts::sansSerif();
    QTest::newRow("sans-serif bold") << ClassicFonts::sansSerif(8.25, true);
    QTest::newRow("terminal") << ClassicFonts::terminal();
}

void TestWindowLooks::designFontsNameTheFamilyTheyGet()
{
    QFETCH(QFont, font);
    // Checked first, so that constFirst below has an element to return.
    QCOMPARE(font.families().size(), 1);
    // If the named family were missing, the font matching would supply another, and the two names
    // would differ.
    QCOMPARE(QFontInfo(font).family(), font.families().constFirst());
}

void TestWindowLooks::installedFamilyChosenFirst_data()
{
    // DejaVu Sans and DejaVu Sans Mono are installed in either run.
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<QStringList>("chosen");
    // The lower-case name shows that case is ignored in the search and that the name comes back as
    // it was given. The third family is installed too, but dropped.
    QTest::newRow("after missing ones") << QStringList{"No Such Family", "dejavu sans", "DejaVu Sans Mono"}
                                        << QStringList{"dejavu sans"};
    // The order of the list decides, not that of the installed fonts.
    QTest::newRow("first of two installed") << QStringList{"DejaVu Sans Mono", "DejaVu Sans"}
                                            << QStringList{"DejaVu Sans Mono"};
    QTest::newRow("none installed: all, for the matching")
        << QStringList{"No Such Family", "Nor This One"} << QStringList{"No Such Family", "Nor This One"};
}

void TestWindowLooks::installedFamilyChosenFirst()
{
    QFETCH(QStringList, families);
    QFETCH(QStringList, chosen);
    QCOMPARE(ClassicFonts::installedFirst(families), chosen);
}

// The letter cells are drawn without the shaper, which saves loading their
// face's shaping tables at start-up but would lose its kerning and
// ligatures. A cell shows one letter, where neither applies: each is drawn
// both ways with the fonts installed. (The score's digits could not be
// drawn so: the sans serif faces kern "11".)
void TestWindowLooks::unshapedTextsDrawAsShaped()
{
    const auto w = makeWindow(QStringLiteral("main"));
    QList<const QWidget *> unshaped;
    for (const QWidget *control : w->window->findChildren<QWidget *>())
        if (control->font().styleStrategy() & QFont::PreferNoShaping)
            unshaped << control;
    QCOMPARE(unshaped.size(), 20);

    const auto draw = [](const QFont &font, const QString &text) {
        QImage image(80, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::AlignCenter, text);
        return image;
    };
    QStringList differing;
    for (const QWidget *cell : unshaped) {
        QVERIFY2(cell->objectName().startsWith(QLatin1String("cmd_Letter(")), qPrintable(cell->objectName()));
        QFont shaped = cell->font();
        shaped.setStyleStrategy(QFont::StyleStrategy(shaped.styleStrategy() & ~QFont::PreferNoShaping));
        for (char16_t c = u'A'; c <= u'Z'; ++c)
            if (draw(cell->font(), QString(QChar(c))) != draw(shaped, QString(QChar(c))))
                differing << cell->objectName() + QLatin1Char(' ') + QChar(c);
    }
    QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QLatin1String(", "))));
}

// The caption fitting gives each control its font at the fitted size with
// every other attribute as it was, the style strategy too.
void TestWindowLooks::fittingKeepsTheStyleStrategy()
{
    QWidget window;
    window.resize(200, 100);
    window.setFont(ClassicFonts::sansSerif());
    auto *label = new QLabel(QStringLiteral("Caption"), &window);
    label->setGeometry(10, 10, 150, 30);
    QFont font = ClassicFonts::sansSerif();
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::NoSubpixelAntialias));
    label->setFont(font);
    ClassicFonts::fitCaptions(&window);
    QCOMPARE(label->font().styleStrategy(), font.styleStrategy());
}

void TestWindowLooks::accessKeysUnique_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : windowNames)
        QTest::newRow(qPrintable(name)) << name;
}

void TestWindowLooks::accessKeysUnique()
{
    QFETCH(QString, name);
    const auto w = makeWindow(name);
    QStringList captions;
    for (const QAbstractButton *button : w->window->findChildren<QAbstractButton *>())
        captions << button->text();
    QCOMPARE(sharedAccessKeys(captions), QString());
    if (const auto *main = qobject_cast<const QMainWindow *>(w->window.get())) {
        QStringList menus;
        for (const QAction *item : main->menuBar()->actions()) {
            menus << item->text();
            QStringList items;
            for (const QAction *inner : item->menu()->actions())
                items << inner->text();
            QVERIFY2(items.size() > 1, qPrintable(item->text()));
            QCOMPARE(sharedAccessKeys(items), QString());
        }
        QCOMPARE(sharedAccessKeys(menus), QString());
        QCOMPARE(sharedAccessKeys({"&Yes", "E&xit", "&Xylophone"}), QStringLiteral("E&xit/&Xylophone"));
    }
    // The save warning's own two buttons.
    QCOMPARE(sharedAccessKeys({QCoreApplication::translate("Dialogs", "&Retry"),
                               QCoreApplication::translate("Dialogs", "E&xit Without Saving")}),
             QString());
}

// Creates a full QApplication, which the widgets, palettes and fonts used here need.
QTEST_MAIN(TestWindowLooks)
#include "tst_windowlooks.moc"
