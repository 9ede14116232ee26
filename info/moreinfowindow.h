// The More Info window, frm_MoreInfo: the distribution notice in a box that
// can be neither typed into nor selected.
#pragma once

#include "info/infotextwindow.h"

class MoreInfoTextBox;

class MoreInfoWindow : public InfoTextWindow
{
    Q_OBJECT
public:
    explicit MoreInfoWindow(QWidget *parent = nullptr);

    // The notice, one line per line break.
    static QString noticeText();

private:
    void txt_MoreInfo_GotFocus();
    void txt_MoreInfo_KeyPress(int &KeyAscii);
    void txt_MoreInfo_MouseMove();

    MoreInfoTextBox *txt_MoreInfo;
};
