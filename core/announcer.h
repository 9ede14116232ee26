// Speaks short texts to a screen reader: a widget of no size whose accessible
// role is Notification, shown afresh with each text. Screen readers speak the
// showing of a notification; they do not speak a changed name.
#pragma once

#include <QWidget>

class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    void announce(const QString &text);
};
