// The Game Options window: three pairs of option buttons and "Start New Game",
// drawn from a GameOptionsForm, which stores each choice at once.
#include "records/gameoptionswindow.h"

#include "platform/classicfonts.h"
#include "platform/commandbutton.h"
#include "platform/optionbutton.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTimer>

#include <utility>

GameOptionsWindow::GameOptionsWindow(GameOptionsForm &form, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_form(form)
{
    setObjectName(QStringLiteral("frm_GameOptions"));
    setWindowTitle(tr("Game Options"));
    // The window's place is that of its client area.
    setGeometry(Twips::rect(2640, 1050, 1725, 3885));
    setFont(ClassicFonts::sansSerif(8.25));

    struct Frame
    {
        const char *name;
        const char *title;
        int top;
    };
    struct Option
    {
        GameOptionsForm::Button button;
        void (GameOptionsForm::*handler)();
        const char *name;
        const char *caption;
        int top;
        int width;
    };
    const Frame frames[] = {
        {"frm_Time", QT_TR_NOOP("Time"), 120},
        {"frm_LinkOptions", QT_TR_NOOP("Linkage"), 1200},
        {"frm_MultiLetter", QT_TR_NOOP("Letter Selection"), 2280},
    };
    const Option options[] = {
        {GameOptionsForm::opt_3Min, &GameOptionsForm::opt_3Min_Click, "opt_3Min", QT_TR_NOOP("3 Minutes"), 240, 1095},
        {GameOptionsForm::Opt_5Min, &GameOptionsForm::Opt_5Min_Click, "Opt_5Min", QT_TR_NOOP("5 Minutes"), 600, 1095},
        {GameOptionsForm::Opt_CloseLink, &GameOptionsForm::Opt_CloseLink_Click, "Opt_CloseLink", QT_TR_NOOP("Close Link"), 240, 1215},
        {GameOptionsForm::Opt_FarLink, &GameOptionsForm::Opt_FarLink_Click, "Opt_FarLink", QT_TR_NOOP("Far Link"), 600, 1095},
        {GameOptionsForm::Opt_MultiOff, &GameOptionsForm::Opt_MultiOff_Click, "Opt_MultiOff", QT_TR_NOOP("Single"), 240, 1215},
        {GameOptionsForm::Opt_MultiOn, &GameOptionsForm::Opt_MultiOn_Click, "Opt_MultiOn", QT_TR_NOOP("Mutli"), 600, 1215},
    };
    QGroupBox *boxes[3] = {};
    // The caption sits on the frame's top line, as the button places assume.
    const QString frameStyle = QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }");
    for (int f = 0; f < 3; ++f) {
        boxes[f] = new QGroupBox(tr(frames[f].title), this);
        boxes[f]->setObjectName(QLatin1String(frames[f].name));
        boxes[f]->setGeometry(Twips::rect(120, frames[f].top, 1455, 975));
        boxes[f]->setStyleSheet(frameStyle);
    }
    for (const Option &option : options) {
        // The buttons come in pairs, one pair to a frame.
        auto *button = new OptionButton(tr(option.caption), boxes[option.button / 2]);
        button->setObjectName(QLatin1String(option.name));
        button->setGeometry(Twips::rect(120, option.top, option.width, 255));
        m_buttons[option.button] = button;
        const GameOptionsForm::Button b = option.button;
        const auto handler = option.handler;
        // Every way of choosing a button runs its Click once, so that the
        // settings always match what is shown. A click (mouse, space, arrows,
        // an assistive Press) turns the button on, then reports the click; an
        // assistive Toggle only turns it on; a click on the button already on
        // only reports the click. The window's own rendering runs nothing.
        connect(button, &QRadioButton::toggled, this, [this, b, handler](bool on) {
            if (!on || m_rendering)
                return;
            m_turnedOn = b;
            QTimer::singleShot(0, this, [this] { m_turnedOn = -1; });
            (m_form.*handler)();
            render();
        });
        connect(button, &QRadioButton::clicked, this, [this, b, handler] {
            if (std::exchange(m_turnedOn, -1) == b)
                return;
            (m_form.*handler)();
            render();
        });
    }

    m_startNewGame = new CommandButton(tr("Start New Game"), this);
    m_startNewGame->setObjectName(QStringLiteral("cmd_StartNewGame"));
    m_startNewGame->setGeometry(Twips::rect(120, 3360, 1455, 375));
    m_startNewGame->setDefault(true);
    connect(m_startNewGame, &QPushButton::clicked, this, &GameOptionsWindow::startNewGame);
    ClassicFonts::fitCaptions(this);
}

void GameOptionsWindow::reject()
{
}

void GameOptionsWindow::closeEvent(QCloseEvent *event)
{
    // The window manager's close is refused; a close from the program itself,
    // such as the application quitting, goes through.
    if (event->spontaneous())
        event->ignore();
    else
        event->accept();
}

void GameOptionsWindow::changeEvent(QEvent *event)
{
    // The controls inside a frame with a style sheet keep the colours they
    // were polished with; a new palette from the desktop needs a new polish.
    if (event->type() == QEvent::PaletteChange)
        for (QGroupBox *box : findChildren<QGroupBox *>())
            box->setStyleSheet(box->styleSheet());
    QDialog::changeEvent(event);
}

void GameOptionsWindow::showEvent(QShowEvent *event)
{
    render();
    QDialog::showEvent(event);
    m_buttons[m_form.isSelected(GameOptionsForm::Opt_5Min) ? GameOptionsForm::Opt_5Min : GameOptionsForm::opt_3Min]
        ->setFocus(Qt::OtherFocusReason);
}

void GameOptionsWindow::render()
{
    const QScopedValueRollback rendering(m_rendering, true);
    for (int b = 0; b < GameOptionsForm::ButtonCount; b += 2) {
        QRadioButton *first = m_buttons[b];
        QRadioButton *second = m_buttons[b + 1];
        const bool firstOn = m_form.isSelected(GameOptionsForm::Button(b));
        const bool secondOn = m_form.isSelected(GameOptionsForm::Button(b + 1));
        if (firstOn || secondOn) {
            (firstOn ? first : second)->setChecked(true);
            continue;
        }
        // Before the form has loaded neither button is on, which an exclusive
        // pair cannot show without help.
        for (QRadioButton *button : {first, second}) {
            button->setAutoExclusive(false);
            button->setChecked(false);
            button->setAutoExclusive(true);
        }
    }
}

void GameOptionsWindow::startNewGame()
{
    m_form.cmd_StartNewGame_Click();
    if (!m_form.visible)
        hide();
}
