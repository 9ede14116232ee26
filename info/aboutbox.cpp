// The About box.
#include "info/aboutbox.h"

#include "platform/classicfonts.h"
#include "platform/commandbutton.h"
#include "info/infolayout.h"
#include "info/moreinfowindow.h"
#include "info/picturebox.h"
#include "info/skypicture.h"

#include <QEvent>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>

namespace {

// Builds a fixed-size dialog with credits over a picture and two memory figures below. The
// constructor works in a set order: widgets first, then Form_Load() for the figures, then
// ClassicFonts::fitCaptions(), and last describeFigures(), which copies the finished texts for
// screen readers. The figures come through CheckResources(), which hands m_query to SystemInfo and
// writes the returned captions to the labels. Closing goes through cmd_close_Click(), since
// reject() is empty.
QLabel *makeLabel(const QString &caption, const char *name, const QRect &geometry, Qt::Alignment alignment,
                  QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    // Set on each label: the frame's style sheet would stop the window's font
    // from reaching the labels inside it.
    label->setFont(ClassicFonts::sansSerif(8.25));
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setGeometry(geometry);
    return label;
}

} // namespace

QStringList AboutBox::credits()
{
    return {
        QStringLiteral("Spellart"),
        tr("V1.1 : 10 Feb 1997"),
        tr("An ESK Production"),
        tr("By : The Spellart Team"),
        tr("Email: spellart@example.org"),
        QStringLiteral("www.example.org/spellart"),
    };
}

AboutBox::AboutBox(QWidget *parent, SystemInfo::MemoryQuery query)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_query(std::move(query))
{
    using namespace InfoLayout::About;
    setObjectName(QStringLiteral("frm_about_author"));
    setWindowTitle(tr("About the Author"));
    setGeometry(frm_about_author);
    setFixedSize(frm_about_author.size());
    setFont(ClassicFonts::sansSerif(8.25));

    pic_background = new PictureBox(InfoLayout::About::pic_background, palette().color(QPalette::Window), this);
    pic_background->setObjectName(QStringLiteral("pic_background"));
    pic_background->setPicture(SkyPicture::image());

    struct Credit
    {
        QRgb colour;
        bool boldItalic;
    };
    static constexpr std::array<Credit, 6> Look = {{
        {0x800000, false},
        {0x000080, false},
        {0x800080, true},
        {0x0000FF, true},
        {0x004000, false},
        {0x804040, false},
    }};
    for (int i = 0; i < 6; ++i) {
        const QRect geometry = InfoLayout::rect(0, CreditPitch * i, CreditWidth, CreditHeight);
        QLabel *label = makeLabel(credits().at(i), "lbl_doe_info", geometry, Qt::AlignHCenter, pic_background->area());
        label->setObjectName(QStringLiteral("lbl_doe_info_%1").arg(i));
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, QColor(Look[i].colour));
        label->setPalette(p);
        if (Look[i].boldItalic)
            label->setFont(ClassicFonts::sansSerif(8.25, true, true));
        lbl_doe_info[i] = label;
    }

    frame_sysinfo = new QGroupBox(tr("System Information"), this);
    frame_sysinfo->setObjectName(QStringLiteral("frame_sysinfo"));
    frame_sysinfo->setGeometry(InfoLayout::About::frame_sysinfo);
    // The caption sits on the frame's top line, as the labels' places assume,
    // and as the Game Options window draws its frames.
    frame_sysinfo->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
    lbl_physicalmem = makeLabel(tr("Physical Memory Available :"), "lbl_physicalmem",
                                InfoLayout::About::lbl_physicalmem, Qt::AlignLeft, frame_sysinfo);
    lbl_physmem = makeLabel(SystemInfo::tr("KB"), "lbl_physmem", InfoLayout::About::lbl_physmem, Qt::AlignRight,
                            frame_sysinfo);
    lbl_resourcesavailable = makeLabel(tr("System Resources :"), "lbl_resourcesavailable",
                                       InfoLayout::About::lbl_resourcesavailable, Qt::AlignLeft, frame_sysinfo);
    lbl_systemfree = makeLabel(QStringLiteral("%"), "lbl_systemfree", InfoLayout::About::lbl_systemfree,
                               Qt::AlignRight, frame_sysinfo);

    cmd_MoreInfo = new CommandButton(tr("More Info"), this);
    cmd_MoreInfo->setObjectName(QStringLiteral("cmd_MoreInfo"));
    cmd_MoreInfo->setGeometry(InfoLayout::About::cmd_MoreInfo);
    cmd_MoreInfo->setAutoDefault(false);
    connect(cmd_MoreInfo, &QPushButton::clicked, this, &AboutBox::cmd_MoreInfo_Click);

    cmd_close = new CommandButton(tr("Close"), this);
    cmd_close->setObjectName(QStringLiteral("cmd_close"));
    cmd_close->setGeometry(InfoLayout::About::cmd_close);
    cmd_close->setAutoDefault(false);
    connect(cmd_close, &QPushButton::clicked, this, &AboutBox::cmd_close_Click);

    Form_Load();
    // With the figures in place: they must fit as much as the captions.
    ClassicFonts::fitCaptions(this);

    // The figures are read by Tab, each with its caption, and with the box.
    for (QLabel *figure : {lbl_physmem, lbl_systemfree})
        figure->setFocusPolicy(Qt::TabFocus);
    setTabOrder(cmd_MoreInfo, cmd_close);
    setTabOrder(cmd_close, lbl_physmem);
    setTabOrder(lbl_physmem, lbl_systemfree);
    // Buttons that are not auto-default are passed by when a dialog picks its
    // first focus; without this nothing has the focus and the first Tab is silent.
    cmd_MoreInfo->setFocus(Qt::OtherFocusReason);
    describeFigures();
}

void AboutBox::describeFigures()
{
    const QString memory = lbl_physicalmem->text() + QLatin1Char(' ') + lbl_physmem->text().trimmed();
    const QString load = lbl_resourcesavailable->text() + QLatin1Char(' ') + lbl_systemfree->text().trimmed();
    lbl_physmem->setAccessibleName(memory);
    lbl_systemfree->setAccessibleName(load);
    // The box itself has no description: a screen reader opening it reads
    // its title and the credits, and a description would take their place
    // (read twice, by some) while the figures are heard anyway, on Tab.
}

void AboutBox::keyPressEvent(QKeyEvent *event)
{
    // QDialog answers a plain Escape with reject(), which does nothing here, so the key is caught
    // before the base class sees it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmd_close_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AboutBox::Form_Load()
{
    qint32 Percent = 0;
    quint64 BytesPhys = 0, FreePhys = 0, BytePage = 0, FreePage = 0, UserBytes = 0, FreeUser = 0;
    CheckResources(Percent, BytesPhys, FreePhys, BytePage, FreePage, UserBytes, FreeUser);
    // Replaces the text CheckResources() has just put in this label, using the Percent it filled
    // in; on opening, this later caption is the one that shows.
    lbl_systemfree->setText(SystemInfo::systemFreeCaption(Percent));
}

void AboutBox::CheckResources(qint32 &Percent, quint64 &BytesPhys, quint64 &FreePhys, quint64 &BytePage,
                              quint64 &FreePage, quint64 &UserBytes, quint64 &FreeUser)
{
    const SystemInfo::Captions captions = SystemInfo::CheckResources(Percent, BytesPhys, FreePhys, BytePage,
                                                                     FreePage, UserBytes, FreeUser, m_query);
    lbl_systemfree->setText(captions.systemFree);
    lbl_physmem->setText(captions.physMem);
}

// QDialog's close handling calls reject() and ignores the close event if the dialog is still
// visible afterwards, so an empty body keeps the box open.
void AboutBox::reject()
{
}

void AboutBox::changeEvent(QEvent *event)
{
    // The labels inside the frame keep the colours they were polished with;
    // a new palette from the desktop needs a new polish.
    if (event->type() == QEvent::PaletteChange)
        frame_sysinfo->setStyleSheet(frame_sysinfo->styleSheet());
    QDialog::changeEvent(event);
}

void AboutBox::cmd_MoreInfo_Click()
{
    // exec() runs its own event loop, in which this box, the window's parent, could be destroyed
    // and take the window with it. The QPointer is then null and the delete does nothing.
    QPointer<MoreInfoWindow> window = new MoreInfoWindow(this);
    window->exec();
    delete window;
}

void AboutBox::cmd_close_Click()
{
    accept();
}
