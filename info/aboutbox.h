// The About box, frm_about_author: the credits over the sky picture, the
// memory figures, "More Info" and "Close".
#pragma once

#include "info/systeminfo.h"

#include <QDialog>

#include <array>

class PictureBox;
class QGroupBox;
class QLabel;
class QPushButton;

class AboutBox : public QDialog
{
    Q_OBJECT
public:
    // query reads the memory status; GlobalMemoryStatus when none is given.
    explicit AboutBox(QWidget *parent = nullptr, SystemInfo::MemoryQuery query = {});

    // Reads the memory figures afresh and shows them.
    void CheckResources(qint32 &Percent, quint64 &BytesPhys, quint64 &FreePhys, quint64 &BytePage,
                        quint64 &FreePage, quint64 &UserBytes, quint64 &FreeUser);

    static QStringList credits();

public slots:
    // Only "Close" and Escape, which runs it, close the box: a close request
    // from the window manager does nothing.
    void reject() override;

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void cmd_MoreInfo_Click();
    void cmd_close_Click();

private:
    void Form_Load();
    void describeFigures();

    SystemInfo::MemoryQuery m_query;
    PictureBox *pic_background;
    std::array<QLabel *, 6> lbl_doe_info;
    QGroupBox *frame_sysinfo;
    QLabel *lbl_physicalmem;
    QLabel *lbl_physmem;
    QLabel *lbl_resourcesavailable;
    QLabel *lbl_systemfree;
    QPushButton *cmd_MoreInfo;
    QPushButton *cmd_close;
};
