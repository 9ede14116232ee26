// An option button that takes a click anywhere on it, not only on its circle
// and caption, and whose circle stands out from the window on any palette.
#pragma once

#include <QRadioButton>

class OptionButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit OptionButton(const QString &text, QWidget *parent = nullptr);

protected:
    bool hitButton(const QPoint &pos) const override;
    void paintEvent(QPaintEvent *event) override;
};
