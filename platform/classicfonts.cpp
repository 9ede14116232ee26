// Fitting the design fonts to the controls when the installed fonts are wider
// than the ones the windows were laid out for.
#include "platform/classicfonts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QSet>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>

namespace {

// The families with the metrics the windows were laid out for: every caption
// fits in them as it stands, as the window looks tests check.
const QStringList DesignMetricFamilies = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};

// The families installed, in lower case, without the foundry that tells
// apart two of the same name.
const QSet<QString> &installedFamilies()
{
    static const QSet<QString> names = [] {
        QSet<QString> all;
        for (const QString &family : QFontDatabase::families()) {
            const qsizetype foundry = family.indexOf(QLatin1String(" ["));
            all.insert((foundry < 0 ? family : family.left(foundry)).toLower());
        }
        return all;
    }();
    return names;
}

// The first installed family a font asks for, or nothing.
QString installedFamily(const QFont &font)
{
    if (!QGuiApplication::instance())
        return {};
    const QStringList families = font.families().isEmpty() ? QStringList{font.family()} : font.families();
    for (const QString &family : families)
        if (installedFamilies().contains(family.toLower()))
            return family;
    return {};
}

struct FontFacts
{
    bool fixedPitch = false;
    bool designMetrics = false; // the metrics the captions were laid out for
};

// Told by the installed family where the font names one, which loads no
// font; by the font matched for it otherwise. Kept per font, for every window.
FontFacts factsOf(const QFont &font)
{
    // Keyed by the font itself: its key() writes out every attribute as text.
    static QHash<QFont, FontFacts> known;
    if (const auto it = known.constFind(font); it != known.constEnd())
        return *it;
    FontFacts facts;
    QString family = installedFamily(font);
    if (!family.isEmpty()) {
        facts.fixedPitch = QFontDatabase::isFixedPitch(family, QFontDatabase::styleString(font));
    } else {
        const QFontInfo info(font);
        family = info.family();
        facts.fixedPitch = info.fixedPitch();
    }
    facts.designMetrics = DesignMetricFamilies.contains(family, Qt::CaseInsensitive);
    known.insert(font, facts);
    return facts;
}

// Below this the text would no longer be worth reading.
constexpr double SmallestFactor = 0.6;

QFont scaled(const QFont &font, double factor)
{
    QFont f = font;
    // Each setter marks its attribute as the widget's own.
    f.setFamilies(font.families());
    // Given no strategy, setStyleHint() resets it to the default.
    f.setStyleHint(font.styleHint(), font.styleStrategy());
    f.setWeight(font.weight());
    f.setStyle(font.style());
    if (font.pointSizeF() > 0)
        f.setPointSizeF(font.pointSizeF() * factor);
    ClassicFonts::pin(f);
    return f;
}

QString withoutMnemonic(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

bool fitsRoom(const QFontMetricsF &metrics, const QString &text, const QRectF &room)
{
    return std::ceil(metrics.horizontalAdvance(text)) <= room.width() && metrics.height() <= room.height();
}

// A left-aligned caption on one line may run on to the right, up to the next
// control beside it or the edge of its container, as the designs expect of
// labels that are narrower than their text.
int roomToTheRight(const QLabel *label)
{
    if (label->wordWrap() || !(label->alignment() & Qt::AlignLeft) || !label->parentWidget())
        return label->width();
    const QWidget *parent = label->parentWidget();
    const QRect own = label->geometry();
    int limit = parent->contentsRect().right() + 1;
    for (const QObject *o : parent->children()) {
        const auto *other = qobject_cast<const QWidget *>(o);
        if (!other || other == label || other->isWindow() || other->isHidden())
            continue;
        const QRect g = other->geometry();
        if (g.left() > own.left() && g.top() <= own.bottom() && g.bottom() >= own.top())
            limit = std::min(limit, g.left());
    }
    return std::max(own.width(), limit - own.left());
}

bool isCaptionControl(const QWidget *w)
{
    return qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w)
        || qobject_cast<const QGroupBox *>(w);
}

// The font a control was given, by itself or by the nearest container that
// was; the window's when none was. Containers with a style sheet pass on
// nothing, so their controls take what is given here.
QFont designFont(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w; p && p != window; p = p->parentWidget())
        if (p->testAttribute(Qt::WA_SetFont))
            return p->font();
    return window->font();
}

} // namespace

namespace ClassicFonts {

QStringList installedFirst(const QStringList &families)
{
    if (!QGuiApplication::instance())
        return families;
    for (const QString &family : families)
        if (installedFamilies().contains(family.toLower()))
            return {family};
    return families;
}

QFont largestFitting(const QFont &font, const std::function<bool(const QFont &)> &fits)
{
    const double design = font.pointSizeF();
    QFont f = scaled(font, 1.0);
    if (design <= 0)
        return f;
    for (double points = design; points >= design * SmallestFactor; points -= 0.25) {
        f.setPointSizeF(points);
        if (fits(f))
            return f;
    }
    return f;
}

bool captionFits(const QWidget *control, const QFont &font)
{
    const QFontMetricsF metrics(font);
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        const QString text = label->text();
        if (text.isEmpty())
            return true;
        const int margin = label->margin();
        QRectF room = QRectF(label->contentsRect()).adjusted(margin, margin, -margin, -margin);
        if (!label->wordWrap()) {
            room.setWidth(room.width() + roomToTheRight(label) - label->width());
            return fitsRoom(metrics, text, room);
        }
        // The last line needs no room for the gap below it.
        const QRectF used = metrics.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, text);
        return std::ceil(used.width()) <= room.width() && used.height() - metrics.leading() <= room.height();
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
        const QString text = withoutMnemonic(button->text());
        if (text.isEmpty())
            return true;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        option.fontMetrics = QFontMetrics(font);
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QRadioButton *>(button))
            contents = QStyle::SE_RadioButtonContents;
        else if (qobject_cast<const QCheckBox *>(button))
            contents = QStyle::SE_CheckBoxContents;
        return fitsRoom(metrics, text, button->style()->subElementRect(contents, &option, button));
    }
    if (const auto *box = qobject_cast<const QGroupBox *>(control)) {
        const QString title = withoutMnemonic(box->title()) + QLatin1Char(' ');
        // The frame's own room around the title, as its style lays it out
        // for the font it has now, holds for any font.
        const int around = box->minimumSizeHint().width() - box->fontMetrics().horizontalAdvance(title);
        return std::ceil(metrics.horizontalAdvance(title)) + around <= box->width();
    }
    return true;
}

void fitCaptions(QWidget *window)
{
    struct Control
    {
        QWidget *widget;
        QFont design;
    };
    QList<Control> controls;
    bool designMetrics = true;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!isCaptionControl(w) || w->isWindow())
            continue;
        const QFont design = designFont(w, window);
        const FontFacts facts = factsOf(design);
        if (facts.fixedPitch)
            continue;
        designMetrics = designMetrics && facts.designMetrics;
        controls.append({w, design});
    }
    const auto allFit = [&controls](double factor) {
        return std::all_of(controls.cbegin(), controls.cend(), [factor](const Control &c) {
            return captionFits(c.widget, scaled(c.design, factor));
        });
    };
    double factor = 1.0;
    // The design's own metrics fit as laid out with Qt 6.4, but Qt 6.8 gives
    // them a line a fraction of a pixel taller, which a two-line caption
    // may not have: even then they are measured once.
    if (!designMetrics || !allFit(factor))
        while (factor - 0.01 >= SmallestFactor && !allFit(factor))
            factor -= 0.01;

    window->setFont(scaled(window->font(), factor));
    for (const Control &c : controls) {
        c.widget->setFont(scaled(c.design, factor));
        // A caption that runs on gets the width it runs on to, so that all
        // of it is drawn.
        if (auto *label = qobject_cast<QLabel *>(c.widget)) {
            const QString text = label->text();
            const int advance = text.isEmpty() ? 0 : int(std::ceil(QFontMetricsF(label->font()).horizontalAdvance(text)));
            const int needed = advance + 2 * label->margin() + label->width() - label->contentsRect().width();
            if (needed > label->width() && needed <= roomToTheRight(label))
                label->resize(needed, label->height());
        }
    }
}

} // namespace ClassicFonts
