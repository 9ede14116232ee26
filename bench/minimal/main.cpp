// The benchmark's yardstick program: shows its window and idles.
#include "minimalwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    MinimalWindow window;
    window.show();
    return app.exec();
}
