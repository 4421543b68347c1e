#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel window("Orv3 Editor");
    window.setWindowTitle("Orv3 Editor");
    window.resize(480, 240);
    window.show();
    return app.exec();
}
